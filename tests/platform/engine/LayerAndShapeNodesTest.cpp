// Colour and gradient layers, draw nodes and clipping nodes as the recorder sees them.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectPoint;
using enginetest::RenderTest;

namespace {
using Type = RecordedCommand::Type;

// Reduces the commands to their types in recorded order, so that a whole frame's structure can be
// compared in one assertion.
std::vector<Type> typesOf(const std::vector<RecordedCommand>& commands) {
    std::vector<Type> types;
    for (const RecordedCommand& c : commands)
        types.push_back(c.type);
    return types;
}
} // namespace

TEST_F(RenderTest, ColorLayerRecordsItsRectangleWithDisplayedColourAndOpacity) {
    auto* parent = Node::create();
    // Without cascading, the parent's opacity would stay with the parent and the layer would be
    // drawn with its own alpha of 255.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    auto* layer = LayerColor::create(Color4B(10, 20, 30, 255), 100, 50);
    layer->setPosition(10, 20);
    parent->addChild(layer);
    scene->addChild(parent);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    const RecordedCommand& c = commands[0];
    EXPECT_EQ(c.programName, GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP);
    // This blend function goes with colours that are not premultiplied, so opacity 128 changes
    // just the alpha below and leaves 10, 20, 30 as they are.
    EXPECT_EQ(c.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(c.textureId, 0u);
    // The vertices are recorded already moved to their place in the scene, as the program applies
    // no matrix: x from 10 to 10 + 100, y from 20 to 20 + 50. Their order is bottom-left,
    // bottom-right, top-left, top-right.
    expectPoint(c.vertices[0].vertices, 10, 20);
    expectPoint(c.vertices[1].vertices, 110, 20);
    expectPoint(c.vertices[2].vertices, 10, 70);
    expectPoint(c.vertices[3].vertices, 110, 70);
    for (const V3F_C4B_T2F& v : c.vertices)
        EXPECT_EQ(v.colors, Color4B(10, 20, 30, 128));
}

TEST_F(RenderTest, ColorLayerCreatedWithoutSizeCoversTheWindow) {
    auto* layer = LayerColor::create(Color4B(0, 0, 0, 150));
    EXPECT_EQ(layer->getContentSize(), director->getWinSize());
    // The alpha of the creation colour becomes the node's opacity.
    EXPECT_EQ(layer->getOpacity(), 150);
}

TEST_F(RenderTest, GradientCornersFollowTheVector) {
    // Corner colours in vertex order: bottom-left, bottom-right, top-left, top-right.
    const Color4B S(255, 0, 0, 255), E(0, 0, 255, 255);
    // The vector points from the start colour to the end colour. Compressed, the outermost corners
    // get the pure colours and, on the diagonal, the two between them get half of each. Not
    // compressed, the ramp is as long as the square's diagonal, so a side's distance covers just
    // its middle: the top corners have a start share of 0.5 + 0.5 / √2 = 0.85, or 217 of 255, and
    // the bottom ones 37.
    struct Row {
        const char* name;
        Vec2 vector;
        bool compressed;
        Color4B corners[4];
    } rows[] = {
        {"downwards: start on top", Vec2(0, -1), true, {E, E, S, S}},
        {"to the right", Vec2(1, 0), true, {S, E, S, E}},
        {"diagonal, compressed reaches both ends",
         Vec2(1, 1),
         true,
         {S, Color4B(127, 0, 127, 255), Color4B(127, 0, 127, 255), E}},
        {"downwards, not compressed",
         Vec2(0, -1),
         false,
         {Color4B(37, 0, 217, 255), Color4B(37, 0, 217, 255), Color4B(217, 0, 37, 255),
          Color4B(217, 0, 37, 255)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes the previous row's layer out, so that the frame holds the one command expected
        // below.
        scene->removeAllChildren();
        auto* layer = LayerGradient::create(S, E, row.vector);
        layer->setCompressedInterpolation(row.compressed);
        layer->setContentSize(Size(10, 10));
        scene->addChild(layer);
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            const Color4B& c = commands[0].vertices[i].colors;
            // One step of tolerance for rounding a blended channel to a byte. Alpha is compared
            // exactly, since both colours have 255.
            EXPECT_NEAR(c.r, row.corners[i].r, 1) << "corner " << i;
            EXPECT_NEAR(c.b, row.corners[i].b, 1) << "corner " << i;
            EXPECT_EQ(c.a, row.corners[i].a) << "corner " << i;
        }
    }
}

TEST_F(RenderTest, GradientStartIsTheNodeColourAndOpacitiesScaleWithTheNode) {
    auto* layer = LayerGradient::create(Color4B(255, 255, 255, 200), Color4B(0, 0, 0, 100));
    // The new start colour has no alpha of its own, so the 200 given at creation stays in force.
    layer->setStartColor(Color3B(0, 255, 0));
    EXPECT_EQ(layer->getColor(), Color3B(0, 255, 0));
    layer->setOpacity(127);
    layer->setContentSize(Size(10, 10));
    scene->addChild(layer);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    // Vertex 2 is the top-left corner: without a vector the gradient runs downwards, with the
    // start colour on top.
    EXPECT_EQ(commands[0].vertices[2].colors, Color4B(0, 255, 0, 99)); // 200 × 127 / 255, truncated
    // The end colour's alpha scales in the same way: 100 × 127 / 255 = 49.8, cut to 49.
    EXPECT_EQ(commands[0].vertices[0].colors, Color4B(0, 0, 0, 49));
}

TEST_F(RenderTest, DrawNodeShapesBecomeTrianglesAndOutlinesLines) {
    const Color4F red(1, 0, 0, 1);
    const Vec2 square[4] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    // Filled shapes count 3 vertices per triangle: a dot or segment is a quad of 2 triangles, each
    // of the 4 border sides adds another quad, and a circle of 8 corners needs 8 - 2 = 6
    // triangles. Outlines count 2 per line: 4 sides give 8, an open path of 4 points has 3 lines
    // and gives 6, and 10 segments with the spoke give 22.
    struct Row {
        const char* name;
        // The lambdas hold square and red by reference, which is sound because the rows do not
        // leave this test.
        std::function<void(DrawNode*)> draw;
        size_t triangleVertices, lineVertices;
    } rows[] = {
        {"dot", [&](DrawNode* d) { d->drawDot(Vec2(5, 5), 5, red); }, 6, 0},
        {"segment", [&](DrawNode* d) { d->drawSegment(Vec2(0, 0), Vec2(10, 0), 1, red); }, 6, 0},
        {"filled square", [&](DrawNode* d) { d->drawPolygon(square, 4, red, 0, red); }, 6, 0},
        {"filled square with border", [&](DrawNode* d) { d->drawPolygon(square, 4, red, 2, red); }, 6 + 4 * 6,
         0},
        {"solid circle of 8", [&](DrawNode* d) { d->drawSolidCircle(Vec2(0, 0), 5, 0, 8, red); }, 6 * 3, 0},
        {"line", [&](DrawNode* d) { d->drawLine(Vec2(0, 0), Vec2(5, 5), red); }, 0, 2},
        {"rectangle outline", [&](DrawNode* d) { d->drawRect(Vec2(0, 0), Vec2(5, 5), red); }, 0, 8},
        {"open polyline", [&](DrawNode* d) { d->drawPoly(square, 4, false, red); }, 0, 6},
        {"circle with spoke", [&](DrawNode* d) { d->drawCircle(Vec2(0, 0), 5, 0, 10, true, red); }, 0, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        // The argument is the line width, which the line commands below must carry.
        auto* node = DrawNode::create(3);
        row.draw(node);
        scene->addChild(node);
        const auto& commands = frame();
        // Summed over the whole frame, so the test does not depend on how many commands a shape is
        // split into.
        size_t triangles = 0, lines = 0;
        for (const RecordedCommand& c : commands) {
            if (c.type == Type::TRIANGLES) triangles += c.vertices.size();
            if (c.type == Type::LINES) {
                lines += c.vertices.size();
                EXPECT_FLOAT_EQ(c.lineWidth, 3);
            }
        }
        EXPECT_EQ(triangles, row.triangleVertices);
        EXPECT_EQ(lines, row.lineVertices);
    }
}

TEST_F(RenderTest, DrawNodeDotCoversItsRadiusAndClearEmptiesIt) {
    auto* node = DrawNode::create();
    node->setPosition(100, 100);
    // 51 / 255 = 0.2 reaches the shader as a uniform, while the vertex colours keep their full
    // alpha of 255.
    node->setOpacity(51);
    node->drawDot(Vec2(5, 5), 5, Color4F(0, 1, 0, 1));
    scene->addChild(node);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    // Centre 5 and radius 5 make a square from 0 to 10, moved by the node's position to 100 ..
    // 110.
    expectPoint(commands[0].vertices[0].vertices, 100, 100);
    expectPoint(commands[0].vertices[5].vertices, 110, 110);
    EXPECT_EQ(commands[0].vertices[0].colors, Color4B(0, 255, 0, 255));
    EXPECT_FLOAT_EQ(commands[0].uniforms.at("u_alpha").getFloat(), 0.2f);
    // Clearing empties the node without removing it from the scene, so the next frame has nothing
    // to record for it.
    node->clear();
    EXPECT_TRUE(frame().empty());
}

TEST_F(RenderTest, ClippingNodeFramesItsStencilAndContent) {
    auto* stencil = DrawNode::create();
    const Vec2 hole[4] = {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)};
    stencil->drawPolygon(hole, 4, Color4F(1, 1, 1, 1), 0, Color4F());
    auto* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setPosition(50, 0);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 150), 20, 20));
    scene->addChild(clip);
    // A sibling after the clip, there to show that clipping ends with its node.
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 5, 5));
    const auto& commands = frame();
    // The stencil is drawn between CLIP_BEGIN and CLIP_STENCIL_END, the content between that and
    // CLIP_END. In any other order the content would be drawn before its mask is complete.
    ASSERT_EQ(typesOf(commands), (std::vector<Type>{Type::CLIP_BEGIN, Type::TRIANGLES, Type::CLIP_STENCIL_END,
                                                    Type::TRIANGLES, Type::CLIP_END, Type::TRIANGLES}));
    EXPECT_TRUE(commands[0].inverted);
    // No threshold was set, so this is the default; a lower value brings in the alpha test, as a
    // later test shows.
    EXPECT_FLOAT_EQ(commands[0].alphaThreshold, 1);
    EXPECT_TRUE(commands[1].stencil);
    expectPoint(commands[1].vertices[0].vertices, 50, 0); // the stencil moves with the clipping node
    EXPECT_FALSE(commands[3].stencil);
    EXPECT_EQ(commands[3].clipDepth, 1);
    EXPECT_EQ(commands[5].clipDepth, 0);
    // The three clip commands do not count as draw calls, though they are recorded among the six.
    EXPECT_EQ(stats().drawCalls, 3u); // stencil, content, and the layer after the clip
}

TEST_F(RenderTest, ClippingNodeWithoutStencilShowsContentOnlyWhenInverted) {
    auto* clip = ClippingNode::create();
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 150), 20, 20));
    scene->addChild(clip);
    // Without a stencil nothing is marked: a normal clip lets no content through, and an inverted
    // one lets all of it through. Neither case records clip commands.
    EXPECT_TRUE(frame().empty());
    clip->setInverted(true);
    EXPECT_EQ(typesOf(frame()), (std::vector<Type>{Type::TRIANGLES}));
}

TEST_F(RenderTest, ClippingNodeAlphaThresholdDrawsTheStencilWithTheAlphaTest) {
    auto* stencil = LayerColor::create(Color4B(255, 255, 255, 255), 10, 10);
    auto* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 20, 20));
    scene->addChild(clip);
    const auto& commands = frame();
    // Begin, stencil, stencil end, content and end.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_FLOAT_EQ(commands[0].alphaThreshold, 0.05f);
    // The layer's usual colour program is replaced while it serves as the stencil, and the
    // threshold goes along as a uniform, so the same value stands on the clip command and on the
    // draw.
    EXPECT_EQ(commands[1].programName, GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV);
    EXPECT_FLOAT_EQ(commands[1].uniforms.at(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE).getFloat(), 0.05f);
}

TEST_F(RenderTest, ClippingNodeStencilEntersAndExitsWithIt) {
    auto* stencil = Node::create();
    stencil->retain(); // outlives the clipping node, which goes with its removal
    // The stencil is handed over as the mask and not added as a child, so the clipping node has to
    // pass entering and leaving the scene on to it.
    auto* clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    frame();
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    // Gives back the reference taken above, once the stencil has been looked at for the last time.
    stencil->release();
}
