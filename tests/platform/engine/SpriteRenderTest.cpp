// Sprites as the recorder sees them: world-space quads, displayed colours, frames that are
// rotated or trimmed in their sheet, flips and the blend that follows the texture.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::expectTex;
using enginetest::makeTexture;
using enginetest::RenderTest;

// Covers the path from the node tree to recorded quads. With the anchor in the middle, a 64 x 32
// sprite at scale 2 reaches 64 by 32 from its position, so (100, 100) gives corners (36, 68) and
// (164, 132).
TEST_F(RenderTest, ThreeSpritesRecordThreeQuadsWithWorldTransformsAndDisplayedColours) {
    Texture2D* texture = makeTexture(64, 32, true, "ships.png");
    auto* scaled = Sprite::createWithTexture(texture);
    scaled->setPosition(100, 100);
    scaled->setScale(2);
    scaled->setColor(Color3B(255, 0, 0));
    auto* turned = Sprite::createWithTexture(texture);
    turned->setPosition(200, 50);
    // A clockwise quarter turn maps (x, y) to (y, -x). The bottom left corner (-32, -16) becomes
    // (-16, 32) and lands at (184, 82), above the top right corner at (216, 18).
    turned->setRotation(90); // clockwise
    auto* parent = Node::create();
    parent->setPosition(300, 300);
    // Both cascades have to be switched on, or the child would keep its own white at full opacity.
    // Colour and opacity are set before the child joins, so they must also reach a child added
    // later.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    parent->setColor(Color3B(128, 128, 128));
    parent->setOpacity(128);
    auto* tinted = Sprite::createWithTexture(texture);
    parent->addChild(tinted);
    auto* hidden = Sprite::createWithTexture(texture);
    // Adds nothing to the recording, which is why three commands are expected from four sprites.
    hidden->setVisible(false);
    scene->addChild(scaled);
    scene->addChild(turned);
    scene->addChild(parent);
    scene->addChild(hidden);

    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 3u);
    struct Row {
        const char* name;
        Vec2 bl, tr;
        // For the tinted child, white under grey 128 gives 128, and premultiplying by opacity 128
        // gives 128 * 128 / 255, about 64. Hence (64, 64, 64, 128).
        Color4B color;
    } rows[] = {
        {"scaled by 2 about its centre", Vec2(36, 68), Vec2(164, 132), Color4B(255, 0, 0, 255)},
        {"turned a quarter clockwise", Vec2(184, 82), Vec2(216, 18), Color4B(255, 255, 255, 255)},
        {"tinted and faded by its parent, premultiplied", Vec2(268, 284), Vec2(332, 316),
         Color4B(64, 64, 64, 128)},
    };
    // Rows and commands are matched by index, so the table has to follow the order in which the
    // sprites were added to the scene.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].name);
        const RecordedCommand& c = commands[i];
        EXPECT_EQ(c.type, RecordedCommand::Type::QUADS);
        ASSERT_EQ(c.quads.size(), 1u);
        EXPECT_EQ(c.textureId, texture->getName());
        EXPECT_EQ(c.textureName, "ships.png");
        EXPECT_EQ(c.programName, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        EXPECT_EQ(c.blend, BlendFunc::ALPHA_PREMULTIPLIED);
        expectPoint(c.quads[0].bl.vertices, rows[i].bl.x, rows[i].bl.y);
        expectPoint(c.quads[0].tr.vertices, rows[i].tr.x, rows[i].tr.y);
        EXPECT_EQ(c.quads[0].tl.colors, rows[i].color);
    }
    EXPECT_EQ(stats().drawCalls, 1u); // one texture, one program, one blend: one batch
    // Three quads with four corners each; indices are not counted.
    EXPECT_EQ(stats().vertices, 12u);
}

TEST_F(RenderTest, FrameGeometryFollowsRotationTrimmingAndFlips) {
    // A 128 × 64 sheet; every frame shows 30 × 40 points from (10, 20).
    struct Row {
        const char* name;
        bool rotated;
        // Moves the trimmed picture away from the centre of the original, with y up. A flip
        // mirrors it along the flipped axis, so 3 acts as -3 when flipX is set.
        Vec2 offset;
        Size original;
        bool flipX, flipY;
        // The bottom left corner is half the space trimmed off plus the offset: (40 - 30) / 2 + 3
        // = 8 and (50 - 40) / 2 - 2 = 3. Flipped horizontally, x becomes 5 - 3 = 2. The top right
        // corner adds 30 x 40 in every row, rotated or not.
        Vec2 bl, tr; // node space
        // Texture v runs downwards, so an upright frame has its bottom at 60 / 64 and its top at
        // 20 / 64. A rotated one covers x 10 to 50 and y 20 to 50: the picture's upward direction
        // runs along u and its rightward direction along v. A vertical flip of a rotated frame
        // therefore swaps the u values, not the v values.
        Tex2F texBl, texBr, texTl, texTr;
    } rows[] = {
        {"untrimmed",
         false,
         Vec2(0, 0),
         Size(30, 40),
         false,
         false,
         Vec2(0, 0),
         Vec2(30, 40),
         {10 / 128.f, 60 / 64.f},
         {40 / 128.f, 60 / 64.f},
         {10 / 128.f, 20 / 64.f},
         {40 / 128.f, 20 / 64.f}},
        {"trimmed, offset right and down",
         false,
         Vec2(3, -2),
         Size(40, 50),
         false,
         false,
         Vec2(8, 3),
         Vec2(38, 43),
         {10 / 128.f, 60 / 64.f},
         {40 / 128.f, 60 / 64.f},
         {10 / 128.f, 20 / 64.f},
         {40 / 128.f, 20 / 64.f}},
        {"rotated: 40 × 30 texels",
         true,
         Vec2(0, 0),
         Size(30, 40),
         false,
         false,
         Vec2(0, 0),
         Vec2(30, 40),
         {10 / 128.f, 20 / 64.f},
         {10 / 128.f, 50 / 64.f},
         {50 / 128.f, 20 / 64.f},
         {50 / 128.f, 50 / 64.f}},
        {"rotated and trimmed",
         true,
         Vec2(3, -2),
         Size(40, 50),
         false,
         false,
         Vec2(8, 3),
         Vec2(38, 43),
         {10 / 128.f, 20 / 64.f},
         {10 / 128.f, 50 / 64.f},
         {50 / 128.f, 20 / 64.f},
         {50 / 128.f, 50 / 64.f}},
        {"trimmed, flipped horizontally: offset mirrored",
         false,
         Vec2(3, -2),
         Size(40, 50),
         true,
         false,
         Vec2(2, 3),
         Vec2(32, 43),
         {40 / 128.f, 60 / 64.f},
         {10 / 128.f, 60 / 64.f},
         {40 / 128.f, 20 / 64.f},
         {10 / 128.f, 20 / 64.f}},
        {"rotated, flipped vertically",
         true,
         Vec2(0, 0),
         Size(30, 40),
         false,
         true,
         Vec2(0, 0),
         Vec2(30, 40),
         {50 / 128.f, 20 / 64.f},
         {50 / 128.f, 50 / 64.f},
         {10 / 128.f, 20 / 64.f},
         {10 / 128.f, 50 / 64.f}},
    };
    Texture2D* sheet = makeTexture(128, 64);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rect is the same for all rows and keeps the upright 30 x 40 even when rotated;
        // swapping width and height for the texels is the sprite's job.
        auto* frameObject = SpriteFrame::createWithTexture(sheet, Rect(10, 20, 30, 40), row.rotated,
                                                           row.offset, row.original);
        auto* sprite = Sprite::createWithSpriteFrame(frameObject);
        ASSERT_NE(sprite, nullptr);
        // The flips are set after creation, so the quad read below has to reflect the change and
        // not the state at construction.
        sprite->setFlippedX(row.flipX);
        sprite->setFlippedY(row.flipY);
        // The content size is that of the untrimmed original, so layout and anchor do not depend
        // on how much the packer cut away.
        EXPECT_EQ(sprite->getContentSize(), row.original);
        const V3F_C4B_T2F_Quad& q = sprite->getQuad();
        expectPoint(q.bl.vertices, row.bl.x, row.bl.y);
        expectPoint(q.tr.vertices, row.tr.x, row.tr.y);
        expectTex(q.bl.texCoords, row.texBl.u, row.texBl.v);
        expectTex(q.br.texCoords, row.texBr.u, row.texBr.v);
        expectTex(q.tl.texCoords, row.texTl.u, row.texTl.v);
        expectTex(q.tr.texCoords, row.texTr.u, row.texTr.v);
    }
}

TEST_F(RenderTest, RotatedTrimmedFrameIsRecordedInWorldSpace) {
    auto* frameObject = SpriteFrame::createWithTexture(makeTexture(128, 64), Rect(10, 20, 30, 40), true,
                                                       Vec2(3, -2), Size(40, 50));
    auto* sprite = Sprite::createWithSpriteFrame(frameObject);
    // With the anchor at zero the position is added directly to the node-space corners: (100, 200)
    // + (8, 3) = (108, 203) and (100, 200) + (38, 43) = (138, 243).
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    expectPoint(commands[0].quads[0].bl.vertices, 108, 203);
    expectPoint(commands[0].quads[0].tr.vertices, 138, 243);
    // The picture's top left corner lies at the top right of the stored area, x 10 + 40 = 50 and y
    // 20, as in the rotated rows of the geometry test.
    expectTex(commands[0].quads[0].tl.texCoords, 50 / 128.f, 20 / 64.f);
}

TEST_F(RenderTest, TheBlendAndColourFollowTheTexturesAlpha) {
    struct Row {
        const char* name;
        bool premultiplied;
        BlendFunc blend;
        // With premultiplied alpha the opacity scales the colour as well, 255 * 102 / 255 = 102.
        // With straight alpha it goes into the alpha byte alone and the colour stays 255.
        Color4B color; // white at opacity 102
    } rows[] = {
        {"premultiplied alpha", true, BlendFunc::ALPHA_PREMULTIPLIED, Color4B(102, 102, 102, 102)},
        {"straight alpha", false, BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(255, 255, 255, 102)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the previous row's sprite; otherwise the second round would record two commands
        // and fail the size check.
        scene->removeAllChildren();
        auto* sprite = Sprite::createWithTexture(makeTexture(4, 4, row.premultiplied));
        sprite->setOpacity(102);
        scene->addChild(sprite);
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].blend, row.blend);
        EXPECT_EQ(commands[0].quads[0].bl.colors, row.color);
        // The sprite takes this flag from its texture. Blend and vertex colour have to agree with
        // it, or faded sprites would come out too bright or too dark.
        EXPECT_EQ(sprite->isOpacityModifyRGB(), row.premultiplied);
    }
}

// A sprite with no texture is a valid node of size zero. It may sit in the scene and must not
// leave an empty command behind.
TEST_F(RenderTest, SpriteWithoutTextureRecordsNothing) {
    auto* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    scene->addChild(sprite);
    EXPECT_TRUE(frame().empty());
}

TEST_F(RenderTest, SpriteFramesByName) {
    Texture2D* sheet = makeTexture(64, 64);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(0, 0, 16, 16)),
                                                    "a.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(sheet, Rect(16, 0, 8, 8)),
                                                    "b.png");
    auto* sprite = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setSpriteFrame("b.png");
    // Showing a frame by name also switches the texture rect, here to the 8 x 8 area right of the
    // first frame.
    EXPECT_EQ(sprite->getTextureRect(), Rect(16, 0, 8, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png")));

    LogCapture logs;
    sprite->setSpriteFrame("missing.png"); // keeps the frame it shows
    EXPECT_EQ(sprite->getTextureRect(), Rect(16, 0, 8, 8));
    EXPECT_TRUE(logs.contains("missing.png"));
    // An unknown name is treated differently at creation: there is no earlier frame to keep, so
    // the result is null and callers have to check it. The same goes for a picture that cannot be
    // found.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("no-such-picture.png"), nullptr);
}

TEST_F(RenderTest, SpriteTextureRectSetsContentAndQuad) {
    auto* sprite = Sprite::createWithTexture(makeTexture(100, 100), Rect(0, 0, 10, 10));
    // The third argument is the untrimmed size. The 20 x 10 area is centred in 40 x 30, so its
    // bottom left corner is at ((40 - 20) / 2, (30 - 10) / 2) = (10, 10). The quad's top right
    // corner reads texel (70, 50) of 100 x 100.
    sprite->setTextureRect(Rect(50, 50, 20, 10), false, Size(40, 30));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    expectPoint(sprite->getQuad().bl.vertices, 10, 10);
    expectTex(sprite->getQuad().tr.texCoords, 0.7f, 0.5f);
}
