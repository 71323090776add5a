/*
 * Pins down the static angle, screen-bound and interpolation helpers of QX_ShotUtils with tables
 * of inputs and expected results. Helpers that work on bare numbers run as plain TESTs, while
 * those that need nodes in a scene or the screen size run on the ShotUtilsTest fixture. A table
 * row carries a name that is printed on failure, so a broken case can be found without counting
 * rows. Angles are in degrees, with 0 pointing up and 90 pointing right.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/QX_ShotUtils.h"
#include "support/BattleTest.h"

using engine::Vec2;

namespace {

// Adds nothing of its own; it lends these tests the battle set-up of its base, including the scene
// the nodes are added to.
class ShotUtilsTest : public battletest::BattleTest {};

struct AngleRow {
    const char* name;
    float angle;
    float expected;
};

TEST(QX_ShotUtils, NormalisedAnglesLieInZeroTo360And360StaysPut) {
    // Whole turns are added or taken off until the angle fits: -1000 + 3 * 360 = 80. 720 loses one
    // turn and stops at 360, which already counts as in range, whereas -720 climbs to 0.
    const AngleRow rows[] = {
        {"OneStepBack", -30, 330},       {"TwoTurnsDown", 720, 360},
        {"FullTurn", 360, 360},          {"Zero", 0, 0},
        {"TwoTurnsBack", -720, 0},       {"JustPastAFullTurn", 361, 1},
        {"SeveralTurnsBack", -1000, 80},
    };
    for (const AngleRow& row : rows)
        EXPECT_FLOAT_EQ(QX_ShotUtils::GetNormalizedAngle(row.angle), row.expected) << row.name;
}

TEST(QX_ShotUtils, AnglesTooLargeForStepsStillWrapAndInfinityCountsAsZero) {
    // 360 is lost in the float's precision here: stepping would never end.
    const float far = QX_ShotUtils::GetNormalizedAngle(1.0e12f);
    // Just the range is checked, because neighbouring floats near 1e12 lie far more than 360
    // apart. Both ends are allowed, as 360 is a valid result.
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 360.0f);
    // 10000090 is still exact in a float, and 27778 turns make 10000080, which leaves 10.
    EXPECT_FLOAT_EQ(QX_ShotUtils::GetNormalizedAngle(1.0e7f + 90), 10);
    EXPECT_EQ(QX_ShotUtils::GetNormalizedAngle(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(QX_ShotUtils::GetNormalizedAngle(-std::numeric_limits<float>::infinity()), 0.0f);
}

struct DirectionRow {
    const char* name;
    Vec2 to;
    float expected;
};

TEST(QX_ShotUtils, TheAngleBetweenTwoPointsTurnsClockwiseFromUp) {
    const DirectionRow rows[] = {
        {"Up", {0, 10}, 0},
        {"UpRight", {10, 10}, 45},
        {"Right", {10, 0}, 90},
        {"DownRight", {10, -10}, 135},
        {"StraightDown", {0, -10}, 180},
        {"DownLeft", {-10, -10}, 225},
        {"Left", {-10, 0}, 270},
        {"UpLeft", {-10, 10}, 315},
    };
    for (const DirectionRow& row : rows)
        EXPECT_NEAR(QX_ShotUtils::GetAngleFromTwoPosition(Vec2(0, 0), row.to), row.expected, 1e-4)
            << row.name;
    // The offset is (10, -10), the same as in the DownRight row, so the start point must be
    // subtracted first.
    EXPECT_NEAR(QX_ShotUtils::GetAngleFromTwoPosition(Vec2(100, 100), Vec2(110, 90)), 135, 1e-4);
}

TEST_F(ShotUtilsTest, TheAngleBetweenTwoNodesUsesTheirWorldPositions) {
    // Node a sits at its layer's origin, so its world position is (300, 400). Local positions
    // would compare (0, 0) with (280, 380) and give about 36 degrees instead of 225.
    auto* layerA = engine::Node::create();
    auto* layerB = engine::Node::create();
    layerA->setPosition(300, 400);
    scene->addChild(layerA);
    scene->addChild(layerB);
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    layerA->addChild(a);
    layerB->addChild(b);
    b->setPosition(280, 380); // 20 left of and 20 below a in the world
    EXPECT_NEAR(QX_ShotUtils::GetAngleFromTwoPosition(a, b), 225, 1e-4);
    // A node without a parent, or a null on either side, gives 0. That is also the answer for
    // straight up, so a caller cannot tell the two apart by the result.
    auto* loose = engine::Node::create();
    EXPECT_EQ(QX_ShotUtils::GetAngleFromTwoPosition(a, loose), 0);
    EXPECT_EQ(QX_ShotUtils::GetAngleFromTwoPosition(nullptr, b), 0);
    EXPECT_EQ(QX_ShotUtils::GetAngleFromTwoPosition(a, nullptr), 0);
}

struct TurnRow {
    const char* name;
    float current, target, step, expected;
};

TEST(QX_ShotUtils, TurningTowardsAnAngleTakesTheShortWayAndStopsOnIt) {
    // The sign of the shorter difference picks the direction: 350 to 10 is +20, so the step gives
    // 355. An exact half turn goes down, and the result is not normalised: 2 - 5 stays -3 rather
    // than becoming 357.
    const TurnRow rows[] = {
        {"AcrossZeroUpwards", 350, 10, 5, 355}, {"AcrossZeroDownwards", 10, 350, 5, 5},
        {"CloserThanAStep", 10, 12, 5, 12},     {"AlreadyThere", 90, 90, 5, 90},
        {"ClockwiseInside", 10, 100, 5, 15},    {"AnticlockwiseInside", 100, 10, 5, 95},
        {"HalfTurnGoesBack", 0, 180, 5, -5},    {"NotNormalised", 2, 350, 5, -3},
    };
    for (const TurnRow& row : rows)
        EXPECT_FLOAT_EQ(QX_ShotUtils::MoveTowardsAngle(row.current, row.target, row.step), row.expected)
            << row.name;
}

TEST(QX_ShotUtils, ShiftedAnglesFanOutAroundTheBase) {
    // Odd indices go above the base and even ones below, one step further out per pair: index 3 is
    // 180 + 2 * 10, index 4 is 180 - 2 * 10.
    const float expected[] = {180, 190, 170, 200, 160, 210};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(QX_ShotUtils::GetShiftedAngle(i, 180, 10), expected[i]) << i;
}

struct ScreenRow {
    const char* name;
    Vec2 point;
    bool inScreen, inScreenEnemy;
};

// Points are measured from the screen's centre, and a point exactly on a bound is outside. The
// bottom bound is the same for both checks, so an enemy at y -739 still counts as on screen.
TEST_F(ShotUtilsTest, TheScreenAreasAreWidenedForObjectsAndNarrowedForEnemies) {
    // 640 x 1280: objects within x of +-370 and y of +-740, enemies within +-270 and -740 to 440.
    const ScreenRow rows[] = {
        {"Centre", {0, 0}, true, true},
        {"AboveTheEnemiesTop", {0, 540}, true, false},
        {"OnTheEnemiesTop", {0, 440}, true, false},
        {"JustBelowTheEnemiesTop", {0, 439}, true, true},
        {"OnTheRightBound", {370, 0}, false, false},
        {"JustInsideTheRightBound", {369, 0}, true, false},
        {"JustInsideTheLeftBound", {-369, 0}, true, false},
        {"OnTheTopBound", {0, 740}, false, false},
        {"JustAboveTheBottomBound", {0, -739}, true, true},
        {"OnTheBottomBound", {0, -740}, false, false},
        {"EnemyReach", {269, 0}, true, true},
        {"OnTheEnemiesSide", {270, 0}, true, false},
    };
    for (const ScreenRow& row : rows) {
        EXPECT_EQ(QX_ShotUtils::inScreen(row.point), row.inScreen) << row.name;
        EXPECT_EQ(QX_ShotUtils::inScreen_enemy(row.point), row.inScreenEnemy) << row.name;
    }
}

TEST_F(ShotUtilsTest, ANodeIsOnScreenByItsWorldPosition) {
    auto* layer = engine::Node::create();
    // This is the centre of the 640 x 1280 screen in world space, so the node's local position
    // equals its offset from the centre.
    layer->setPosition(320, 640);
    scene->addChild(layer);
    auto* node = engine::Node::create();
    layer->addChild(node);
    node->setPosition(0, 0);
    EXPECT_TRUE(QX_ShotUtils::inScreen(node));
    node->setPosition(-369, 0); // world x -49
    EXPECT_TRUE(QX_ShotUtils::inScreen(node));
    node->setPosition(-370, 0); // world x -50
    EXPECT_FALSE(QX_ShotUtils::inScreen(node));
    node->setPosition(0, 739); // world y 1379
    EXPECT_TRUE(QX_ShotUtils::inScreen(node));
    node->setPosition(0, 740);
    EXPECT_FALSE(QX_ShotUtils::inScreen(node));
    EXPECT_FALSE(QX_ShotUtils::inScreen(static_cast<engine::Node*>(nullptr)));
    // World (0, 0) would be 320 left of and 640 below the centre, which is within the bounds, so
    // the false comes from the node having no parent.
    EXPECT_FALSE(QX_ShotUtils::inScreen(engine::Node::create()));
}

TEST(QX_ShotUtils, LerpStaysBetweenItsEnds) {
    const Vec2 a(0, 10), b(100, 30);
    // Factors outside 0 to 1 are clamped, and the ends must come back exactly, without rounding
    // error.
    EXPECT_EQ(QX_ShotUtils::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(QX_ShotUtils::Lerp(a, b, 1.0f), b);
    EXPECT_EQ(QX_ShotUtils::Lerp(a, b, 0.0f), a);
    EXPECT_EQ(QX_ShotUtils::Lerp(a, b, -2.0f), a);
    const Vec2 quarter = QX_ShotUtils::Lerp(a, b, 0.25f);
    EXPECT_FLOAT_EQ(quarter.x, 25);
    EXPECT_FLOAT_EQ(quarter.y, 15);
}

} // namespace
