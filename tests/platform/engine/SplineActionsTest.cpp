// The cardinal-spline action: equal time per segment through every control point, tension
// shaping the tangents, copies and repetition.

#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using enginetest::RunningNodeTest;

namespace {

class SplineTest : public RunningNodeTest {
protected:
    // Runs the action on the node and steps `frames` frames of 1/60 s.
    void runFor(Action* action, int frames, Node* on = nullptr) {
        (on ? on : node)->runAction(action);
        steps(frames);
    }
};

void expectAt(const Node* n, float x, float y) {
    EXPECT_NEAR(n->getPositionX(), x, 1e-3);
    EXPECT_NEAR(n->getPositionY(), y, 1e-3);
}

const std::vector<Vec2> kCorner = {{0, 0}, {100, 0}, {100, 300}};

TEST_F(SplineTest, EachSegmentTakesAnEqualShareOfTheTimeAndLandsOnItsPoint) {
    runFor(CardinalSplineTo::create(1, kCorner, 0), 1);
    EXPECT_NEAR(node->getPositionX(), 0, 10) << "starts at the first point";
    steps(29); // half the time: the second of three points, however long the segments are
    expectAt(node, 100, 0);
    steps(30);
    expectAt(node, 100, 300);
    steps(30);
    expectAt(node, 100, 300); // done, stays
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SplineTest, TensionZeroIsCatmullRomWithTheEndPointsRepeated) {
    const std::vector<Vec2> line = {{0, 0}, {100, 0}, {200, 0}};
    struct Row {
        const char* name;
        float tension, t, x;
    } rows[] = {
        // Tangents (p2 - p0) / 2 with p0 = p1 at the start: 50 and 100; the Hermite mix at 1/2.
        {"Catmull-Rom, first segment's middle", 0, 0.25f, 43.75f},
        {"Catmull-Rom, second segment's middle", 0, 0.75f, 156.25f},
        // Tension 1 flattens the tangents: the middle of the chord.
        {"tension 1", 1, 0.25f, 50},
        {"before the start", 0, -0.5f, 0},
        {"past the end", 0, 1.5f, 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Vec2 p = CardinalSplineTo::pointAt(line, r.tension, r.t);
        EXPECT_NEAR(p.x, r.x, 1e-3);
        EXPECT_NEAR(p.y, 0, 1e-3);
    }
    // Off the chord the curve bends outside the corner.
    EXPECT_GT(CardinalSplineTo::pointAt(kCorner, 0, 0.75f).x, 100);
}

TEST_F(SplineTest, ACopyFliesTheSamePathOnAnotherNodeAndAForeverRepeatStartsOver) {
    auto* spline = CardinalSplineTo::create(1, kCorner, 0);
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(RepeatForever::create(spline->clone()));
    runFor(spline, 30);
    expectAt(node, 100, 0);
    expectAt(other, 100, 0);
    steps(60); // one whole run later the copy is halfway again, the original done
    expectAt(other, 100, 0);
    expectAt(node, 100, 300);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1);
}

TEST_F(SplineTest, OnePointHoldsTheNodeThereAndNoPointsMakeNoAction) {
    EXPECT_EQ(CardinalSplineTo::create(1, {}, 0), nullptr);
    node->setPosition(Vec2(5, 5));
    runFor(CardinalSplineTo::create(1, {{40, -20}}, 0), 30);
    expectAt(node, 40, -20);
}

TEST_F(SplineTest, TheReverseRunsFromTheLastPointBack) {
    CardinalSplineTo* back = CardinalSplineTo::create(2, kCorner, 0.5f)->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), 2);
    EXPECT_EQ(back->getTension(), 0.5f);
    EXPECT_EQ(back->getPoints().front(), Vec2(100, 300));
    EXPECT_EQ(back->getPoints().back(), Vec2(0, 0));
}

} // namespace
