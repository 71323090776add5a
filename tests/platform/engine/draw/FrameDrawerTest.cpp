// The drawing back end: recorded frames replayed with OpenGL ES 2, checked pixel by pixel
// against what the scene's numbers say (never against pictures the back end made).
#include <cmath>
#include <fstream>
#include <sstream>

#include "support/DrawFixture.h"

using namespace engine;
using drawtest::DrawTest;
using drawtest::kHeight;
using drawtest::kWidth;
using drawtest::near;

namespace {

// What a pixel shows where nothing was drawn; the tests below compare the uncovered parts of the
// view with it.
const Color4B kBlack(0, 0, 0, 255);

// A node whose custom command reports one triangle strip covering a rectangle: a plain 30 x 10
// one, or a 40 x 10 one with a picture twice across (u from 0 to 2).
class StripNode : public Node {
public:
    static StripNode* create() { return createWithInit<StripNode>(); }
    // The node keeps its own reference to the texture, given back in the destructor, so the caller
    // may hand over an autoreleased one.
    static StripNode* twiceAcross(Texture2D* texture) {
        auto* node = createWithInit<StripNode>();
        node->_texture = texture;
        texture->retain();
        return node;
    }
    ~StripNode() override {
        if (_texture) _texture->release();
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        // The function is stored in the command and draws when the renderer runs it, not here. It
        // holds plain pointers to the node and the renderer, so both must still exist then; the
        // transform is copied.
        _command.func = [this, renderer, transform] {
            const float width = _texture ? 40 : 30;
            V3F_C4B_T2F strip[4];
            for (int i = 0; i < 4; ++i) {
                // For i from 0 to 3 the corners are (0, 0), (width, 0), (0, 10), (width, 10). This
                // zigzag order lets a strip cover the rectangle with two triangles; going round
                // the edge instead would leave part of it open.
                strip[i].vertices = Vec3(float(i % 2) * width, float(i / 2) * 10, 0);
                strip[i].colors = _texture ? Color4B(255, 255, 255, 255) : Color4B(20, 200, 120, 255);
                // u is 0 on the left and 2 on the right, so the picture's width is passed twice
                // and the wrap mode decides what the right half shows.
                strip[i].texCoords = Tex2F(float(i % 2) * 2, float(i / 2));
            }
            const char* program = _texture ? GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP
                                           : GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP;
            renderer->recordDraw(PrimitiveType::TRIANGLE_STRIP, strip, 4, transform, _texture,
                                 GLProgramState::getOrCreateWithGLProgramName(program),
                                 _texture ? BlendFunc::ALPHA_PREMULTIPLIED
                                          : BlendFunc::ALPHA_NON_PREMULTIPLIED);
        };
        renderer->addCommand(&_command);
    }

private:
    Texture2D* _texture = nullptr;
    // A member and not a local, because the renderer is given its address and uses it after draw
    // has returned.
    CustomCommand _command;
};

// The design point a window pixel's centre shows.
Vec2 centreOf(int x, int y) {
    // Pixel rows count down from the top while design y counts up from the bottom, so y is
    // flipped. Row 0 gives kHeight - 0.5, the last row 0.5.
    return Vec2(float(x) + 0.5f, float(kHeight - y) - 0.5f);
}

} // namespace

TEST_F(DrawTest, AColourLayerFillsItsRectangleExactly) {
    const Color4B colour(200, 40, 90, 255);
    auto* layer = LayerColor::create(colour, 40, 20);
    layer->setPosition(30, 50);
    scene->addChild(layer);
    const Image::Pixels& frame = drawOneFrame();
    // The size is checked with ASSERT because the loops below read pixels up to these bounds.
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 p = centreOf(x, y);
            // Centres lie on halves and the layer's edges on whole numbers, so no centre falls on
            // an edge. Columns 30 (centre 30.5) to 69 (centre 69.5) are inside, exactly 40 of
            // them.
            const bool inside = p.x > 30 && p.x < 70 && p.y > 50 && p.y < 70;
            const Color4B expected = inside ? colour : kBlack;
            // Wrong pixels are all counted but only the first five are described, which keeps a
            // wholly wrong frame from flooding the output.
            if (!near(pixel(x, y), expected, 0, true) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y
                              << "): " << near(pixel(x, y), expected, 0, true).message();
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(DrawTest, ATexturedSpriteShowsItsPictureMovedScaledTurnedAndFaded) {
    // A 16 x 16 picture of four quadrants, at (80, 160), three times its size, turned 30
    // degrees clockwise, at opacity 200.
    const Color4B quadrants[4] = {Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                                  Color4B(255, 255, 255, 255)};
    auto* sprite = Sprite::createWithTexture(drawtest::quadrantTexture(16, quadrants));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(80, 160);
    sprite->setScale(3);
    sprite->setRotation(30);
    sprite->setOpacity(200);
    scene->addChild(sprite);
    drawOneFrame();

    const float angle = 30.0f * 3.14159265f / 180.0f;
    int checked = 0, wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Back into the picture: undo the move, the clockwise turn and the scale.
            const Vec2 d = centreOf(x, y) - Vec2(80, 160);
            // For example, a pixel 12 to the right of the sprite's centre gives lx = 12 * 0.866 /
            // 3 + 8 = 11.5 and ly = 12 * 0.5 / 3 + 8 = 10. Adding 8 moves the origin from the
            // picture's centre to its lower left corner.
            const float lx = (d.x * std::cos(angle) - d.y * std::sin(angle)) / 3 + 8;
            const float ly = (d.x * std::sin(angle) + d.y * std::cos(angle)) / 3 + 8;
            // Pixels within a texel of an edge or a quadrant boundary blend neighbours.
            auto nearLine = [](float v) {
                return std::fabs(v) < 1 || std::fabs(v - 8) < 1 || std::fabs(v - 16) < 1;
            };
            // The lines run on beyond the picture, so some background pixels are skipped as well;
            // the count of checked pixels after the loops guards against skipping too much.
            if (nearLine(lx) || nearLine(ly)) continue;
            Color4B expected = kBlack;
            if (lx > 0 && lx < 16 && ly > 0 && ly < 16) {
                // The colours are listed top left, top right, bottom left, bottom right. Because
                // ly grows upwards, ly above 8 picks the first pair. The point (11.5, 10) gives
                // index 0 + 1, the green quadrant.
                const Color4B& q = quadrants[(ly > 8 ? 0 : 2) + (lx < 8 ? 0 : 1)];
                // Over a black background, opacity 200 leaves 200 / 255 of each channel, so 255
                // becomes 200. The alpha expected in the frame stays 255.
                expected = Color4B(uint8_t(q.r * 200 / 255), uint8_t(q.g * 200 / 255),
                                   uint8_t(q.b * 200 / 255), 255);
            }
            ++checked;
            if (!near(pixel(x, y), expected, 3) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") at picture (" << lx << ", " << ly
                              << "): " << near(pixel(x, y), expected, 3).message();
        }
    // Without this the test could pass by comparing hardly any pixels.
    EXPECT_GT(checked, kWidth * kHeight / 2);
    EXPECT_EQ(wrong, 0);
}

TEST_F(DrawTest, BlendsGiveWhatTheirFactorsSay) {
    struct Row {
        const char* name;
        BlendFunc blend;
        Color4B source;      // as the layer records it
        Color3B destination; // an opaque layer below
    } rows[] = {
        {"additive: half red onto blue", BlendFunc::ADDITIVE, Color4B(255, 0, 0, 128), Color3B(0, 0, 255)},
        {"additive: saturates", BlendFunc::ADDITIVE, Color4B(200, 150, 100, 255), Color3B(100, 150, 200)},
        {"additive: faint onto grey", BlendFunc::ADDITIVE, Color4B(40, 80, 120, 64), Color3B(90, 90, 90)},
        {"premultiplied: half over a colour", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(100, 50, 0, 128),
         Color3B(0, 100, 200)},
        {"premultiplied: opaque replaces", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(10, 20, 30, 255),
         Color3B(200, 200, 200)},
        {"premultiplied: transparent keeps", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(0, 0, 0, 0),
         Color3B(50, 60, 70)},
        {"premultiplied: additive light (alpha 0)", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(60, 30, 10, 0),
         Color3B(50, 60, 70)},
    };
    // Works out the blend factors on the CPU from the row's own BlendFunc, so the expected colour
    // does not depend on the back end. A factor missing from the switch fails the test instead of
    // passing as zero.
    auto factor = [](uint32_t f, float sourceAlpha) {
        switch (f) {
        case gl::ONE:
            return 1.0f;
        case gl::ZERO:
            return 0.0f;
        case gl::SRC_ALPHA:
            return sourceAlpha;
        case gl::ONE_MINUS_SRC_ALPHA:
            return 1 - sourceAlpha;
        default:
            ADD_FAILURE() << "no factor " << f;
            return 0.0f;
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        auto* below = LayerColor::create(Color4B(row.destination, 255), kWidth, kHeight);
        // With blending off the lower layer replaces what is there, so the destination colour that
        // enters the sum is exactly the row's.
        below->setBlendFunc(BlendFunc::DISABLE);
        scene->addChild(below);
        auto* above = LayerColor::create(row.source, 40, 40);
        above->setPosition(60, 140);
        above->setBlendFunc(row.blend);
        scene->addChild(above);
        drawOneFrame();

        const float sa = row.source.a / 255.0f;
        const float sf = factor(row.blend.src, sa), df = factor(row.blend.dst, sa);
        auto mix = [&](uint8_t s, uint8_t d) {
            // Source times its factor plus destination times its factor, capped at 1 as the frame
            // buffer does. With ONE and ONE_MINUS_SRC_ALPHA, (100, 50, 0, 128) over (0, 100, 200)
            // gives green 50 + 100 * 127 / 255 = 99.8, rounded to 100, and blue 200 * 127 / 255 =
            // 99.6, also 100.
            const float v = std::min(1.0f, s / 255.0f * sf + d / 255.0f * df);
            return static_cast<uint8_t>(std::lround(v * 255));
        };
        // The destination's alpha is passed as 255 because the lower layer is opaque.
        const Color4B expected(mix(row.source.r, row.destination.r), mix(row.source.g, row.destination.g),
                               mix(row.source.b, row.destination.b), mix(row.source.a, 255));
        // The upper layer covers 60 to 100 by 140 to 180, so the first point sees the blend and
        // the second the lower layer alone. One step of tolerance allows for rounding in the frame
        // buffer.
        EXPECT_TRUE(near(at(80, 160), expected, 1, true));
        EXPECT_TRUE(near(at(10, 10), Color4B(row.destination, 255), 0, true));
    }
}

TEST_F(DrawTest, AClippingNodeShowsItsContentOnlyWhereItsStencilLets) {
    // The stencil: a 40 x 40 picture at (60, 160) whose left half is transparent and whose
    // right half is opaque; the content: a green layer over the whole view.
    struct Row {
        // With threshold 1 the stencil's whole quad counts, its transparent pixels too; with 0.5
        // pixels of alpha 0 drop out and the opaque half is left. Inverting swaps the three
        // answers in both cases.
        const char* name;
        bool inverted;
        float alphaThreshold;
        bool inTransparentHalf, inOpaqueHalf, outside; // where the content shows
    } rows[] = {
        {"every stencil pixel clips", false, 1, true, true, false},
        {"inverted: only outside the stencil", true, 1, false, false, true},
        {"alpha threshold: only the opaque half", false, 0.5f, false, true, false},
        {"inverted with a threshold: all but the opaque half", true, 0.5f, true, false, true},
    };
    const Color4B green(0, 255, 0, 255);
    // In the order top left, top right, bottom left, bottom right, so both left quadrants are
    // transparent and the picture splits into two upright halves.
    const Color4B halves[4] = {Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 0),
                               Color4B(255, 255, 255, 255)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        auto* stencil = Sprite::createWithTexture(drawtest::quadrantTexture(40, halves));
        stencil->setPosition(60, 160);
        auto* clip = ClippingNode::create(stencil);
        clip->setInverted(row.inverted);
        clip->setAlphaThreshold(row.alphaThreshold);
        clip->addChild(LayerColor::create(green, kWidth, kHeight));
        scene->addChild(clip);
        drawOneFrame();

        // The stencil covers 40 to 80 by 140 to 180. x 50 lies in its transparent half and x 70 in
        // its opaque half; (60, 190) is 10 above its top edge, which catches a stencil drawn too
        // large or displaced.
        EXPECT_TRUE(near(at(50, 160), row.inTransparentHalf ? green : kBlack, 0)) << "transparent half";
        EXPECT_TRUE(near(at(70, 160), row.inOpaqueHalf ? green : kBlack, 0)) << "opaque half";
        EXPECT_TRUE(near(at(10, 10), row.outside ? green : kBlack, 0)) << "outside";
        EXPECT_TRUE(near(at(60, 190), row.outside ? green : kBlack, 0)) << "just above";
    }
}

TEST_F(DrawTest, NestedClipsShowOnlyWhereBothLetThrough) {
    auto* outer = ClippingNode::create(LayerColor::create(Color4B::WHITE, 60, 60)); // (0..60, 0..60)
    auto* inner = ClippingNode::create(LayerColor::create(Color4B::WHITE, 60, 60));
    // Moving the stencil leaves the content in place. The red layer covers the whole view, so what
    // limits it is the two clips; they share the square from 30 to 60, where (45, 45) lies.
    inner->getStencil()->setPosition(30, 30); // (30..90, 30..90)
    inner->addChild(LayerColor::create(Color4B(255, 0, 0, 255), kWidth, kHeight));
    outer->addChild(inner);
    scene->addChild(outer);
    drawOneFrame();
    EXPECT_TRUE(near(at(45, 45), Color4B(255, 0, 0, 255), 0)) << "in both";
    EXPECT_TRUE(near(at(15, 15), kBlack, 0)) << "in the outer only";
    EXPECT_TRUE(near(at(75, 75), kBlack, 0)) << "in the inner only";
}

TEST_F(DrawTest, ALabelsGlyphsFallInsideItsFixedMetricBox) {
    // Latin and Chinese, each character in a cell 12 wide (half the size) and 28.8 high.
    auto* label = Label::createWithSystemFont("Ag中文", "Helvetica", 24);
    label->setPosition(80, 160);
    scene->addChild(label);
    drawOneFrame();

    const Rect text = label->getTextRect();
    // The anchor point is the fraction of the content that lies left of and below the position, so
    // taking it off gives the label's lower left corner. The text rectangle is relative to that
    // corner and is shifted by it to give view coordinates.
    const Vec2 origin =
        label->getPosition() - Vec2(label->getAnchorPoint().x * label->getContentSize().width,
                                    label->getAnchorPoint().y * label->getContentSize().height);
    const Rect box(origin.x + text.getMinX(), origin.y + text.getMinY(), text.size.width, text.size.height);
    ASSERT_NEAR(box.size.width, 4 * 12, 1e-3);
    ASSERT_NEAR(box.size.height, 28.8, 1e-3);

    int outsideLit = 0;
    int litPerCell[4] = {};
    // Start values that the first lit pixel replaces. If no pixel is lit, the difference below is
    // hugely negative and the height check fails.
    float lowest = 1e9f, highest = -1e9f;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color4B c = pixel(x, y);
            // The background is exactly black, so even a faint edge pixel of a glyph counts as lit
            // and has to be inside the box.
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            const Vec2 p = centreOf(x, y);
            if (!box.containsPoint(p)) {
                ++outsideLit;
                continue;
            }
            // A pixel's distance from the box's left edge, divided by the cell width of 12, gives
            // its character: 30 falls in cell 2. The cap at 3 keeps a point on the right edge,
            // where the division gives 4, inside the array.
            ++litPerCell[std::min(3, int((p.x - box.getMinX()) / 12))];
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
    EXPECT_EQ(outsideLit, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(litPerCell[i], 8) << "character " << i;
    // The glyphs are drawn at the cells' size, not as specks.
    EXPECT_GT(highest - lowest, box.size.height / 2);
}

TEST_F(DrawTest, ABitmapFontLabelDrawsFromItsSheet) {
    const std::string dir = ::testing::TempDir() + "draw-bmfont/";
    // The directory must exist before the two files are written, as opening a file for writing
    // does not create its directory.
    std::system(("mkdir -p '" + dir + "'").c_str());
    // A page of one colour; 'A' is its left 8 x 12 pixels.
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 50;
        rgba[i + 1] = 200;
        rgba[i + 2] = 250;
        rgba[i + 3] = 255;
    }
    std::vector<uint8_t> png;
    ASSERT_TRUE(Image::encodePNG(rgba.data(), 16, 16, png));
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png, dir + "digits.png"));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the label reads the file. The page is named without a directory, and the picture was written
    // next to this file.
    std::ofstream(dir + "digits.fnt")
        << "info face=\"Digits\" size=16\n"
           "common lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1\n"
           "page id=0 file=\"digits.png\"\n"
           "chars count=1\n"
           "char id=65 x=0 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=8 "
           "page=0 chnl=15\n";
    auto* label = Label::createWithBMFont(dir + "digits.fnt", "AA");
    ASSERT_NE(label, nullptr);
    label->setPosition(80, 160);
    scene->addChild(label);
    drawOneFrame();

    const Rect text = label->getTextRect();
    const Vec2 origin =
        label->getPosition() - Vec2(label->getAnchorPoint().x * label->getContentSize().width,
                                    label->getAnchorPoint().y * label->getContentSize().height);
    const Rect box(origin.x + text.getMinX(), origin.y + text.getMinY(), text.size.width, text.size.height);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color4B c = pixel(x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            if (!box.containsPoint(centreOf(x, y))) {
                ++outside;
                continue;
            }
            ++inside;
        }
    EXPECT_EQ(outside, 0);
    // Two full glyphs would light 2 * 8 * 12 = 192 pixels; asking for more than 120 leaves room
    // for edges but not for a missing glyph.
    EXPECT_GT(inside, 2 * 6 * 10); // two glyphs of about 8 x 12
    // The middle of the first cell shows the sheet's colour.
    EXPECT_TRUE(near(at(box.getMinX() + 4, box.getMidY()), Color4B(50, 200, 250, 255), 2));
}

TEST_F(DrawTest, CustomCommandsDrawWhatTheyReport) {
    auto* strip = StripNode::create();
    strip->setPosition(20, 30);
    scene->addChild(strip);
    drawOneFrame();
    // The strip covers 20 to 50 by 30 to 40. The first point is its middle; the others lie 5 above
    // its top and 5 past its right edge, so a wrong size or transform shows up.
    EXPECT_TRUE(near(at(35, 35), Color4B(20, 200, 120, 255), 0));
    EXPECT_TRUE(near(at(35, 45), kBlack, 0));
    EXPECT_TRUE(near(at(55, 35), kBlack, 0));
}

namespace {
// Reads a shader from the source tree, so the tests compile the file itself and not a copy. If it
// cannot be opened, the expectation fails with the file's name and an empty string is returned.
std::string contentShader(const char* name) {
    std::ifstream file(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::stringstream source;
    source << file.rdbuf();
    return source.str();
}
} // namespace

TEST_F(DrawTest, TheBlurSpritesProgramDrawsWithItsUniformsAndTextures) {
    // The game's own fragment shader, with the engine's vertex shader, as the blur sprite
    // builds it: no blur, and the tint shows where the mask is opaque.
    LogCapture log;
    GLProgram* program = GLProgram::createWithByteArrays(shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                         contentShader("shader_light.fsh"));
    ASSERT_NE(program, nullptr);
    GLProgramState* state = GLProgramState::create(program);
    const Color4B base(200, 100, 50, 255), tint(0, 0, 255, 255);
    // The mask's left half is transparent and its right half opaque, so one frame shows both
    // results side by side.
    const Color4B maskHalves[4] = {Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 0),
                                   Color4B(255, 255, 255, 255)};
    auto* sprite = Sprite::createWithTexture(drawtest::solidTexture(40, 40, base));
    state->setUniformVec2("resolution", Vec2(40, 40));
    state->setUniformTexture("u_texture1", drawtest::quadrantTexture(40, maskHalves));
    state->setUniformTexture("u_texture2", drawtest::solidTexture(40, 40, tint));
    state->setUniformFloat("blurRadius", 0);
    state->setUniformFloat("sampleNum", 7);
    sprite->setGLProgramState(state);
    sprite->setPosition(80, 160);
    scene->addChild(sprite);
    drawOneFrame();

    // A program that fails to compile is drawn in plain vertex colour, so this check tells a
    // broken shader from a wrong uniform or texture.
    EXPECT_FALSE(log.contains("does not compile"));
    // The sprite covers 60 to 100 across and the mask changes at x 80, so 70 lies under its
    // transparent half and 90 under its opaque one.
    EXPECT_TRUE(near(at(70, 160), base, 2)) << "no mask: the sprite";
    EXPECT_TRUE(near(at(90, 160), tint, 2)) << "opaque mask: the tint";
}

TEST_F(DrawTest, TheLasersProgramsDrawTheBeamWithItsTrailAndFadeAboveItsTop) {
    // Both of the laser's own shaders: the beam's picture plus the trail (times the noise, here
    // full), faded out over the 40 units above maxPosY; world y reaches the fragment shader
    // through the model-view matrix.
    LogCapture log;
    GLProgram* program =
        GLProgram::createWithByteArrays(contentShader("shader_laser.vsh"), contentShader("shader_laser.fsh"));
    ASSERT_NE(program, nullptr);
    GLProgramState* state = GLProgramState::create(program);
    state->setUniformTexture("u_texture1", drawtest::solidTexture(8, 8, Color4B(100, 100, 100, 255)));
    state->setUniformTexture("u_texture2", drawtest::solidTexture(8, 8, Color4B(255, 255, 255, 255)));
    state->setUniformFloat("time", 0);
    state->setUniformFloat("maxPosY", 160);
    auto* beam = Sprite::createWithTexture(drawtest::solidTexture(40, 40, Color4B(100, 50, 20, 255)));
    beam->setGLProgramState(state);
    beam->setPosition(80, 160); // 140 to 180 high
    scene->addChild(beam);
    drawOneFrame();

    EXPECT_FALSE(log.contains("does not compile")) << ::testing::PrintToString(log.lines());
    // The trail at full noise is added to the beam: 100 + 100, 50 + 100 and 20 + 100 give (200,
    // 150, 120). y 150 is below maxPosY, so nothing is faded.
    EXPECT_TRUE(near(at(80, 150), Color4B(200, 150, 120, 255), 2))
        << "below the top: the whole beam" << ::testing::PrintToString(log.lines());
    // At 179.5, (160 - 179.5) / 40 + 1 = 0.5125 of it is left.
    EXPECT_TRUE(near(at(80, 179), Color4B(103, 77, 62, 255), 3)) << "near the end of the fade";
}

TEST_F(DrawTest, NothingIsDrawnUntilAskedFor) {
    // The drawer is stopped before the step, so the step runs without it. The frame count is
    // compared with its value just before, whatever that was.
    drawer->stop();
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10));
    const uint64_t before = drawer->getFramesDrawn();
    director->step(1.0f / 60.0f);
    EXPECT_EQ(drawer->getFramesDrawn(), before);
    EXPECT_FALSE(director->getRenderer()->isRecordingText());
    // The step still recorded commands, so the unchanged count means that drawing was left out and
    // not that there was nothing to draw.
    ASSERT_FALSE(director->getRenderer()->getRecordedCommands().empty());
}

TEST_F(DrawTest, TexturesAreSampledWithTheFiltersAndWrapsTheFrameRecorded) {
    // A picture of two texels, black then white, over 40 pixels twice: 10 pixels a texel. The
    // grey at a pixel follows from u at its centre, 2 (column + 0.5) / 40, and the texel
    // centres at u 0.25 and 0.75 (and, repeated, 1.25 and 1.75).
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    auto* picture = new Texture2D();
    picture->initWithData(rgba.data(), rgba.size(), 2, 1, true);
    picture->autorelease();
    auto* strip = StripNode::twiceAcross(picture);
    strip->setPosition(40, 100);
    scene->addChild(strip);

    // Columns count from the strip's left edge at x 40, so column 10 is read at x 50. One grey
    // value is enough because the picture is black and white.
    struct Sample {
        int column;
        int grey;
    };
    struct Row {
        const char* name;
        uint32_t filter, wrap;
        std::vector<Sample> samples;
    } rows[] = {
        // Nearest: whole texels; clamped, everything right of u 1 is the white edge texel.
        {"nearest, clamped", gl::NEAREST, gl::CLAMP_TO_EDGE, {{5, 0}, {10, 255}, {25, 255}, {35, 255}}},
        {"nearest, repeated", gl::NEAREST, gl::REPEAT, {{5, 0}, {15, 255}, {25, 0}, {35, 255}}},
        // Linear: column 10 is at texel position 2 u - 0.5 = 0.55, 55 % of the way to white;
        // column 1 (at -0.35) is black clamped, 35 % of the wrapped-round white repeated.
        {"linear, clamped", gl::LINEAR, gl::CLAMP_TO_EDGE, {{1, 0}, {10, 140}, {25, 255}}},
        {"linear, repeated", gl::LINEAR, gl::REPEAT, {{1, 89}, {10, 140}, {25, 13}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Texture2D::TexParams params;
        // Both filters are set alike, so the result does not depend on whether the picture counts
        // as enlarged or reduced.
        params.minFilter = params.magFilter = row.filter;
        params.wrapS = params.wrapT = row.wrap;
        // Set before the frame is drawn, because the recorded commands carry the sampling settings
        // of that moment.
        picture->setTexParameters(params);
        drawOneFrame();
        // Column 25 repeated has u = 2 * 25.5 / 40 = 1.275. Nearest wraps this to 0.275, in the
        // black texel. Linear is at texel position 2 * 1.275 - 0.5 = 2.05, 5 % of the way from the
        // repeated black to white, which gives 13.
        for (const Sample& s : row.samples)
            EXPECT_TRUE(near(at(float(40 + s.column), 105), Color4B(s.grey, s.grey, s.grey, 255), 4))
                << "column " << s.column;
    }
    EXPECT_TRUE(near(at(30, 105), kBlack, 0)) << "nothing left of the strip";

    // The frame holds how the picture was sampled when it was drawn, not how it is set later.
    picture->setAliasTexParameters();
    // Replays the last recorded commands without a new step, so the later change to the texture
    // must not show. Column 10 tells the two apart: linear gives 140, nearest would give 255.
    drawer->drawFrame(director->getRenderer()->getRecordedCommands());
    EXPECT_TRUE(near(at(50, 105), Color4B(140, 140, 140, 255), 4)) << "still linear";
}
