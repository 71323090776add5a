// The 36 easing types of timeline keyframes: each type picks its curve (checked against the
// formulas evaluated independently), sequence segments and linear segments stay as built, and
// an unknown type is logged and left linear.

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scene/EaseBezierByTimeAction.h"
#include "scene/QORAnimationManager.h"
#include "scene/QOREaseInstant.h"
#include "support/TimelineFixture.h"

using namespace engine;
using timelinetest::RecordingAction;
using timelinetest::TimelineActionTest;

namespace {

// One easing type with its options and the curve values expected at three times. The same type may
// appear in several rows with different options, so the name is what tells the rows apart.
struct EasingRow {
    const char* name;
    int type;
    // Missing entries are filled with zeros: {3} becomes {3, 0, 0, 0}, and {} is how a keyframe
    // without options looks. The bezier row uses all four, as x1, y1, x2, y2.
    std::array<float, 4> options;
    std::array<double, 3> expected; // at t = 0.25, 0.5, 0.75
};
// gtest finds this by its name and prints the row name in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const EasingRow& row, std::ostream* os) {
    *os << row.name;
}

// A static inside the function is built on first use, so the rows are ready whenever gtest asks
// for them. As an example of the values, rateIn with rate 3 at 0.25 is 0.25 cubed = 0.015625, and
// rateOut is the cube root of 0.25, about 0.63.
const std::vector<EasingRow>& easingRows() {
    static const std::vector<EasingRow> rows = {
        {"instant", 0, {}, {1, 1, 1}},
        {"linear", 1, {}, {0.25, 0.5, 0.75}},
        {"rateIn", 2, {3}, {0.015625, 0.125, 0.421875}},
        {"rateOut", 3, {3}, {0.6299605, 0.7937005, 0.9085603}},
        {"rateInOut", 4, {3}, {0.0625, 0.5, 0.9375}},
        {"elasticIn", 5, {0.3f}, {-0.005524272, -0.015625, 0.08838835}},
        {"elasticOut", 6, {0.3f}, {0.9116117, 1.015625, 1.005524}},
        {"elasticInOut", 7, {0.3f}, {-0.0078125, 0.5, 1.007812}},
        // Without its option an elastic keyframe swings with the default period, not NaN.
        {"elasticInWithoutOption", 5, {}, {-0.005524272, -0.015625, 0.08838835}},
        {"elasticOutWithoutOption", 6, {}, {0.9116117, 1.015625, 1.005524}},
        {"elasticInOutWithoutOption", 7, {}, {-0.0078125, 0.5, 1.007812}},
        {"bounceIn", 8, {}, {0.02734375, 0.234375, 0.5273438}},
        {"bounceOut", 9, {}, {0.4726562, 0.765625, 0.9726562}},
        {"bounceInOut", 10, {}, {0.1171875, 0.5, 0.8828125}},
        {"backIn", 11, {}, {-0.06413656, -0.0876975, 0.1825903}},
        {"backOut", 12, {}, {0.8174097, 1.087697, 1.064137}},
        {"backInOut", 13, {}, {-0.09968184, 0.5, 1.099682}},
        {"sineIn", 14, {}, {0.07612047, 0.2928932, 0.6173166}},
        {"sineOut", 15, {}, {0.3826834, 0.7071068, 0.9238795}},
        {"sineInOut", 16, {}, {0.1464466, 0.5, 0.8535534}},
        {"exponentialIn", 17, {}, {0.005524272, 0.03125, 0.1767767}},
        {"exponentialOut", 18, {}, {0.8232233, 0.96875, 0.9944757}},
        {"exponentialInOut", 19, {}, {0.015625, 0.5, 0.984375}},
        {"circleIn", 20, {}, {0.03175416, 0.1339746, 0.3385622}},
        {"circleOut", 21, {}, {0.6614378, 0.8660254, 0.9682458}},
        {"circleInOut", 22, {}, {0.0669873, 0.5, 0.9330127}},
        {"quadraticIn", 23, {}, {0.0625, 0.25, 0.5625}},
        {"quadraticOut", 24, {}, {0.4375, 0.75, 0.9375}},
        {"quadraticInOut", 25, {}, {0.125, 0.5, 0.875}},
        {"cubicIn", 26, {}, {0.015625, 0.125, 0.421875}},
        {"cubicOut", 27, {}, {0.578125, 0.875, 0.984375}},
        {"cubicInOut", 28, {}, {0.0625, 0.5, 0.9375}},
        {"quarticIn", 29, {}, {0.00390625, 0.0625, 0.3164062}},
        {"quarticOut", 30, {}, {0.6835938, 0.9375, 0.9960938}},
        {"quarticInOut", 31, {}, {0.03125, 0.5, 0.96875}},
        {"quinticIn", 32, {}, {0.0009765625, 0.03125, 0.2373047}},
        {"quinticOut", 33, {}, {0.7626953, 0.96875, 0.9990234}},
        {"quinticInOut", 34, {}, {0.015625, 0.5, 0.984375}},
        {"bezier", 35, {0.42f, 0, 0.58f, 1}, {0.1292, 0.5, 0.8708}},
    };
    return rows;
}

class EasingTypes : public TimelineActionTest, public ::testing::WithParamInterface<EasingRow> {
protected:
    lumivex::RefPtr<QORAnimationManager> manager{QORAnimationManager::create()};
};

// The recording action notes each time it is given. Since the easing wraps it, calling update(t)
// on the wrapper leaves the value of the curve at t in the list, which can be compared with the
// table.
TEST_P(EasingTypes, EaseTheSegmentWithTheirCurve) {
    const EasingRow& row = GetParam();
    auto times = std::make_shared<std::vector<float>>();
    ActionInterval* segment = RecordingAction::create(1, times);
    ActionInterval* eased = manager->getEaseAction(segment, row.type, row.options.data());
    ASSERT_NE(eased, nullptr);
    EXPECT_FLOAT_EQ(eased->getDuration(), 1);
    // Linear needs no wrapper, so the segment itself comes back; every other type in the table
    // must return a new action.
    if (row.type == 1)
        EXPECT_EQ(eased, segment);
    else
        EXPECT_NE(eased, segment);

    const float ts[] = {0.25f, 0.5f, 0.75f};
    for (size_t i = 0; i < 3; ++i) {
        // Clearing first makes the size check below mean that one update reaches the segment
        // exactly once.
        times->clear();
        eased->update(ts[i]);
        ASSERT_EQ(times->size(), 1u);
        // The tolerance leaves room for float arithmetic and for the rounding in the table, where
        // the bezier row has only four decimals.
        EXPECT_NEAR(times->back(), row.expected[i], 5e-5) << "at t = " << ts[i];
    }
}

TEST_P(EasingTypes, LeaveSequenceSegmentsAsBuilt) {
    // The delay sets the moment at which Show runs, and a curve over the sequence would move that
    // moment. The same pointer must therefore come back for every type.
    auto* segment = Sequence::create(DelayTime::create(1), Show::create());
    EXPECT_EQ(manager->getEaseAction(segment, GetParam().type, GetParam().options.data()), segment);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, EasingTypes, ::testing::ValuesIn(easingRows()),
                         [](const ::testing::TestParamInfo<EasingRow>& info) {
                             // Elastic types appear twice, with and without their option, so the
                             // number alone would give duplicate test names, which gtest rejects.
                             // The name after it makes them unique, as in "5_elasticIn".
                             return std::to_string(info.param.type) + "_" + info.param.name;
                         });

TEST_F(TimelineActionTest, EasingTypesPickTheirWrapperClasses) {
    lumivex::RefPtr<QORAnimationManager> manager(QORAnimationManager::create());
    // Four different values show which option ends up in which control point, and that the rate is
    // taken from the first one.
    const float options[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_NE(dynamic_cast<QOREaseInstant*>(manager->getEaseAction(MoveTo::create(1, Vec2()), 0, options)),
              nullptr);
    auto* bezier =
        dynamic_cast<EaseBezierByTimeAction*>(manager->getEaseAction(MoveTo::create(1, Vec2()), 35, options));
    ASSERT_NE(bezier, nullptr);
    EXPECT_FLOAT_EQ(bezier->getX1(), 0.1f);
    EXPECT_FLOAT_EQ(bezier->getY1(), 0.2f);
    EXPECT_FLOAT_EQ(bezier->getX2(), 0.3f);
    EXPECT_FLOAT_EQ(bezier->getY2(), 0.4f);
    auto* rate = dynamic_cast<EaseIn*>(manager->getEaseAction(MoveTo::create(1, Vec2()), 2, options));
    ASSERT_NE(rate, nullptr);
    EXPECT_FLOAT_EQ(rate->getRate(), 0.1f);
}

TEST_F(TimelineActionTest, UnknownEasingTypeIsLoggedAndLeftLinear) {
    lumivex::RefPtr<QORAnimationManager> manager(QORAnimationManager::create());
    LogCapture logs;
    auto* segment = MoveTo::create(1, Vec2(10, 0));
    // The known types run from 0 to 35, so 36 and -1 lie just outside either end. The options are
    // null here, so an unknown type has to be turned away before any option is read.
    EXPECT_EQ(manager->getEaseAction(segment, 36, nullptr), segment);
    EXPECT_EQ(manager->getEaseAction(segment, -1, nullptr), segment);
    EXPECT_TRUE(logs.contains("QORReader: Unknown easing type 36"));
    EXPECT_TRUE(logs.contains("QORReader: Unknown easing type -1"));
}

} // namespace
