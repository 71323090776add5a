// World position, rotation and scale of engine nodes as the particle library reads them.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "particles/Transform.h"

using engine::Mat4;
using engine::Node;
using engine::Quaternion;
using engine::Vec3;
using namespace QLP;

namespace {

// Chains of nodes are built with chosen positions, scales and turns, and what Transform reads from
// them is compared with the engine's own node-to-world matrix or with values worked out by hand.
// MakeNode links each node to its parent, and the two Expect helpers compare component by
// component within a tolerance. The nodes rest in the engine's autorelease pool, which is cleared
// after each test, so a test must not use them beyond its own end.
class TransformTest : public ::testing::Test {
protected:
    // The tests release no node themselves; clearing the pool here lets go of what they created
    // before the next test begins.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    // A node at (x, y, z) with a scale, a 3-D rotation and an on-screen rotation (degrees).
    static Node* MakeNode(Node* parent, const Vec3& position, const Vec3& scale, const Vec3& rotation3D,
                          float rotation) {
        // A null parent makes the node a root. The returned pointer is for use only and gives the
        // caller no ownership.
        Node* node = Node::create();
        node->setPosition(position.x, position.y);
        node->setPositionZ(position.z);
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
        node->setScaleZ(scale.z);
        node->setRotation3D(rotation3D);
        // Set after the 3-D rotation, so this angle stands even if setRotation3D writes a z angle
        // as well. Callers here pass 0 as the z part of rotation3D.
        node->setRotation(rotation);
        if (parent) parent->addChild(node);
        return node;
    }
};

void ExpectVec(const Vec3& v, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}

// Elements are read as (row, column), and a mismatch names both. The tests that multiply several
// turned matrices pass 1e-4 instead of the tighter default, to leave room for rounding.
void ExpectMatrix(const Matrix3x3f& m, const Matrix3x3f& expected, float tolerance = 1e-5f) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m(r, c), expected(r, c), tolerance) << "row " << r << " column " << c;
}

Matrix3x3f Diagonal(float x, float y, float z) {
    Matrix3x3f m;
    m.SetScale(Vec3(x, y, z));
    return m;
}

} // namespace

// Rebuilt from positions, quaternions and scales, the world transform agrees with the
// engine's node-to-world transform for nodes without skew or anchor offset.
TEST_F(TransformTest, RebuiltWorldTransformAgreesWithTheNodes) {
    // In the uneven row the root's scale (1, 3, 1) acts on children that are turned, which shears
    // the axes. No rotation with three scales can describe that, so the full 3x3 matrices are
    // compared.
    struct Row {
        const char* name;
        Vec3 rootScale, childScale;
    } rows[] = {
        {"uniform scales", Vec3(2, 2, 2), Vec3(0.5f, 0.5f, 0.5f)},
        {"uneven scales", Vec3(1, 3, 1), Vec3(2, 1, 0.5f)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* root = MakeNode(nullptr, Vec3(100, 50, 3), row.rootScale, Vec3(0, 0, 0), 30);
        Node* middle = MakeNode(root, Vec3(-20, 10, 0), Vec3(1.5f, 1.5f, 1.5f), Vec3(25, -40, 0), 0);
        Node* leaf = MakeNode(middle, Vec3(7, -3, 2), row.childScale, Vec3(10, 0, 0), -65);

        Vec3 position;
        Quaternion rotation;
        // Position and rotation come from one call here; the single getters are then checked
        // against the same node, so the separate paths must agree.
        Transform::GetPositionAndRotation(leaf, position, rotation);
        const Mat4 world = leaf->getNodeToWorldTransform();
        ExpectVec(position, world.getTranslation());
        ExpectVec(Transform::GetPosition(leaf), world.getTranslation());
        ExpectMatrix(Transform::GetWorldRotationAndScale(leaf), Matrix3x3f(world), 1e-4f);

        const Quaternion q = Transform::GetRotation(leaf);
        EXPECT_NEAR(q.x, rotation.x, 1e-6f);
        EXPECT_NEAR(q.w, rotation.w, 1e-6f);
    }
}

// Uniform scales commute with rotations, so the world matrix is the pure rotation times 2 * 3 = 6.
// Multiplying the matrix made from the quaternion by 6 must therefore give the engine's matrix.
TEST_F(TransformTest, UniformScalesLeaveThePureRotation) {
    Node* root = MakeNode(nullptr, Vec3(0, 0, 0), Vec3(2, 2, 2), Vec3(15, 0, 0), 40);
    Node* leaf = MakeNode(root, Vec3(5, 5, 0), Vec3(3, 3, 3), Vec3(0, 20, 0), 10);
    Matrix3x3f turn;
    QuaternionToMatrix(Transform::GetRotation(leaf), turn);
    turn *= 6.0f;
    ExpectMatrix(turn, Matrix3x3f(leaf->getNodeToWorldTransform()), 1e-4f);
    ExpectVec(Transform::GetWorldScaleLossy(leaf), Vec3(6, 6, 6));
}

// With no turns the scales multiply axis by axis: (1, 3, 1) times (2, 1, 1) is (2, 3, 1). There is
// no rotation to remove, so both getters give the same diagonal.
TEST_F(TransformTest, WorldRotationAndScaleOfUnrotatedNodes) {
    Node* parent = MakeNode(nullptr, Vec3(0, 0, 0), Vec3(1, 3, 1), Vec3(0, 0, 0), 0);
    Node* node = MakeNode(parent, Vec3(4, 0, 0), Vec3(2, 1, 1), Vec3(0, 0, 0), 0);
    ExpectMatrix(Transform::GetWorldRotationAndScale(node), Diagonal(2, 3, 1));
    ExpectMatrix(Transform::GetWorldScale(node), Diagonal(2, 3, 1));
}

// The parent's scale is uniform and the uneven one sits on the last node, so nothing is sheared
// and the scale matrix stays diagonal: 2 * (1, 3, 1) = (2, 6, 2), whatever the turns.
TEST_F(TransformTest, WorldScaleTakesTheRotationOut) {
    Node* parent = MakeNode(nullptr, Vec3(0, 0, 0), Vec3(2, 2, 2), Vec3(30, 0, 0), 50);
    Node* node = MakeNode(parent, Vec3(1, 1, 1), Vec3(1, 3, 1), Vec3(0, 45, 0), -20);
    ExpectMatrix(Transform::GetWorldScale(node), Diagonal(2, 6, 2), 1e-4f);
    ExpectVec(Transform::GetWorldScaleLossy(node), Vec3(2, 6, 2));
}

// Only the axes lose their scale; the position keeps it. The child's offset (1, 0) is scaled by
// the parent to (3, 0), turned clockwise to (0, -3) and added to (10, 20).
TEST_F(TransformTest, LocalToWorldWithoutScale) {
    Node* parent = MakeNode(nullptr, Vec3(10, 20, 0), Vec3(3, 3, 3), Vec3(0, 0, 0), 90);
    Node* node = MakeNode(parent, Vec3(1, 0, 0), Vec3(2, 2, 2), Vec3(0, 0, 0), 0);
    const Mat4 noScale = Transform::GetLocalToWorldMatrixNoScale(node);
    Mat4 filled;
    Transform::GetLocalToWorldMatrixNoScale(node, filled);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(noScale.m[i], filled.m[i]);
    // Clockwise quarter turn: the node sits at (10, 17); its x axis points down, unscaled.
    ExpectVec(noScale.getTranslation(), Vec3(10, 17, 0));
    // transformVector leaves the translation out, so this shows the axis alone. Its length is 1
    // although the scales multiply to 6.
    ExpectVec(noScale.transformVector(Vec3(1, 0, 0)), Vec3(0, -1, 0), 1e-5f);
    ExpectVec(noScale.transformVector(Vec3(0, 0, 1)), Vec3(0, 0, 1), 1e-5f);
}
