// The node's additional transform, the look-at matrix and the polyline strip builder.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::RenderTest;

TEST_F(RenderTest, AdditionalTransformAppliesAfterTheNodesOwn) {
    auto* node = LayerColor::create(Color4B::WHITE, 10, 10);
    node->setPosition(10, 0);
    node->setScale(2);
    const Mat4 lift = Mat4::translation(0, 5, 0);
    node->setAdditionalTransform(lift);
    EXPECT_TRUE(node->hasAdditionalTransform());
    // The lift acts inside the node's own space: the origin moves to (0, 5), the scale of 2 makes
    // that (0, 10) and the position gives (10, 10). Applied outside the scale, y would be 5.
    Vec2 origin = node->convertToWorldSpace(Vec2::ZERO);
    EXPECT_NEAR(origin.x, 10, 1e-4f);
    EXPECT_NEAR(origin.y, 10, 1e-4f); // lifted by 5 inside the node's scale of 2
    scene->addChild(node);
    expectPoint(frame()[0].vertices[0].vertices, 10, 10);
    // A null pointer takes the additional transform away, and the corner returns to the node's
    // plain position.
    node->setAdditionalTransform(nullptr);
    expectPoint(frame()[0].vertices[0].vertices, 10, 0);
}

TEST_F(RenderTest, LookAtMovesTheWorldIntoTheCamerasView) {
    // The camera looks at the origin down its own negative z axis, so a target 10 away ends at z =
    // -10. Seen from x = 10, its right-hand side is the world's negative z, which turns z = 3 into
    // x = -3.
    struct Row {
        const char* name;
        Vec3 eye;
        Vec3 point, expected;
    } rows[] = {
        {"from the front", Vec3(0, 0, 10), Vec3(1, 2, 0), Vec3(1, 2, -10)},
        {"from the right: x comes towards the camera", Vec3(10, 0, 0), Vec3(0, 1, 0), Vec3(0, 1, -10)},
        {"from the right: z points to the left", Vec3(10, 0, 0), Vec3(0, 0, 3), Vec3(-3, 0, -10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vec3 p = Mat4::createLookAt(row.eye, Vec3::ZERO, Vec3(0, 1, 0)).transformPoint(row.point);
        EXPECT_NEAR(p.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, row.expected.z, 1e-4f);
    }
}

// The width of 2 puts one vertex 1 unit to the left of the line's direction and then one 1 unit to
// the right, for each point. At the corner (10, 0) the shifted edges meet at (9, 1) and (11, -1),
// so both arms keep their width.
TEST(LineToPolygon, BuildsTwoVerticesPerPointAcrossThePolyline) {
    struct Row {
        const char* name;
        std::vector<Vec2> points;
        std::vector<Vec2> expected;
    } rows[] = {
        {"straight",
         {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0)},
         {Vec2(0, 1), Vec2(0, -1), Vec2(10, 1), Vec2(10, -1), Vec2(20, 1), Vec2(20, -1)}},
        {"right-angle turn keeps the width",
         {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)},
         {Vec2(0, 1), Vec2(0, -1), Vec2(9, 1), Vec2(11, -1), Vec2(9, 10), Vec2(11, 10)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The caller provides the room for the output, two vertices per point.
        std::vector<Vec2> vertices(row.points.size() * 2);
        vertexLineToPolygon(row.points.data(), 2, vertices.data(), 0,
                            static_cast<unsigned>(row.points.size()));
        for (size_t i = 0; i < vertices.size(); ++i) {
            EXPECT_NEAR(vertices[i].x, row.expected[i].x, 1e-4f) << i;
            EXPECT_NEAR(vertices[i].y, row.expected[i].y, 1e-4f) << i;
        }
    }
}

TEST(NormalizedPosition, IsKeptAndAppliedAgainstTheParentsSizeWheneverThereIsOne) {
    Node* parent = Node::create();
    // No scene holds this parent, so the test keeps its own reference until the release at the
    // end.
    parent->retain();
    parent->setContentSize(Size(640, 1280));
    Node* child = Node::create();
    // Set before the node has a parent: kept until it gets one.
    child->setNormalizedPosition(Vec2(0.5f, 0.25f));
    EXPECT_EQ(child->getPosition(), Vec2::ZERO);
    parent->addChild(child);
    // 640 * 0.5 = 320 and 1280 * 0.25 = 320.
    EXPECT_EQ(child->getPosition(), Vec2(320, 320));
    // The parent's size changes: the place follows.
    parent->setContentSize(Size(100, 200));
    EXPECT_EQ(child->getPosition(), Vec2(50, 50));
    // A plain position set later wins over the fraction.
    child->setPosition(Vec2(7, 9));
    // Another change of size is what would bring a remembered fraction back, so the position is
    // checked after it.
    parent->setContentSize(Size(640, 1280));
    EXPECT_EQ(child->getPosition(), Vec2(7, 9));
    parent->release();
}
