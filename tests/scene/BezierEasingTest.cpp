// The cubic Bézier easing of timeline keyframes: the values the scenes were tuned with (roots of
// the three-root case cut to four decimals), curves whose cubic term vanishes, and the wrapper
// action's creation, clone and reverse. Also the instant easing of type 0.

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "scene/EaseBezierByTimeAction.h"
#include "scene/QOREaseInstant.h"
#include "support/TimelineFixture.h"

using namespace engine;
using timelinetest::RecordingAction;
using timelinetest::TimelineActionTest;

namespace {

// The curve's y at x, solved independently: bisection on the curve's x in double.
double referenceBezier(double x1, double y1, double x2, double y2, double x) {
    auto bez = [](double p1, double p2, double s) {
        return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        (bez(x1, x2, mid) < x ? lo : hi) = mid;
    }
    return bez(y1, y2, (lo + hi) / 2);
}

struct BezierRow {
    const char* name;
    float x1, y1, x2, y2, x;
    double expected; // to four decimals
};
void PrintTo(const BezierRow& row, std::ostream* os) {
    *os << row.name;
}

class BezierValues : public ::testing::TestWithParam<BezierRow> {};

TEST_P(BezierValues, GiveTheTunedValueToFourDecimals) {
    const BezierRow& row = GetParam();
    EXPECT_NEAR(lumivex::bezierByTime(row.x1, row.y1, row.x2, row.y2, row.x), row.expected, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BezierValues,
    ::testing::Values(BezierRow{"easeInOut_at0", 0.42f, 0, 0.58f, 1, 0, 0},
                      BezierRow{"easeInOut_at0_25", 0.42f, 0, 0.58f, 1, 0.25f, 0.1292},
                      BezierRow{"easeInOut_at0_5", 0.42f, 0, 0.58f, 1, 0.5f, 0.5},
                      BezierRow{"easeInOut_at0_75", 0.42f, 0, 0.58f, 1, 0.75f, 0.8708},
                      BezierRow{"easeInOut_at1", 0.42f, 0, 0.58f, 1, 1, 1},
                      // The three-root case: the root 0.32635 is cut to 0.3263, so not 0.25.
                      BezierRow{"cornerPoints_at0_25", 0, 0, 1, 1, 0.25f, 0.2499},
                      BezierRow{"cornerPoints_at0_5", 0, 0, 1, 1, 0.5f, 0.5},
                      // Missing options read as zeros: both inner points at the origin.
                      BezierRow{"allZero_at0_5", 0, 0, 0, 0, 0.5f, 0.5}),
    [](const ::testing::TestParamInfo<BezierRow>& info) { return std::string(info.param.name); });

TEST(BezierEasing, TheCutRootOfTheThreeRootCaseIsTheCurveParameter) {
    EXPECT_FLOAT_EQ(lumivex::cardano(0, 1, 0.25f), 0.3263f);
}

TEST(BezierEasing, CubeRootKeepsTheSign) {
    EXPECT_FLOAT_EQ(lumivex::crt(27), 3);
    EXPECT_FLOAT_EQ(lumivex::crt(-8), -2);
    EXPECT_EQ(lumivex::crt(0), 0);
}

TEST(BezierEasing, MaxTakesTheLaterOperandOnTies) {
    EXPECT_EQ(lumivex::max(2, 1), 2);
    EXPECT_EQ(lumivex::max(1, 2), 2);
    float zero = 0.0f, negativeZero = -0.0f;
    EXPECT_TRUE(std::signbit(lumivex::max(zero, negativeZero)));
}

// x2 - x1 = 1/3 takes the cubic term out of the curve's x; the division by it must not turn the
// easing into NaN or infinity.
TEST(BezierEasing, CurvesWithoutCubicTermFollowTheCurve) {
    struct Curve {
        float x1, y1, x2, y2;
    };
    const std::vector<Curve> curves = {
        {1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3}, // the straight line
        {0.3f, 0, 0.3f + 1.0f / 3, 1},
        {0, 0.5f, 1.0f / 3, 0.5f},
        {0.3f, 0, 0.6333334f, 1}, // just off 1/3
    };
    for (const Curve& c : curves)
        for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
            float y = lumivex::bezierByTime(c.x1, c.y1, c.x2, c.y2, x);
            ASSERT_TRUE(std::isfinite(y)) << c.x1 << " " << c.x2 << " at " << x;
            EXPECT_NEAR(y, referenceBezier(c.x1, c.y1, c.x2, c.y2, x), 1e-4)
                << "(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ") at " << x;
        }
    EXPECT_FLOAT_EQ(lumivex::bezierByTime(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3, 0.3f), 0.3f);
}

// Float noise around a double root used to throw the closed form's root off the curve: a move
// eased by (0.57, 0, 1, 1) ended far past its target, (0, 0, 0.69, 1) jumped backwards on its
// first tick, and (0.06, 0, 0.393, 1) sits just outside the nearly-quadratic band.
TEST(BezierEasing, EveryCurveStartsAtZeroEndsAtOneAndStaysOnTheCurve) {
    struct Named {
        const char* name;
        float x1, x2;
    };
    const Named seen[] = {{"ends past its target", 0.57f, 1},
                          {"jumps on its first tick", 0, 0.69f},
                          {"just outside the quadratic band", 0.06f, 0.393f}};
    for (const Named& c : seen) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lumivex::bezierByTime(c.x1, 0, c.x2, 1, 0), 0.0f);
        EXPECT_EQ(lumivex::bezierByTime(c.x1, 0, c.x2, 1, 1), 1.0f);
        EXPECT_NEAR(lumivex::bezierByTime(c.x1, 0, c.x2, 1, 1.0f / 60),
                    referenceBezier(c.x1, 0, c.x2, 1, 1.0 / 60), 1e-3);
    }
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            const float x1 = i / 20.0f, x2 = j / 20.0f;
            ASSERT_EQ(lumivex::bezierByTime(x1, 0, x2, 1, 0), 0.0f) << x1 << " " << x2;
            ASSERT_EQ(lumivex::bezierByTime(x1, 0, x2, 1, 1), 1.0f) << x1 << " " << x2;
            for (int k = 1; k < 60; ++k) {
                const float y = lumivex::bezierByTime(x1, 0, x2, 1, k / 60.0f);
                ASSERT_TRUE(y >= -0.01f && y <= 1.01f)
                    << "(" << x1 << ", 0, " << x2 << ", 1) at " << k << "/60: " << y;
            }
        }
}

TEST_F(TimelineActionTest, BezierWrapperEasesItsInnerAction) {
    auto times = std::make_shared<std::vector<float>>();
    auto* ease = EaseBezierByTimeAction::create(RecordingAction::create(1, times));
    ASSERT_NE(ease, nullptr);
    ease->setBezierParamer(0.42f, 0, 0.58f, 1);
    ease->update(0.25f);
    ASSERT_EQ(times->size(), 1u);
    EXPECT_NEAR(times->back(), 0.1292, 5e-5);
    EXPECT_FLOAT_EQ(ease->getDuration(), 1);
}

TEST_F(TimelineActionTest, BezierWrapperNeedsAnInnerAction) {
    EXPECT_EQ(EaseBezierByTimeAction::create(nullptr), nullptr);
}

TEST_F(TimelineActionTest, BezierWrapperBeforeItsParametersIsLinear) {
    auto times = std::make_shared<std::vector<float>>();
    auto* ease = EaseBezierByTimeAction::create(RecordingAction::create(1, times));
    ease->update(0.3f);
    EXPECT_NEAR(times->back(), 0.3f, 1e-5);
}

TEST_F(TimelineActionTest, BezierWrapperReverseMirrorsTheParameters) {
    auto times = std::make_shared<std::vector<float>>();
    auto* ease = EaseBezierByTimeAction::create(RecordingAction::create(2, times));
    ease->setBezierParamer(0.1f, 0.2f, 0.3f, 0.4f);

    EaseBezierByTimeAction* back = ease->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getX1(), 0.4f);
    EXPECT_FLOAT_EQ(back->getY1(), 0.3f);
    EXPECT_FLOAT_EQ(back->getX2(), 0.2f);
    EXPECT_FLOAT_EQ(back->getY2(), 0.1f);

    EaseBezierByTimeAction* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getX1(), 0.1f);
    EXPECT_FLOAT_EQ(copy->getY2(), 0.4f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
}

TEST_F(TimelineActionTest, BezierWrapperOverAnActionWithoutReverseHasNoReverse) {
    auto* ease = EaseBezierByTimeAction::create(MoveTo::create(1, Vec2(1, 1)));
    EXPECT_EQ(ease->reverse(), nullptr);
}

TEST_F(TimelineActionTest, InstantEasingReachesTheEndAtTheFirstStepAndHoldsForTheWholeSegment) {
    Node* node = addNode();
    auto* ease = QOREaseInstant::create(MoveTo::create(1, Vec2(100, 0)));
    ASSERT_NE(ease, nullptr);
    node->runAction(ease);
    steps(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    steps(58);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1); // still lasts its second
    steps(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(TimelineActionTest, InstantEasingHoldsTheStartBeforeTheSegment) {
    auto times = std::make_shared<std::vector<float>>();
    auto* ease = QOREaseInstant::create(RecordingAction::create(1, times));
    ease->update(-0.5f);
    ease->update(0);
    ease->update(0.5f);
    EXPECT_EQ(*times, (std::vector<float>{0, 1, 1}));
    QOREaseInstant* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    EXPECT_NE(ease->reverse(), nullptr);
}

} // namespace
