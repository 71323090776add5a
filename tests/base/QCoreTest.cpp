/*
 * Checks the QCore helpers on top of the engine: settings wrappers, node geometry, the orbit
 * camera, label fitting, binary printing and random slices. Geometry and label cases are
 * parameterised, with one test body run over named rows whose names become part of the test names.
 * Random tests seed the shared engine first and, where the exact output matters, compare it with a
 * std::mt19937 given the same seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <sys/stat.h>

#include "base/QCore.h"
#include "engine/engine.h"
#include "support/AppTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class QCoreTest : public apptest::AppTest {};

// --- settings --------------------------------------------------------------------------------

TEST_F(QCoreTest, SettingsWrappersUseTheStoreAndNeverFlush) {
    EXPECT_FALSE(QCore::getBool("b"));
    EXPECT_TRUE(QCore::getBool("b", true));
    EXPECT_EQ(QCore::getInt("i"), 0);
    // A missing key answers with the caller's default, or with false or 0 when none is passed.
    EXPECT_EQ(QCore::getLong("l", -7), -7);

    QCore::setBool("b", true);
    QCore::setInt("i", 42);
    QCore::setString("s", "text");
    // 5000000000 needs more than 32 bits, so a path through int would lose it.
    QCore::setLong("l", 5000000000L);
    EXPECT_TRUE(QCore::getBool("b"));
    EXPECT_EQ(QCore::getInt("i", 1), 42);
    EXPECT_EQ(QCore::getString("s", ""), "text");
    EXPECT_EQ(QCore::getLong("l", 0), 5000000000L);
    EXPECT_EQ(engine::UserDefault::getInstance()->entries().at("l").type, 'd');

    // The store saves each value itself; with no flush, no previous copy is ever kept.
    restart();
    EXPECT_EQ(QCore::getInt("i"), 42);
    struct stat st;
    // stat returns nonzero when the file cannot be found, which here means that no backup copy was
    // made.
    EXPECT_NE(::stat((engine::UserDefault::getInstance()->getFilePath() + ".bak").c_str(), &st), 0);
}

// --- nodes -----------------------------------------------------------------------------------

struct QuadrantRow {
    const char* name;
    Vec2 offset;
    int quadrant;
};

class QCoreQuadrantTest : public ::testing::TestWithParam<QuadrantRow> {};

TEST_P(QCoreQuadrantTest, NumbersTheQuadrantsAndHalfAxes) {
    // The origin is away from (0, 0), so a result taken from the second point alone, without the
    // difference, would fail.
    const Vec2 origin(5, -3);
    EXPECT_EQ(QCore::getQuadrant(origin, origin + GetParam().offset), GetParam().quadrant);
}

// Numbers 1 to 4 are the open quadrants counter-clockwise, 5 to 8 the half axes +x, +y, -x and -y.
// Two equal points have no direction and are answered as 8. The last argument turns the row name
// into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Offsets, QCoreQuadrantTest,
    ::testing::Values(QuadrantRow{"UpperRight", {1, 2}, 1}, QuadrantRow{"UpperLeft", {-1, 2}, 2},
                      QuadrantRow{"LowerLeft", {-1, -2}, 3}, QuadrantRow{"LowerRight", {1, -2}, 4},
                      QuadrantRow{"PositiveX", {3, 0}, 5}, QuadrantRow{"PositiveY", {0, 3}, 6},
                      QuadrantRow{"NegativeX", {-3, 0}, 7}, QuadrantRow{"NegativeY", {0, -3}, 8},
                      QuadrantRow{"Origin", {0, 0}, 8}),
    [](const ::testing::TestParamInfo<QuadrantRow>& info) { return std::string(info.param.name); });

struct InsideRow {
    const char* name;
    Vec2 point;
    bool inside;
};

class QCorePointInNodeTest : public ::testing::TestWithParam<InsideRow> {};

TEST_P(QCorePointInNodeTest, BoundsAreStrictAndScaled) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(10, 20));
    // The 10 x 20 node becomes a 20 x 10 box. Point (10, 15) is inside the unscaled height but
    // outside the scaled one, and points exactly on an edge count as outside.
    node->setScale(2, 0.5f);
    EXPECT_EQ(QCore::pointInNode(GetParam().point, node), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, QCorePointInNodeTest,
    ::testing::Values(InsideRow{"Inside", {10, 5}, true}, InsideRow{"Origin", {0, 0}, false},
                      InsideRow{"OnLeftEdge", {0, 5}, false}, InsideRow{"OnBottomEdge", {10, 0}, false},
                      InsideRow{"OnScaledRightEdge", {20, 5}, false},
                      InsideRow{"OnScaledTopEdge", {10, 10}, false},
                      InsideRow{"JustInsideTheCorner", {19.9f, 9.9f}, true},
                      InsideRow{"BeyondUnscaledHeight", {10, 15}, false}),
    [](const ::testing::TestParamInfo<InsideRow>& info) { return std::string(info.param.name); });

TEST_F(QCoreTest, WorldPosGoesThroughTheParentOrIsThePlainPosition) {
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    child->setPosition(3, 4);
    // Without a parent there is no space to convert from, so the node's own position is the
    // answer.
    EXPECT_EQ(QCore::worldPos(child), Vec2(3, 4));
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->addChild(child);
    // The parent's scale applies before its position: 100 + 2 * 3 = 106 and 50 + 2 * 4 = 58.
    EXPECT_EQ(QCore::worldPos(child), Vec2(106, 58));
}

TEST_F(QCoreTest, AddChildUseWorldSpaceKeepsTheChildInPlaceAndAlive) {
    engine::Node* root = engine::Node::create();
    engine::Node* from = engine::Node::create();
    engine::Node* to = engine::Node::create();
    root->addChild(from);
    root->addChild(to);
    from->setPosition(10, 20);
    to->setPosition(-30, 5);
    to->setScale(0.5f);
    engine::Node* child = engine::Node::create();
    from->addChild(child);
    child->setPosition(1, 2);
    // Without this retain, clearing the pool would release the last reference to the root and
    // destroy the whole tree.
    root->retain();
    engine::AutoreleasePool::getInstance()->clear(); // only the tree holds its nodes now
    ASSERT_EQ(child->getReferenceCount(), 1u);

    // Leaving the old parent drops the child's only reference, so the helper has to hold the child
    // during the move. The count of 1 afterwards shows that it also let go again.
    QCore::addChildUseWorldSpace(to, child);
    EXPECT_EQ(child->getParent(), to);
    EXPECT_EQ(from->getChildrenCount(), 0);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    const Vec2 world = QCore::worldPos(child);
    // The child starts at (10 + 1, 20 + 2) = (11, 22) in the world. Under the new parent, x
    // becomes (11 + 30) / 0.5 = 82.
    EXPECT_NEAR(world.x, 11, 1e-4f);
    EXPECT_NEAR(world.y, 22, 1e-4f);
    EXPECT_NEAR(child->getPositionX(), 82, 1e-4f);
    // Balances the retain above and frees the tree.
    root->release();
}

// --- orbit camera ----------------------------------------------------------------------------

constexpr float kEps = std::numeric_limits<float>::epsilon();

TEST(QCoreCamera, SphericalRadiusOfTheRestingCameraIsOneZeroZero) {
    // The starting values differ from all expected results, so an output left unwritten is
    // noticed.
    float radius = -1, polar = -1, azimuth = -1;
    QCore::sphericalRadius(&radius, &polar, &azimuth, Vec3(0, 0, kEps), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(radius, 1);
    EXPECT_FLOAT_EQ(polar, 0);
    EXPECT_FLOAT_EQ(azimuth, 0);
}

TEST(QCoreCamera, SphericalRadiusMirrorsTheAzimuthForNegativeX) {
    float radius = 0, polar = 0, azimuth = 0;
    QCore::sphericalRadius(&radius, &polar, &azimuth, Vec3(-1, 1, 0), Vec3(0, 0, 0));
    // The distance is given in units of the float epsilon, 2^-23, so it is multiplied by 8388608.
    EXPECT_FLOAT_EQ(radius, std::sqrt(2.0f) * 8388608.0f);
    EXPECT_FLOAT_EQ(polar, engine::kPi / 2);
    // The angle for y alone is pi / 4. A negative x turns it into pi - pi / 4.
    EXPECT_FLOAT_EQ(azimuth, engine::kPi * 3 / 4);
}

TEST(QCoreCamera, NotANumberArgumentsGiveTheRestingCamera) {
    engine::Node* node = engine::Node::create();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QCore::setNodeCamera(node, nan, nan, nan);
    const engine::Mat4& m = node->getAdditionalTransform();
    for (int i = 0; i < 16; ++i) {
        // In a 4 x 4 matrix every fifth element is on the diagonal, so this describes the identity
        // with a tiny shift along z in element 14.
        const float expected = (i % 5 == 0) ? 1.0f : (i == 14 ? -kEps : 0.0f);
        EXPECT_NEAR(m.m[i], expected, 1e-6f) << i;
    }
}

TEST(QCoreCamera, SideViewTurnsTheNodeAboutItsAnchor) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(20, 10));
    node->setAnchorPoint(Vec2(0.5f, 0));
    QCore::setNodeCamera(node, 1, 90, 0); // the eye on the +x axis
    // The anchor lies at (0.5 * 20, 0) = (10, 0). Seen from the side, the point's offset of -5
    // along x turns into depth -5, x falls onto the anchor's 10, and y is unchanged.
    const Vec3 p = node->getAdditionalTransform().transformPoint(Vec3(5, 7, 0));
    EXPECT_NEAR(p.x, 10, 1e-4f);
    EXPECT_NEAR(p.y, 7, 1e-4f);
    EXPECT_NEAR(p.z, -5, 1e-4f);
}

// --- labels ----------------------------------------------------------------------------------

struct FitRow {
    const char* name;
    int characters; // 10 points wide each at font size 20; 24 points a line
    engine::Size box;
    float scale;
    engine::Size dimensions;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from QCoreTest.
class QCoreLabelFitTest : public QCoreTest, public ::testing::WithParamInterface<FitRow> {};

TEST_P(QCoreLabelFitTest, FitsTheTextToTheBox) {
    const FitRow& row = GetParam();
    engine::Label* label = engine::Label::createWithSystemFont("", "Helvetica", 20);
    QCore::setLabelString(label, std::string(static_cast<size_t>(row.characters), 'x'), row.box);
    EXPECT_FLOAT_EQ(label->getScaleX(), row.scale);
    EXPECT_FLOAT_EQ(label->getScaleY(), row.scale);
    EXPECT_EQ(label->getDimensions(), row.dimensions);
}

// Dimensions of {0, 0} mean that the label got no layout box and was only scaled: 10 characters
// are 100 wide, so a width of 90 gives 0.9, while 5 characters are 50 wide and stay at 1.
INSTANTIATE_TEST_SUITE_P(Texts, QCoreLabelFitTest,
                         ::testing::Values(
                             // 400 wide in a 100 x 24 box: laid out in the box, at half the size.
                             FitRow{"LongTextShrinksIntoTheBox", 40, {100, 24}, 0.5f, {100, 24}},
                             // Twice the box height: the box doubles and the scale is 48 / (3 x 24).
                             FitRow{"TallBoxGrowsTheLayout", 40, {100, 48}, 48.0f / 72.0f, {200, 96}},
                             FitRow{"SlightlyTooWideScalesDown", 10, {90, 24}, 0.9f, {0, 0}},
                             FitRow{"NarrowTextNeverScalesUp", 5, {300, 24}, 1.0f, {0, 0}}),
                         [](const ::testing::TestParamInfo<FitRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QCoreTest, LabelFittingWithoutALabelOnlyLogs) {
    engine::LogCapture log;
    QCore::setLabelString(nullptr, "text");
    QCore::setLabelKey(nullptr, "text");
    // One line for each of the two calls, and neither goes on to use the null label.
    EXPECT_EQ(log.count("the label is nullptr!! check it!!!!"), 2u);
}

// --- debug printing --------------------------------------------------------------------------

TEST(QCorePrint, BinaryPrintsGoToStandardOutput) {
    ::testing::internal::CaptureStdout();
    QCore::printBinary_32(0x80000005u);
    // With one number the 16 bits are printed from the top in groups of that size, one group a
    // line. With two numbers only the bits from the first down to the second are printed: bits 7
    // to 4 of 0x00A0 are 1010.
    QCore::printBinary_16(0xF00F, 4);
    QCore::printBinary_16(0x00A0, 7, 4);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "10000000000000000000000000000101\n1111\n0000\n0000\n1111\n1010\n");
}

// --- random slices ---------------------------------------------------------------------------

TEST(QCoreRandom, IntegerSliceOneOfFourOfAHundredIsTwentyFiveToFifty) {
    engine::seedRandom(7);
    // Each starts at the opposite end of the range, so the first draw replaces both.
    int lowest = 100, highest = 0;
    for (int i = 0; i < 500; ++i) {
        // Slices count from 0 and are 100 / 4 = 25 wide, so slice 1 starts at 25. Its upper end,
        // 50, can be drawn as well. The fixed seed makes the 500 draws repeatable.
        const int v = QCore::getRandomIntFromSlice(0, 100, 4, 1);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, 25);
    EXPECT_EQ(highest, 50);
}

TEST(QCoreRandom, AnEmptyIntegerSliceAnswersItsStartAndDrawsNothing) {
    engine::seedRandom(11);
    EXPECT_EQ(QCore::getRandomIntFromSlice(0, 3, 4, 1), 0); // width 3 / 4 = 0
    // If the call had drawn a number, the shared engine would be one output ahead of this fresh
    // one.
    std::mt19937 reference(11);
    EXPECT_EQ(engine::RandomEngine::shared().next(), reference());
}

TEST(QCoreRandom, FloatSliceScalesOneEngineOutputIntoTheSlice) {
    engine::seedRandom(3);
    std::mt19937 reference(3);
    // Dividing a 32-bit output by 2^32 gives a value from 0 up to but not including 1. Slice 2 of
    // 10 to 18 is 2 wide and starts at 10 + 2 * 2 = 14.
    const double u = static_cast<double>(reference()) / 4294967296.0;
    EXPECT_FLOAT_EQ(QCore::getRandomFloatFromSlice(10, 18, 4, 2), static_cast<float>(14 + 2 * u));
}

} // namespace
