// Nine-slice sprites and progress timers: the rectangles and partial shapes they record.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::expectTex;
using enginetest::makeTexture;
using enginetest::RenderTest;

namespace {

// A 30 × 30 picture alone in a 30 × 30 texture.
SpriteFrame* squareFrame() {
    // The picture fills its texture, so texture coordinates run from 0 to 1 across it and an inset
    // of 10 falls at 10 / 30 = 1/3.
    return SpriteFrame::createWithTexture(makeTexture(30, 30), Rect(0, 0, 30, 30));
}

// One expected slice, given by two opposite corners. Node y grows upwards and texture v downwards,
// so y0 is the bottom edge while v0 is the top one.
struct Slice {
    float x0, y0, x1, y1; // node space
    float u0, v0, u1, v1; // texture: left, top, right, bottom
};

// Compares quads with slices in order, by two corners each. Sizes are checked first because the
// loop indexes quads by slice number; on a mismatch ASSERT leaves this helper only, and the
// calling test goes on.
void expectSlices(const std::vector<V3F_C4B_T2F_Quad>& quads, const std::vector<Slice>& slices) {
    ASSERT_EQ(quads.size(), slices.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        SCOPED_TRACE("slice " + std::to_string(i));
        const Slice& s = slices[i];
        expectPoint(quads[i].bl.vertices, s.x0, s.y0);
        expectPoint(quads[i].tr.vertices, s.x1, s.y1);
        expectTex(quads[i].bl.texCoords, s.u0, s.v1);
        expectTex(quads[i].tr.texCoords, s.u1, s.v0);
    }
}

} // namespace

// Corners keep their size and the middle takes up the rest: of a width of 100 the insets use 10 +
// 10 and leave 80, of a height of 50 they leave 30. The texture cuts stay at 1/3 and 2/3 whatever
// the preferred size.
TEST_F(RenderTest, NineSliceStretchesEdgesAndCentreToThePreferredSize) {
    auto* nine = Scale9Sprite::createWithSpriteFrame(squareFrame());
    nine->setInsetLeft(10);
    nine->setInsetRight(10);
    nine->setInsetTop(10);
    nine->setInsetBottom(10);
    nine->setPreferredSize(Size(100, 50));
    nine->setAnchorPoint(Vec2::ZERO);
    nine->setPosition(20, 30);
    scene->addChild(nine);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    const float a = 1 / 3.f, b = 2 / 3.f;
    // Rows from the bottom (the picture's last third), each left to right; moved by (20, 30).
    expectSlices(commands[0].quads, {
                                        {20, 30, 30, 40, 0, b, a, 1},
                                        {30, 30, 110, 40, a, b, b, 1},
                                        {110, 30, 120, 40, b, b, 1, 1},
                                        {20, 40, 30, 70, 0, a, a, b},
                                        {30, 40, 110, 70, a, a, b, b},
                                        {110, 40, 120, 70, b, a, 1, b},
                                        {20, 70, 30, 80, 0, 0, a, a},
                                        {30, 70, 110, 80, a, 0, b, a},
                                        {110, 70, 120, 80, b, 0, 1, a},
                                    });
    EXPECT_EQ(stats().drawCalls, 1u);
    EXPECT_EQ(stats().vertices, 36u);
}

// Checks target edges for missing, uneven and oversized borders. Without insets each border is a
// third of the picture, so a width of 60 splits at 10 and 50. A width of 10 cannot hold two
// borders of 10: each shrinks to 5 and the centre column has no width.
TEST_F(RenderTest, NineSliceInsetsCases) {
    struct Row {
        const char* name;
        // Left inset, top inset, then the centre's size. In a picture of 30 by 30, Rect(5, 5, 20,
        // 10) leaves 5 on the right and 30 - 5 - 10 = 15 at the bottom.
        Rect capInsets; // given whole; zero: none
        Size preferred;
        float cols[4], rows[4]; // target column and row edges
    } rows[] = {
        {"no insets: the centre third", Rect::ZERO, Size(60, 90), {0, 10, 50, 60}, {0, 10, 80, 90}},
        {"insets given as a rectangle, top 5 bottom 15",
         Rect(5, 5, 20, 10),
         Size(40, 40),
         {0, 5, 35, 40},
         {0, 15, 35, 40}},
        {"narrower than both borders: they shrink", Rect::ZERO, Size(10, 30), {0, 5, 5, 10}, {0, 10, 20, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* nine = Scale9Sprite::createWithSpriteFrame(squareFrame(), row.capInsets);
        nine->setPreferredSize(row.preferred);
        const auto& quads = nine->getQuads();
        ASSERT_EQ(quads.size(), 9u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(quads[c].bl.vertices.x, row.cols[c], 1e-4f);
            EXPECT_NEAR(quads[c].br.vertices.x, row.cols[c + 1], 1e-4f);
        }
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(quads[3 * r].bl.vertices.y, row.rows[r], 1e-4f);
            EXPECT_NEAR(quads[3 * r].tl.vertices.y, row.rows[r + 1], 1e-4f);
        }
    }
}

// Setting the preferred size also replaces the content size set before it. The picture's own size
// is kept apart, and it becomes the preferred size only when none was set.
TEST_F(RenderTest, NineSlicePreferredSizeIsTheContentSize) {
    auto* nine = Scale9Sprite::create();
    nine->setContentSize(Size(10, 10));
    nine->setPreferredSize(Size(200, 80));
    EXPECT_EQ(nine->getContentSize(), Size(200, 80));
    nine->setSpriteFrame(squareFrame()); // a frame keeps a size already set
    EXPECT_EQ(nine->getPreferredSize(), Size(200, 80));
    EXPECT_EQ(nine->getOriginalSize(), Size(30, 30));
    auto* fresh = Scale9Sprite::create();
    EXPECT_TRUE(fresh->getQuads().empty()); // no frame: nothing to draw
    fresh->setSpriteFrame(squareFrame());
    EXPECT_EQ(fresh->getPreferredSize(), Size(30, 30));
}

// Picture corners must map to different corners of a turned region. The region spans 4 to 34
// across and 8 to 38 down; dividing by the sheet's 64 gives the expected coordinates. The first
// and last slices hold the two opposite corners of the picture.
TEST_F(RenderTest, NineSliceOfARotatedFrameSamplesTheTurnedRegion) {
    // 30 × 30 shown, stored turned in a 64 × 64 sheet at (4, 8).
    auto* frameObject = SpriteFrame::createWithTexture(makeTexture(64, 64), Rect(4, 8, 30, 30), true,
                                                       Vec2::ZERO, Size(30, 30));
    auto* nine = Scale9Sprite::createWithSpriteFrame(frameObject);
    const auto& quads = nine->getQuads();
    // The bottom-left slice's bottom-left corner is the picture's point (0, 30 from the top),
    // which lies at the region's top-left texel.
    expectTex(quads[0].bl.texCoords, 4 / 64.f, 8 / 64.f);
    // The top-right slice's top-right corner is the picture's (30, 0): the region's bottom-right.
    expectTex(quads[8].tr.texCoords, 34 / 64.f, 38 / 64.f);
}

namespace {

// A 100 × 20 bar picture at the origin of a 200 × 40 texture.
ProgressTimer* barTimer(float percentage) {
    auto* sprite = Sprite::createWithTexture(makeTexture(200, 40), Rect(0, 0, 100, 20));
    auto* timer = ProgressTimer::create(sprite);
    timer->setType(ProgressTimer::Type::BAR);
    // The midpoint is where the bar grows from, here the left edge. The rate says which axes
    // follow the percentage: with (1, 0) the width does and the height stays whole.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(percentage);
    timer->setAnchorPoint(Vec2::ZERO);
    return timer;
}

} // namespace

// Corners and texture coordinates are cut by the same share, so the picture is cropped, not
// squeezed. Half of 100 from x = 10 ends at 60, and the whole height of 20 from y = 10 ends at 30.
TEST_F(RenderTest, BarProgressAtHalfRecordsTheLeftHalfOfTheQuad) {
    auto* timer = barTimer(50);
    timer->setPosition(10, 10);
    scene->addChild(timer);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    const RecordedCommand& c = commands[0];
    EXPECT_EQ(c.type, RecordedCommand::Type::TRIANGLES);
    ASSERT_EQ(c.vertices.size(), 4u);
    expectPoint(c.vertices[0].vertices, 10, 10);  // bottom-left
    expectPoint(c.vertices[3].vertices, 60, 30);  // top-right: half of 100 wide
    expectTex(c.vertices[3].texCoords, 0.25f, 0); // half of the 100 of 200 texels
    EXPECT_EQ(c.indices, (std::vector<uint16_t>{0, 1, 2, 3, 2, 1}));
}

// A centred midpoint spreads the growth to both sides, so 50 covers 0.25 to 0.75, while a midpoint
// of 0 puts it all on one side. Reversing mirrors the span: 0 to 0.25 becomes 0.75 to 1.
TEST_F(RenderTest, BarProgressCases) {
    struct Row {
        const char* name;
        float percentage;
        Vec2 midpoint, rate;
        bool reverse;
        float x0, x1, y0, y1; // shown part of the unit square
    } rows[] = {
        {"from the left, a quarter", 25, Vec2(0, 0.5f), Vec2(1, 0), false, 0, 0.25f, 0, 1},
        {"full", 100, Vec2(0, 0.5f), Vec2(1, 0), false, 0, 1, 0, 1},
        {"from the centre", 50, Vec2(0.5f, 0.5f), Vec2(1, 0), false, 0.25f, 0.75f, 0, 1},
        {"upwards", 30, Vec2(0.5f, 0), Vec2(0, 1), false, 0, 1, 0, 0.3f},
        {"reversed: from the right", 25, Vec2(0, 0.5f), Vec2(1, 0), true, 0.75f, 1, 0, 1},
        {"both axes", 50, Vec2(0.5f, 0.5f), Vec2(1, 1), false, 0.25f, 0.75f, 0.25f, 0.75f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* timer = barTimer(row.percentage);
        timer->setMidpoint(row.midpoint);
        timer->setBarChangeRate(row.rate);
        timer->setReverseDirection(row.reverse);
        const auto& points = timer->getAlphaPoints();
        ASSERT_EQ(points.size(), 4u);
        EXPECT_NEAR(points[0].x, row.x0, 1e-5f);
        EXPECT_NEAR(points[3].x, row.x1, 1e-5f);
        EXPECT_NEAR(points[0].y, row.y0, 1e-5f);
        EXPECT_NEAR(points[3].y, row.y1, 1e-5f);
    }
}

// The shape is a triangle fan around the midpoint, ending on the unit square's outline. A quarter
// starts at the top centre, passes corner (1, 1) and stops at (1, 0.5). At 12.5 the sweep ends
// exactly in that corner, which must appear once, not as both corner and end. A full sweep repeats
// its start to close the fan.
TEST_F(RenderTest, RadialProgressSweepsClockwiseFromTheTop) {
    struct Row {
        const char* name;
        float percentage;
        bool reverse;
        std::vector<Vec2> fan; // midpoint, start, corners passed, end
    } rows[] = {
        {"nothing at 0", 0, false, {}},
        {"a quarter", 25, false, {Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(1, 1), Vec2(1, 0.5f)}},
        {"an eighth ends in the corner", 12.5f, false, {Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(1, 1)}},
        {"a half", 50, false, {Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0.5f, 0)}},
        {"full",
         100,
         false,
         {Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), Vec2(0.5f, 1)}},
        {"a quarter counterclockwise",
         25,
         true,
         {Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(0, 1), Vec2(0, 0.5f)}},
    };
    auto* sprite = Sprite::createWithTexture(makeTexture(40, 40));
    auto* timer = ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        timer->setPercentage(row.percentage);
        timer->setReverseDirection(row.reverse);
        const auto& points = timer->getAlphaPoints();
        ASSERT_EQ(points.size(), row.fan.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, row.fan[i].x, 1e-5f) << "point " << i;
            EXPECT_NEAR(points[i].y, row.fan[i].y, 1e-5f) << "point " << i;
        }
    }
    // The last row left the timer reversed at 25, so both values are set again. A half has five
    // fan points, which make 5 - 2 = 3 triangles of three indices.
    timer->setPercentage(50);
    timer->setReverseDirection(false);
    scene->addChild(timer);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].indices.size(), 9u); // three triangles of the fan
}

// Settings made on the timer must show on the inner sprite too. The expected opacity uses integer
// division: 200 * 128 = 25600, and 25600 / 255 gives 100.
TEST_F(RenderTest, ProgressTimerHandsFramesAndOpacityToItsSprite) {
    auto* sprite = Sprite::createWithTexture(makeTexture(40, 40));
    auto* timer = ProgressTimer::create(sprite);
    auto* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(timer);
    timer->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(sprite->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(timer->getDisplayedOpacity(), 200 * 128 / 255);
    timer->setCascadeOpacityEnabled(true);
    EXPECT_TRUE(sprite->isCascadeOpacityEnabled());

    auto* other = SpriteFrame::createWithTexture(makeTexture(16, 8), Rect(0, 0, 16, 8));
    timer->setSpriteFrame(other);
    EXPECT_EQ(sprite->getSpriteFrame(), other);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    EXPECT_EQ(timer->getContentSize(), Size(40, 40)); // the bar keeps the size it was laid out at

    // A timer may have no sprite: it still keeps its own cascade flag, and even at 100 it records
    // no command.
    auto* empty = ProgressTimer::create(nullptr);
    empty->setSpriteFrame(other); // no inner sprite: ignored
    empty->setCascadeOpacityEnabled(true);
    EXPECT_EQ(empty->getSprite(), nullptr);
    EXPECT_TRUE(empty->isCascadeOpacityEnabled());
    empty->setPercentage(100);
    scene->addChild(empty);
    EXPECT_TRUE(frame().empty());
}

// Values beyond 0 to 100 move to the nearer end. A timer at 0 records no draw command, even while
// it is in the scene.
TEST_F(RenderTest, ProgressTimerPercentageIsClamped) {
    auto* timer = barTimer(150);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    scene->addChild(timer);
    EXPECT_TRUE(frame().empty());
}
