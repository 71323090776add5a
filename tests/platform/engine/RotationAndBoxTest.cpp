// The quaternion, the vector products, the 4 × 4 decomposition, a node's rotation as a
// quaternion and the axis-aligned box.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/AABB.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Checks the vector, quaternion, matrix and box operations against values that can be worked out
// by hand, mostly with quarter turns and axis-aligned input. The helpers compare floats within a
// tolerance, and rotations without regard to the sign of the quaternion. Exact comparison is kept
// for results that involve no rounding. The node test ties the parts together by building a matrix
// from the node's quaternion and holding it against the node's own transform.
void expectVec(const Vec3& v, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}

// A quaternion and its negation are the same rotation.
void expectSameRotation(const Quaternion& q, const Quaternion& expected) {
    // A negative dot product means that q is nearer to the negated expected value, so its sign is
    // flipped before the components are compared.
    const float sign =
        q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(sign * q.x, expected.x, 1e-5f);
    EXPECT_NEAR(sign * q.y, expected.y, 1e-5f);
    EXPECT_NEAR(sign * q.z, expected.z, 1e-5f);
    EXPECT_NEAR(sign * q.w, expected.w, 1e-5f);
}

} // namespace

TEST(EngineVec3, DotCrossAndNormalisation) {
    const Vec3 x(1, 0, 0), y(0, 1, 0);
    EXPECT_EQ(x.cross(y), Vec3(0, 0, 1));
    EXPECT_EQ(y.cross(x), Vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(Vec3(1, 2, 3).dot(Vec3(4, -5, 6)), 12.0f);
    expectVec(Vec3(3, 0, 4).getNormalized(), Vec3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vec3(0, 0, 0).getNormalized(), Vec3(0, 0, 0)); // nothing to divide by
}

TEST(EngineVec3, OrthoNormalizeKeepsTheFirstDirection) {
    Vec3 a(2, 0, 0), b(1, 3, 0), c(1, 1, 5);
    // Works in place and in order: b loses its part along a, (1, 3, 0) becoming (0, 3, 0), and c
    // loses its parts along both, leaving (0, 0, 5); each is then scaled to length 1.
    orthoNormalize(a, b, c);
    expectVec(a, Vec3(1, 0, 0));
    expectVec(b, Vec3(0, 1, 0));
    expectVec(c, Vec3(0, 0, 1));
}

TEST(EngineQuaternion, ProductAppliesTheRightHandRotationFirst) {
    const Quaternion aboutZ = Quaternion::createFromAxisAngle(Vec3(0, 0, 1), kPi / 2);
    const Quaternion aboutX = Quaternion::createFromAxisAngle(Vec3(1, 0, 0), kPi / 2);
    // x turns to y about z, then y turns to z about x.
    expectVec(Mat4::rotation(aboutX * aboutZ).transformVector(Vec3(1, 0, 0)), Vec3(0, 0, 1));
    // In the other order the turn about x leaves the x axis where it is, and the turn about z then
    // takes it to y.
    expectVec(Mat4::rotation(aboutZ * aboutX).transformVector(Vec3(1, 0, 0)), Vec3(0, 1, 0));
    const Quaternion q = Quaternion::createFromAxisAngle(Vec3(1, 2, 3), 0.7f);
    // A product with the conjugate is the identity only for a unit quaternion, so this also shows
    // that the axis (1, 2, 3) is normalised on creation.
    expectSameRotation(q * q.getConjugated(), Quaternion::IDENTITY);
}

TEST(EngineMat4, DecomposeGivesTranslationRotationAndScale) {
    const Quaternion q = Quaternion::createFromAxisAngle(Vec3(1, 1, 0), 0.9f);
    // Scale is applied first, then rotation, then translation; decompose takes the matrix apart on
    // that assumption.
    const Mat4 m = Mat4::translation(4, -2, 7) * Mat4::rotation(q) * Mat4::scale(2, 3, 0.5f);
    Vec3 scale, translation;
    Quaternion rotation;
    ASSERT_TRUE(m.decompose(&scale, &rotation, &translation));
    expectVec(translation, Vec3(4, -2, 7));
    expectVec(scale, Vec3(2, 3, 0.5f));
    expectSameRotation(rotation, q);
}

TEST(EngineMat4, DecomposeOfAFlatAxisAnswersFalse) {
    // Starts away from the identity, so the check below shows that a failed decomposition still
    // writes the rotation.
    Quaternion rotation(1, 0, 0, 0);
    // Scaling y by 0 leaves no direction to recover for that axis. Null may be passed for the
    // parts that are not wanted.
    EXPECT_FALSE(Mat4::scale(1, 0, 1).decompose(nullptr, &rotation, nullptr));
    EXPECT_EQ(rotation, Quaternion::IDENTITY);
}

TEST_F(EngineTest, NodeRotationQuaternionMatchesTheNodeTransform) {
    struct Row {
        const char* name;
        Vec3 rotation3D;
        float rotation;
    } rows[] = {
        {"on-screen rotation only", Vec3(0, 0, 0), 30},
        {"3-D rotation", Vec3(20, -35, 50), 0},
        {"tilt with an on-screen rotation", Vec3(10, 40, 0), -70},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Node* node = Node::create();
        // Only the angles a row names are set, so the 3-D row never has a zero on-screen rotation
        // applied after it.
        if (row.rotation3D != Vec3(0, 0, 0)) node->setRotation3D(row.rotation3D);
        if (row.rotation != 0) node->setRotation(row.rotation);
        const Mat4 fromNode = node->getNodeToParentTransform();
        const Mat4 fromQuat = Mat4::rotation(node->getRotationQuat());
        // The node has no position or scale of its own, so all 16 elements can be compared and not
        // just the rotation part.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(fromQuat.m[i], fromNode.m[i], 1e-5f) << "element " << i;
    }
}

TEST(EngineAABB, EmptyBoxTakesTheFirstPointWhole) {
    AABB box;
    EXPECT_TRUE(box.isEmpty());
    // An empty box is inside out, with its minimum above its maximum, so the first point replaces
    // both as long as its coordinates lie within ±99999.
    EXPECT_EQ(box._min, Vec3(99999, 99999, 99999));
    EXPECT_EQ(box._max, Vec3(-99999, -99999, -99999));
    box.extend(Vec3(5, 5, 0));
    EXPECT_EQ(box._min, Vec3(5, 5, 0));
    EXPECT_EQ(box._max, Vec3(5, 5, 0));
    box.extend(Vec3(-1, 7, 2));
    // Each component is handled separately: x and y of the minimum come from different points.
    EXPECT_EQ(box._min, Vec3(-1, 5, 0));
    EXPECT_EQ(box._max, Vec3(5, 7, 2));
}

TEST(EngineAABB, MergeAndEightCornerTransform) {
    AABB box(Vec3(0, 0, 0), Vec3(1, 2, 3));
    box.merge(AABB(Vec3(-1, 1, 1), Vec3(0.5f, 4, 2)));
    EXPECT_EQ(box._min, Vec3(-1, 0, 0));
    EXPECT_EQ(box._max, Vec3(1, 4, 3));

    AABB turned(Vec3(0, 0, 0), Vec3(2, 1, 0));
    // The quarter turn takes (x, y) to (-y, x), so x runs from -1 to 0 and y from 0 to 2 before
    // the move by 10. Turning just the two stored corners would give (10, 0) and (9, 2), with x
    // the wrong way round, which is why the corners have to be gathered into a new box.
    turned.transform(Mat4::translation(10, 0, 0) * Mat4::rotationZ(kPi / 2));
    expectVec(turned._min, Vec3(9, 0, 0));
    expectVec(turned._max, Vec3(10, 2, 0));
}
