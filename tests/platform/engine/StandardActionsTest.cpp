// What the standard actions do to a node, halfway and at the end.

#include <limits>
#include <functional>
#include <ostream>
#include <string>

#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::RunningNodeTest;

namespace {

struct HalfwayRow {
    // Becomes part of the test's name, for which GoogleTest takes letters, digits and underscores
    // only, and it must not occur twice.
    const char* name;
    // May be null, in which case the action starts on a freshly created node.
    std::function<void(Node*)> prepare; // the node's state before the action starts
    // A factory and not a finished action: the rows are built when the tests are registered, while
    // the action has to be created inside the running test, after the fixture is set up.
    std::function<ActionInterval*()> make;
    // Turns the property under test into text, so that rows about points, angles and bytes can
    // share one comparison.
    std::function<std::string(const Node*)> read;
    std::string halfway;
    std::string end;
};
// Test names and failure messages show the row by its name.
void PrintTo(const HalfwayRow& row, std::ostream* os) {
    *os << row.name;
}

// Two fixed decimals hide float rounding, so the expected strings can be written by hand.
std::string pos(const Node* n) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", n->getPositionX(), n->getPositionY());
    return text;
}
std::string scale(const Node* n) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f)", n->getScaleX(), n->getScaleY());
    return text;
}
// Reads both rotation axes. A plain setRotation sets them alike, while RotateTo with two angles
// drives them apart.
std::string rotation(const Node* n) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", n->getRotationSkewX(), n->getRotationSkewY());
    return text;
}
std::string skew(const Node* n) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", n->getSkewX(), n->getSkewY());
    return text;
}
std::string opacity(const Node* n) {
    // std::to_string promotes the byte to int, so it prints a number and not a character.
    return std::to_string(n->getOpacity());
}
std::string color(const Node* n) {
    const Color3B& c = n->getColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class Halfway : public EngineTest, public ::testing::WithParamInterface<HalfwayRow> {};

} // namespace

// Hands the action its progress directly, from 0 to 1, without scheduler or clock. The second
// update follows the first on the same run, so an action that added its whole change anew at each
// update would overshoot the end value.
TEST_P(Halfway, ActionIsHalfwayAtHalfItsTimeAndExactlyAtItsEnd) {
    const HalfwayRow& row = GetParam();
    auto* node = Node::create();
    if (row.prepare) row.prepare(node);
    ActionInterval* action = row.make();
    ASSERT_NE(action, nullptr);
    action->startWithTarget(node);
    action->update(0.5f);
    EXPECT_EQ(row.read(node), row.halfway);
    action->update(1.0f);
    EXPECT_EQ(row.read(node), row.end);
}

// Worked values: MoveBy from (10, 10) by (30, -10) is at (25, 5) halfway. Two hops touch the
// ground at half time, so only the 5 of the steady climb is left, while a single hop is at its
// full height of 20. RotateTo goes from 350 to 10 by way of 370, and the angle is not brought back
// below 360. FadeIn starts from the opacity it finds: 55 + 200 / 2 = 155. TintBy would end at
// (300, 80, -50) and is held to (255, 80, 0).
INSTANTIATE_TEST_SUITE_P(
    Standard, Halfway,
    ::testing::Values(
        HalfwayRow{"MoveTo", [](Node* n) { n->setPosition(10, 10); },
                   [] { return MoveTo::create(1, Vec2(30, -10)); }, pos, "(20.00, 0.00)", "(30.00, -10.00)"},
        HalfwayRow{"MoveBy", [](Node* n) { n->setPosition(10, 10); },
                   [] { return MoveBy::create(1, Vec2(30, -10)); }, pos, "(25.00, 5.00)", "(40.00, 0.00)"},
        HalfwayRow{"JumpBy_OneHopOfHeight20", nullptr, [] { return JumpBy::create(1, Vec2(40, 0), 20, 1); },
                   pos, "(20.00, 20.00)", "(40.00, 0.00)"},
        HalfwayRow{"JumpBy_TwoHops", nullptr, [] { return JumpBy::create(1, Vec2(40, 10), 20, 2); }, pos,
                   "(20.00, 5.00)", "(40.00, 10.00)"},
        // (a + 3b + 3c + d) / 8 at t = 0.5.
        HalfwayRow{"BezierBy", [](Node* n) { n->setPosition(100, 0); },
                   [] {
                       // The end point comes first, then the two control points, all relative to
                       // the start. Halfway x is (3 * 80 + 80) / 8 = 40 and y is (3 * 40 + 3 * 40)
                       // / 8 = 30, added to the start (100, 0).
                       return BezierBy::create(1, BezierConfig{Vec2(80, 0), Vec2(0, 40), Vec2(80, 40)});
                   },
                   pos, "(140.00, 30.00)", "(180.00, 0.00)"},
        HalfwayRow{"BezierTo", [](Node* n) { n->setPosition(100, 0); },
                   [] {
                       // The same curve in absolute points: each is the BezierBy point shifted by
                       // the start (100, 0), so both rows expect the same results.
                       return BezierTo::create(1, BezierConfig{Vec2(180, 0), Vec2(100, 40), Vec2(180, 40)});
                   },
                   pos, "(140.00, 30.00)", "(180.00, 0.00)"},
        HalfwayRow{"ScaleTo", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 2, 0.5f); },
                   scale, "(1.500, 0.750)", "(2.000, 0.500)"},
        HalfwayRow{"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 3); }, scale,
                   "(4.000, 4.000)", "(6.000, 6.000)"},
        HalfwayRow{"RotateTo_TheShortWayRound", [](Node* n) { n->setRotation(350); },
                   [] { return RotateTo::create(1, 10); }, rotation, "(360.0, 360.0)", "(370.0, 370.0)"},
        HalfwayRow{"RotateTo_TwoAngles", nullptr, [] { return RotateTo::create(1, 90, -90); }, rotation,
                   "(45.0, -45.0)", "(90.0, -90.0)"},
        HalfwayRow{"RotateBy_MoreThanATurn", [](Node* n) { n->setRotation(10); },
                   [] { return RotateBy::create(1, 720); }, rotation, "(370.0, 370.0)", "(730.0, 730.0)"},
        HalfwayRow{"SkewTo", [](Node* n) { n->setSkewX(10); }, [] { return SkewTo::create(1, 30, -20); },
                   skew, "(20.0, -10.0)", "(30.0, -20.0)"},
        // Bytes are truncated: 127.5 reads 127.
        HalfwayRow{"FadeTo", [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(1, 255); },
                   opacity, "127", "255"},
        HalfwayRow{"FadeOut", nullptr, [] { return FadeOut::create(1); }, opacity, "127", "0"},
        HalfwayRow{"FadeIn", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1); }, opacity,
                   "155", "255"},
        HalfwayRow{"TintTo", [](Node* n) { n->setColor(Color3B(0, 100, 255)); },
                   [] { return TintTo::create(1, 200, 100, 0); }, color, "100,100,127", "200,100,0"},
        HalfwayRow{"TintBy_ClampsAtTheByteRange", [](Node* n) { n->setColor(Color3B(200, 100, 50)); },
                   [] { return TintBy::create(1, 100, -20, -100); }, color, "250,90,0", "255,80,0"}),
    [](const ::testing::TestParamInfo<HalfwayRow>& info) { return std::string(info.param.name); });

TEST_F(RunningNodeTest, TwoMoveBysRunningTogetherAddUpButAMoveToLandsOnItsEnd) {
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Both actions move the same node in the same frames. Each must add its own share to the
    // position it finds; writing start plus progress would wipe out the other's movement.
    node->runAction(MoveBy::create(1, Vec2(0, 30)));
    steps(60);
    EXPECT_EQ(node->getPosition(), Vec2(60, 30));

    node->runAction(MoveTo::create(1, Vec2(0, 0)));
    // The shorter MoveBy ends while the MoveTo is still running. Its (100, 100) must not be left
    // over at the end, because MoveTo aims at a fixed point.
    node->runAction(MoveBy::create(0.5f, Vec2(100, 100)));
    steps(60);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(EngineTest, OvershootingEasedFadesStayInsideTheByteRange) {
    auto* node = Node::create();
    node->setOpacity(0);
    // Back-out easing runs past its goal: at 0.5 it gives about 1.088, and 250 times that is above
    // 255. The opacity has to be held at 255 before it is stored as a byte.
    auto* fade = EaseBackOut::create(FadeTo::create(1, 250));
    fade->startWithTarget(node);
    fade->update(0.5f); // eased past 1: 271 would wrap round to 15
    EXPECT_EQ(node->getOpacity(), 255);
    fade->update(1);
    EXPECT_EQ(node->getOpacity(), 250);
}

// A fade that lasts for ever steps by 0 x inf: the NaN leaves the opacity and colour as they are.
TEST_F(EngineTest, AFadeOrTintStepOfNaNLeavesTheNodeAsItIs) {
    auto* node = Node::create();
    node->setOpacity(100);
    node->setColor(Color3B(10, 20, 30));
    // Converting NaN to an integer type is undefined in C++, so such a step has to be dropped
    // before the byte is made. The start values differ from zero and from the targets, so any
    // write would show.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* fade = FadeTo::create(1, 250);
    fade->startWithTarget(node);
    fade->update(nan);
    EXPECT_EQ(node->getOpacity(), 100);
    auto* tint = TintTo::create(1, 200, 200, 200);
    tint->startWithTarget(node);
    tint->update(nan);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
}

TEST_F(EngineTest, InstantActionsShowHideToggleAndPlace) {
    auto* node = Node::create();
    // Runs an instant action as the action system would, with a step of zero time: that alone must
    // apply the effect and finish the action.
    auto run = [node](ActionInstant* action) {
        action->startWithTarget(node);
        action->step(0);
        EXPECT_TRUE(action->isDone());
    };
    run(Hide::create());
    EXPECT_FALSE(node->isVisible());
    run(Show::create());
    EXPECT_TRUE(node->isVisible());
    // Depends on the Show before it: the node is visible at this point, so toggling hides it.
    run(ToggleVisibility::create());
    EXPECT_FALSE(node->isVisible());
    run(Place::create(Vec2(3, 4)));
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    Node* seen = nullptr;
    run(CallFuncN::create([&](Node* n) { seen = n; }));
    EXPECT_EQ(seen, node);
    // reverse returns a general action type, so the cast checks that the opposite of Hide really
    // is a Show, and the other way round.
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
}

TEST_F(EngineTest, BlinkTogglesVisibilityAndRestoresItWhenStopped) {
    auto* node = Node::create();
    // In each slice of 0.5 the first quarter of the whole time is hidden and the second shown: 0.1
    // is hidden, 0.4 shown, and 0.6, which is 0.1 into the second slice, hidden again.
    auto* blink = Blink::create(1, 2); // slices of 0.5: hidden then shown in each
    blink->startWithTarget(node);
    blink->update(0.1f);
    EXPECT_FALSE(node->isVisible());
    blink->update(0.4f);
    EXPECT_TRUE(node->isVisible());
    blink->update(0.6f);
    EXPECT_FALSE(node->isVisible());
    // Stopped in a hidden phase, the blink has to give back the visibility the node had at the
    // start, or an interrupted blink would leave it invisible.
    blink->stop();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(EngineTest, AReversedSequenceUndoesItAndAClonePlaysTheSame) {
    auto* node = Node::create();
    auto* sequence =
        Sequence::create(MoveBy::create(1, Vec2(10, 0)), MoveBy::create(1, Vec2(0, 20)), nullptr);
    // Copy and reverse are both taken from a sequence that was never started, so neither can lean
    // on state from a run.
    Sequence* copy = sequence->clone();
    Sequence* back = sequence->reverse();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 2);
    copy->startWithTarget(node);
    // Jumps from the start to the end in a single update. The first child has to be completed on
    // the way, or the x movement of 10 would be lost.
    copy->update(1);
    copy->stop();
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    back->startWithTarget(node);
    back->update(0.5f); // the y move is undone first
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    back->update(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(EngineTest, SequencesSkipNullEntriesAndAnEmptyOneEndsAtOnce) {
    // In the list form a null entry is left out and the rest kept. In the form with separate
    // arguments, used above, nullptr marks the end instead.
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr, DelayTime::create(2)})->getActions().size(),
              2u);
    auto* empty = Sequence::create(Vector<FiniteTimeAction*>());
    // An empty sequence is a valid action and not null: it can be started and is done after its
    // first step. The wrappers below, by contrast, return null when they have nothing to wrap.
    ASSERT_NE(empty, nullptr);
    auto* node = Node::create();
    empty->startWithTarget(node);
    empty->step(0.1f);
    EXPECT_TRUE(empty->isDone());
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(EngineTest, AnEasingThatTurnsTimeBackMovesASequenceBackAcrossItsChildren) {
    auto* node = Node::create();
    // Back-in easing dips below 0 first: the first child is handed negative times.
    auto* eased = EaseBackIn::create(
        Sequence::create(MoveTo::create(0.5f, Vec2(10, 0)), MoveTo::create(0.5f, Vec2(10, 10)), nullptr));
    eased->startWithTarget(node);
    eased->update(0.3f);
    // At 0.3 the easing gives about -0.08. The first child takes up half of the sequence, so it is
    // handed about -0.16 and x goes to about -1.6.
    EXPECT_LT(node->getPositionX(), 0.0f);
    eased->update(0.9f); // eased about 0.7: inside the second child
    // Exactly 10, although the last update left x below zero: the first child has to be brought to
    // its end before the second one starts from there.
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_GT(node->getPositionY(), 0.0f);
    eased->update(0.5f); // eased below 0: back across both children
    EXPECT_LT(node->getPositionX(), 0.0f);
    // The second child is taken back to its own start before the first one moves again; otherwise
    // part of its y movement would remain.
    EXPECT_EQ(node->getPositionY(), 0.0f);
    eased->update(1);
    // However often the time ran backwards, progress 1 has to land exactly on the last target.
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}
