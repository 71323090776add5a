// Every easing curve and easing action against the formulas written in TweenFunction.h,
// evaluated independently in double precision at t = 0, 0.25, 0.5, 0.75 and 1.

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ActionProbe.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::ProbeAction;
using enginetest::ProbeLog;
using enginetest::RunningNodeTest;

namespace {

// The sample points are binary fractions, so each is exact as a float and any difference from the
// expected values comes from the curve itself. Their order fixes the order of the expected column
// in the table.
constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// One easing in two forms, the bare function and the action built on it. Both tests below read the
// same expected values, so a row fails in one test alone when the formula and the action disagree.
struct EasingRow {
    const char* name;
    // A std::function, so that a plain tweenfunc function and a lambda that binds a rate or period
    // fit the same field.
    std::function<float(float)> curve;
    // Builds the easing action around the inner action it is given. A row that leaves out the
    // period, such as EaseElasticIn, also checks the default of create().
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Entry i belongs to kTimes[i]. For EaseIn_rate3 the second entry is 0.25 cubed, 0.015625.
    std::array<double, 5> expected;
};
// Test names and failure messages show the row by its name.
void PrintTo(const EasingRow& row, std::ostream* os) {
    *os << row.name;
}

// The table is a function-local static, built on the first call, so it is ready whenever the suite
// asks for its parameters and does not depend on the order in which other statics are set up.
const std::vector<EasingRow>& easingRows() {
    namespace tf = tweenfunc;
    // Some rows can be checked against each other. An out curve is usually 1 minus the in curve at
    // 1 - t: quadratic out at 0.25 is 1 - 0.5625 = 0.4375. EaseOut_rate3 is different, as it takes
    // the cube root: 0.6299605 at 0.25, where cubic out gives 1 - 0.421875 = 0.578125. Elastic and
    // back curves leave the range 0 to 1 on purpose, so negative entries and entries above 1 are
    // right.
    static const std::vector<EasingRow> rows = {
        // u^r, u^(1/r) and the joined halves, rate 3.
        {"EaseIn_rate3",
         [](float t) { return tf::easeIn(t, 3); },
         [](ActionInterval* a) { return EaseIn::create(a, 3); },
         {0, 0.015625, 0.125, 0.421875, 1}},
        {"EaseOut_rate3",
         [](float t) { return tf::easeOut(t, 3); },
         [](ActionInterval* a) { return EaseOut::create(a, 3); },
         {0, 0.6299605, 0.7937005, 0.9085603, 1}},
        {"EaseInOut_rate3",
         [](float t) { return tf::easeInOut(t, 3); },
         [](ActionInterval* a) { return EaseInOut::create(a, 3); },
         {0, 0.0625, 0.5, 0.9375, 1}},
        // Elastic with the default period 0.3, and in-out with period 0.45.
        {"EaseElasticIn_period0_3",
         [](float t) { return tf::elasticEaseIn(t, 0.3f); },
         [](ActionInterval* a) { return EaseElasticIn::create(a); },
         {0, -0.005524272, -0.015625, 0.08838835, 1}},
        {"EaseElasticOut_period0_3",
         [](float t) { return tf::elasticEaseOut(t, 0.3f); },
         [](ActionInterval* a) { return EaseElasticOut::create(a); },
         {0, 0.9116117, 1.015625, 1.005524, 1}},
        {"EaseElasticInOut_period0_45",
         [](float t) { return tf::elasticEaseInOut(t, 0.45f); },
         [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.45f); },
         {0, 0.01196944, 0.5, 0.9880306, 1}},
        {"EaseBounceIn",
         tf::bounceEaseIn,
         [](ActionInterval* a) { return EaseBounceIn::create(a); },
         {0, 0.02734375, 0.234375, 0.5273438, 1}},
        {"EaseBounceOut",
         tf::bounceEaseOut,
         [](ActionInterval* a) { return EaseBounceOut::create(a); },
         {0, 0.4726562, 0.765625, 0.9726562, 1}},
        {"EaseBounceInOut",
         tf::bounceEaseInOut,
         [](ActionInterval* a) { return EaseBounceInOut::create(a); },
         {0, 0.1171875, 0.5, 0.8828125, 1}},
        {"EaseBackIn",
         tf::backEaseIn,
         [](ActionInterval* a) { return EaseBackIn::create(a); },
         {0, -0.06413656, -0.0876975, 0.1825903, 1}},
        {"EaseBackOut",
         tf::backEaseOut,
         [](ActionInterval* a) { return EaseBackOut::create(a); },
         {0, 0.8174097, 1.087697, 1.064137, 1}},
        {"EaseBackInOut",
         tf::backEaseInOut,
         [](ActionInterval* a) { return EaseBackInOut::create(a); },
         {0, -0.09968184, 0.5, 1.099682, 1}},
        {"EaseSineIn",
         tf::sineEaseIn,
         [](ActionInterval* a) { return EaseSineIn::create(a); },
         {0, 0.07612047, 0.2928932, 0.6173166, 1}},
        {"EaseSineOut",
         tf::sineEaseOut,
         [](ActionInterval* a) { return EaseSineOut::create(a); },
         {0, 0.3826834, 0.7071068, 0.9238795, 1}},
        {"EaseSineInOut",
         tf::sineEaseInOut,
         [](ActionInterval* a) { return EaseSineInOut::create(a); },
         {0, 0.1464466, 0.5, 0.8535534, 1}},
        {"EaseExponentialIn",
         tf::expoEaseIn,
         [](ActionInterval* a) { return EaseExponentialIn::create(a); },
         {0, 0.005524272, 0.03125, 0.1767767, 1}},
        {"EaseExponentialOut",
         tf::expoEaseOut,
         [](ActionInterval* a) { return EaseExponentialOut::create(a); },
         {0, 0.8232233, 0.96875, 0.9944757, 1}},
        {"EaseExponentialInOut",
         tf::expoEaseInOut,
         [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
         {0, 0.015625, 0.5, 0.984375, 1}},
        {"EaseCircleActionIn",
         tf::circEaseIn,
         [](ActionInterval* a) { return EaseCircleActionIn::create(a); },
         {0, 0.03175416, 0.1339746, 0.3385622, 1}},
        {"EaseCircleActionOut",
         tf::circEaseOut,
         [](ActionInterval* a) { return EaseCircleActionOut::create(a); },
         {0, 0.6614378, 0.8660254, 0.9682458, 1}},
        {"EaseCircleActionInOut",
         tf::circEaseInOut,
         [](ActionInterval* a) { return EaseCircleActionInOut::create(a); },
         {0, 0.0669873, 0.5, 0.9330127, 1}},
        {"EaseQuadraticActionIn",
         tf::quadEaseIn,
         [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); },
         {0, 0.0625, 0.25, 0.5625, 1}},
        {"EaseQuadraticActionOut",
         tf::quadEaseOut,
         [](ActionInterval* a) { return EaseQuadraticActionOut::create(a); },
         {0, 0.4375, 0.75, 0.9375, 1}},
        {"EaseQuadraticActionInOut",
         tf::quadEaseInOut,
         [](ActionInterval* a) { return EaseQuadraticActionInOut::create(a); },
         {0, 0.125, 0.5, 0.875, 1}},
        {"EaseCubicActionIn",
         tf::cubicEaseIn,
         [](ActionInterval* a) { return EaseCubicActionIn::create(a); },
         {0, 0.015625, 0.125, 0.421875, 1}},
        {"EaseCubicActionOut",
         tf::cubicEaseOut,
         [](ActionInterval* a) { return EaseCubicActionOut::create(a); },
         {0, 0.578125, 0.875, 0.984375, 1}},
        {"EaseCubicActionInOut",
         tf::cubicEaseInOut,
         [](ActionInterval* a) { return EaseCubicActionInOut::create(a); },
         {0, 0.0625, 0.5, 0.9375, 1}},
        {"EaseQuarticActionIn",
         tf::quartEaseIn,
         [](ActionInterval* a) { return EaseQuarticActionIn::create(a); },
         {0, 0.00390625, 0.0625, 0.3164062, 1}},
        {"EaseQuarticActionOut",
         tf::quartEaseOut,
         [](ActionInterval* a) { return EaseQuarticActionOut::create(a); },
         {0, 0.6835938, 0.9375, 0.9960938, 1}},
        {"EaseQuarticActionInOut",
         tf::quartEaseInOut,
         [](ActionInterval* a) { return EaseQuarticActionInOut::create(a); },
         {0, 0.03125, 0.5, 0.96875, 1}},
        {"EaseQuinticActionIn",
         tf::quintEaseIn,
         [](ActionInterval* a) { return EaseQuinticActionIn::create(a); },
         {0, 0.0009765625, 0.03125, 0.2373047, 1}},
        {"EaseQuinticActionOut",
         tf::quintEaseOut,
         [](ActionInterval* a) { return EaseQuinticActionOut::create(a); },
         {0, 0.7626953, 0.96875, 0.9990234, 1}},
        {"EaseQuinticActionInOut",
         tf::quintEaseInOut,
         [](ActionInterval* a) { return EaseQuinticActionInOut::create(a); },
         {0, 0.015625, 0.5, 0.984375, 1}},
    };
    return rows;
}

// WithParamInterface adds the row parameter to a fixture that already is a gtest fixture, so the
// engine set-up of EngineTest also runs for each row.
class Easing : public EngineTest, public ::testing::WithParamInterface<EasingRow> {};

} // namespace

// The table holds about seven significant digits and the curves work in float, so the samples are
// compared within 1e-5 and only the two ends exactly.
TEST_P(Easing, CurveMatchesItsFormula) {
    const EasingRow& row = GetParam();
    for (size_t i = 0; i < kTimes.size(); ++i)
        EXPECT_NEAR(row.curve(kTimes[i]), row.expected[i], 1e-5) << "t = " << kTimes[i];
    // Every curve starts and ends exactly, so eased actions land on their end values.
    EXPECT_EQ(row.curve(0), 0.0f);
    // The tolerance above would let 0.999995 pass. The exact check matters for formulas that miss
    // their ends: 2^(10(t - 1)) is about 0.00098 at t = 0, so the exponential curves must treat
    // the ends as cases of their own.
    EXPECT_EQ(row.curve(1), 1.0f);
}

// Drives the easing by hand through start, five updates and stop, with a probe as the inner
// action. The probe's log then shows which time the easing passed on and that start and stop
// reached the inner action once each.
TEST_P(Easing, ActionHandsItsInnerActionTheEasedTime) {
    const EasingRow& row = GetParam();
    auto log = std::make_shared<ProbeLog>();
    // update() takes progress from 0 to 1, not seconds, so the duration of 2 does not change the
    // expected values. It only has to differ from a likely default for the duration check to mean
    // something.
    ActionInterval* ease = row.wrap(ProbeAction::create(2.0f, log));
    ASSERT_NE(ease, nullptr);
    EXPECT_FLOAT_EQ(ease->getDuration(), 2.0f); // the inner action's duration
    auto* node = Node::create();
    // The start comes before the first update, as it does for an action run normally, and has to
    // be forwarded to the probe.
    ease->startWithTarget(node);
    EXPECT_EQ(log->starts, 1);
    for (size_t i = 0; i < kTimes.size(); ++i) {
        ease->update(kTimes[i]);
        // Each update of the easing must cause exactly one update of the inner action. This is an
        // ASSERT because back() on an empty vector on the next line would be undefined.
        ASSERT_EQ(log->updates.size(), i + 1);
        EXPECT_NEAR(log->updates.back(), row.expected[i], 1e-5) << "t = " << kTimes[i];
    }
    ease->stop();
    EXPECT_EQ(log->stops, 1);
}

// Both TEST_P bodies run once per row, with names such as
// EveryEasing/Easing.CurveMatchesItsFormula/EaseIn_rate3.
INSTANTIATE_TEST_SUITE_P(EveryEasing, Easing, ::testing::ValuesIn(easingRows()),
                         [](const ::testing::TestParamInfo<EasingRow>& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // unique names, which is why rows say period0_3 and not period0.3.
                             return std::string(info.param.name);
                         });

// A reversed easing has to change two things: its own type, from in to out, and the direction of
// its inner action. The types are checked with dynamic_cast, which gives null for a wrong class,
// and the direction by running the inner action.
TEST_F(EngineTest, ReversingAnInEasingGivesTheOutEasingOverTheReversedAction) {
    auto* move = MoveBy::create(1.0f, Vec2(10, 0));
    auto* sineIn = EaseSineIn::create(move);
    auto* back = sineIn->reverse();
    auto* sineOut = dynamic_cast<EaseSineOut*>(back);
    ASSERT_NE(sineOut, nullptr);
    auto* innerBack = dynamic_cast<MoveBy*>(sineOut->getInnerAction());
    ASSERT_NE(innerBack, nullptr);
    auto* node = Node::create();
    // The inner move is run without the easing around it, so the end position shows its direction
    // alone: (10, 0) reversed ends at (-10, 0) from the origin.
    innerBack->startWithTarget(node);
    innerBack->update(1);
    EXPECT_EQ(node->getPosition(), Vec2(-10, 0));

    // The period 0.6 differs from the default 0.3, so a reverse that forgot to hand the period on
    // would be noticed.
    auto* elastic = EaseElasticOut::create(MoveBy::create(1.0f, Vec2(1, 0)), 0.6f);
    auto* elasticBack = dynamic_cast<EaseElasticIn*>(elastic->reverse());
    ASSERT_NE(elasticBack, nullptr);
    EXPECT_FLOAT_EQ(elasticBack->getPeriod(), 0.6f);
    // An in-out curve is symmetric, so its reverse keeps the same easing type.
    EXPECT_NE(dynamic_cast<EaseBackInOut*>(EaseBackInOut::create(MoveBy::create(1, Vec2()))->reverse()),
              nullptr);
}

TEST_F(EngineTest, AnEasingNeedsAnInnerActionAndItsCloneCopiesIt) {
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
    // MoveTo is chosen because it has no reverse, which the last check of this test relies on.
    auto* ease = EaseIn::create(MoveTo::create(0.5f, Vec2(4, 4)), 2.5f);
    EaseIn* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getRate(), 2.5f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    // The clone must own a different inner action. With a shared one, running the copy would
    // disturb the state of the original.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    // An easing over an action without a reverse has none either.
    EXPECT_EQ(ease->reverse(), nullptr);
}

// Here the action manager supplies the time, so this covers the path from frame steps through the
// easing to the node, which the hand-driven tests leave out.
TEST_F(RunningNodeTest, AnEasedMoveRunByTheManagerFollowsItsCurveAndLandsOnItsEnd) {
    node->runAction(EaseQuadraticActionIn::create(MoveTo::create(1.0f, Vec2(100, 0))));
    steps(30); // t = 0.5: eased 0.25
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
    // The second 30 steps complete the one-second move. The position is compared exactly because
    // the last update has to be at progress 1, and the finished action must also be gone from the
    // node.
    steps(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}
