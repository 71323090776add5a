/*
 * Builds strips from control points and a stroke picture and checks the path, vertices, texture
 * coordinates, shader values and recorded draw that come out. Most tests start with the fixture's
 * spline(), which hands points, a segment count and the 16 by 64 beam.png to
 * TexturedSpline::create, then change one property and look at the geometry again. getBuildCount()
 * tells a rebuild from a kept strip, so tests read it before the change and compare differences.
 * The pictures, and the laser program where a test wants it, have to be put in place before the
 * strip is created. The last fixture repeats the check with the built game content instead of
 * generated files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/TexturedSpline.h"
#include "support/BattleTest.h"
#include "support/BuiltContentTest.h"

using engine::Vec2;

namespace {

// Both mains are empty because the tests look at which uniforms the program declares and which
// values are set on them, not at shaded pixels.
const char* const kLaserVertex = "uniform mat4 CC_MVPMatrix;\nuniform float time;\nvoid main() {}\n";
const char* const kLaserFragment = "uniform sampler2D u_texture1;\nuniform sampler2D u_texture2;\n"
                                   "uniform float time;\nuniform float maxPosY;\nvoid main() {}\n";

// Supplies the stroke picture and point sets whose results can be worked out by hand. With
// beam.png at scale 1 the strip reaches 64 / 2 = 32 to each side of its path, and a repeated
// texture starts anew every 16 along it.
class TexturedSplineTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The beam is 16 wide (one stroke width) and 64 high (the strip's thickness).
        put("beam.png", png(16, 64, engine::Color4B(255, 255, 255, 255)));
    }
    // Call this before creating a strip: one created without these files falls back to the plain
    // position, texture and colour program and gets no laser uniforms.
    void putLaserProgram() {
        put("shader_laser.vsh", kLaserVertex);
        put("shader_laser.fsh", kLaserFragment);
        put("LA_EnergyTrail1.png", png(8, 8, engine::Color4B(255, 0, 0, 255)));
        put("LA_Noise.png", png(8, 8, engine::Color4B(0, 0, 255, 255)));
    }
    // Evenly spaced points along x, `spacing` apart.
    static std::vector<Vec2> straight(int count, float spacing) {
        // The path is (count - 1) * spacing long, not count * spacing: straight(4, 16) ends at x =
        // 48.
        std::vector<Vec2> points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(spacing * static_cast<float>(i), 0);
        return points;
    }
    // Four points, the fewest create accepts. No two are equal and no three lie on a line, so the
    // interpolation types give different paths.
    static std::vector<Vec2> curve() { return {{0, 0}, {30, 80}, {-20, 160}, {10, 240}}; }
    // Returns null when create refuses the input, so callers assert on the result before using it.
    // Linear is the default because its path points can be checked by simple arithmetic.
    static TexturedSpline* spline(const std::vector<Vec2>& points, unsigned int segments,
                                  TexturedSpline::InterpolationType type = TexturedSpline::Linear) {
        return TexturedSpline::create(points, segments, "beam.png", type);
    }
    // Every coordinate a number.
    static void expectFinite(TexturedSpline* strip) {
        // Guards the divisions by a length: a direction between equal points, or a u over a zero
        // stroke width, would turn into NaN or infinity. Such values would otherwise reach the
        // vertex data unnoticed.
        for (const Vec2& v : strip->getVertices())
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        for (const engine::Tex2F& t : strip->getTexCoords())
            EXPECT_TRUE(std::isfinite(t.u) && std::isfinite(t.v));
    }
};

// One picture height and whether create should accept it; the width stays 16 in each row.
struct PictureRow {
    const char* name;
    int height;
    bool initialises;
};

TEST_F(TexturedSplineTest, ThePicturesHeightMustBeAPowerOfTwo) {
    // 96 is a multiple of 32 and still refused, since it has the factor 3. 1 is accepted because
    // it is 2 to the power of 0.
    const PictureRow rows[] = {
        {"Height100", 100, false}, {"Height96", 96, false}, {"Height64", 64, true},
        {"Height128", 128, true},  {"Height1", 1, true},
    };
    for (const PictureRow& row : rows) {
        // Each row has a file name of its own, so a texture cached under one name cannot stand in
        // for another height.
        const std::string file = std::string(row.name) + ".png";
        put(file, png(16, row.height, engine::Color4B(255, 255, 255, 255)));
        EXPECT_EQ(TexturedSpline::create(curve(), 30, file, TexturedSpline::BSpline) != nullptr,
                  row.initialises)
            << row.name;
    }
    EXPECT_EQ(TexturedSpline::create(curve(), 30, "no_such_picture.png", TexturedSpline::BSpline), nullptr);
    // The cast selects the overload that takes a texture instead of a file name.
    EXPECT_EQ(TexturedSpline::create(curve(), 30, static_cast<engine::Texture2D*>(nullptr),
                                     TexturedSpline::BSpline),
              nullptr);
}

// The limit belongs to create. An existing strip can later be given as few as two points through
// changePath.
TEST_F(TexturedSplineTest, AtLeastFourControlPointsAreNeeded) {
    EXPECT_EQ(spline(straight(3, 10), 30), nullptr);
    EXPECT_NE(spline(straight(4, 10), 30), nullptr);
}

// A number of control points and segments, with the path size they should lead to.
struct PathRow {
    const char* name;
    int points;
    unsigned int segments;
    size_t pathPoints;
};

TEST_F(TexturedSplineTest, ThePathHasSegmentsPointsPerControlSegmentPlusTheLast) {
    // The size is (points - 1) * segments + 1: 3 * 30 + 1 = 91 and 4 * 10 + 1 = 41. Zero segments
    // are treated as one, which gives 3 * 1 + 1 = 4, just the control points.
    const PathRow rows[] = {
        {"FourByThirty", 4, 30, 91},
        {"FiveByTen", 5, 10, 41},
        {"NoSegmentsCountAsOne", 4, 0, 4},
    };
    for (const PathRow& row : rows) {
        TexturedSpline* strip = spline(straight(row.points, 10), row.segments, TexturedSpline::BSpline);
        ASSERT_NE(strip, nullptr) << row.name;
        EXPECT_EQ(strip->getPath().size(), row.pathPoints) << row.name;
        // Each path point yields a left and a right vertex, and each vertex has its own texture
        // coordinate, so the three arrays have to stay in step.
        EXPECT_EQ(strip->getVertices().size(), 2 * row.pathPoints) << row.name;
        EXPECT_EQ(strip->getTexCoords().size(), 2 * row.pathPoints) << row.name;
        // The getter returns the number as it was passed in, so the last row reads 0 here although
        // the path was built with one segment.
        EXPECT_EQ(strip->getSegments(), row.segments) << row.name;
    }
}

TEST_F(TexturedSplineTest, TheCurvesRunFromTheSecondPointToTheThird) {
    const Vec2 p0(0, 0), p1(6, 0), p2(12, 6), p3(30, 30);
    using S = TexturedSpline;
    // A quarter of the way from p1 to p2: x = 6 + 0.25 * 6 = 7.5 and y = 0 + 0.25 * 6 = 1.5. The
    // outer points p0 and p3 have no influence on the linear type.
    EXPECT_EQ(S::GetInterpolation(S::Linear, 0.25f, p0, p1, p2, p3), Vec2(7.5f, 1.5f));
    // Catmull-Rom passes through its points.
    const Vec2 start = S::GetInterpolation(S::CatmullRom, 0, p0, p1, p2, p3);
    const Vec2 end = S::GetInterpolation(S::CatmullRom, 1, p0, p1, p2, p3);
    EXPECT_FLOAT_EQ(start.x, 6);
    EXPECT_FLOAT_EQ(start.y, 0);
    EXPECT_FLOAT_EQ(end.x, 12);
    EXPECT_FLOAT_EQ(end.y, 6);
    // An unknown type is Catmull-Rom.
    EXPECT_EQ(S::GetInterpolation(static_cast<S::InterpolationType>(7), 0.5f, p0, p1, p2, p3),
              S::GetInterpolation(S::CatmullRom, 0.5f, p0, p1, p2, p3));
    // The B-spline starts at (p0 + 4 p1 + p2) / 6 and only nears its points.
    const Vec2 smooth = S::GetInterpolation(S::BSpline, 0, p0, p1, p2, p3);
    // x = (0 + 4 * 6 + 12) / 6 = 6 and y = (0 + 4 * 0 + 6) / 6 = 1, so the curve starts one above
    // p1.
    EXPECT_NEAR(smooth.x, 6, 1e-5);
    EXPECT_NEAR(smooth.y, 1, 1e-5);

    TexturedSpline* strip = spline(curve(), 10, S::CatmullRom);
    ASSERT_NE(strip, nullptr);
    // With ten segments, control point n lies at path index 10 * n: the inner ones at 10 and 20,
    // the last at 30. The inner ones are computed and get a tolerance, while both ends must match
    // exactly.
    const std::vector<Vec2>& path = strip->getPath();
    EXPECT_EQ(path.front(), curve()[0]);
    EXPECT_NEAR(path[10].x, curve()[1].x, 1e-4);
    EXPECT_NEAR(path[10].y, curve()[1].y, 1e-4);
    EXPECT_NEAR(path[20].x, curve()[2].x, 1e-4);
    EXPECT_EQ(path.back(), curve()[3]);
}

TEST_F(TexturedSplineTest, TheStripIsTheStrokesHeightWideAroundThePath) {
    // Three stretches of 16 with two segments each give seven path points, 8 apart.
    TexturedSpline* strip = spline(straight(4, 16), 2);
    ASSERT_NE(strip, nullptr);
    const std::vector<Vec2>& vertices = strip->getVertices();
    const std::vector<Vec2>& path = strip->getPath();
    // Vertex 2k is the left side of path point k and 2k + 1 the right side, seen in the direction
    // of the path. The texture's v runs across the strip, 0 on the left and 1 on the right.
    for (size_t k = 0; k < path.size(); ++k) {
        // Along x the left side is up: half the 64-pixel stroke above, half below.
        EXPECT_FLOAT_EQ(vertices[2 * k].x, path[k].x) << k;
        EXPECT_FLOAT_EQ(vertices[2 * k].y, 32) << k;
        EXPECT_FLOAT_EQ(vertices[2 * k + 1].y, -32) << k;
        EXPECT_EQ(strip->getTexCoords()[2 * k].v, 0) << k;
        EXPECT_EQ(strip->getTexCoords()[2 * k + 1].v, 1) << k;
    }
    // The content size spans the strip itself: 3 * 16 = 48 along the path and the 64 of the stroke
    // across it.
    EXPECT_EQ(strip->getContentSize(), engine::Size(48, 64));
    EXPECT_EQ(strip->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// One path length, with repeating on or off, and the u expected at the end of the strip.
struct RepeatRow {
    const char* name;
    float spacing; // three segments of this length; the stroke is 16 wide
    bool repeated;
    float lastU;
};

TEST_F(TexturedSplineTest, URunsAlongTheStripOnceOrOncePerStrokeWidth) {
    // The path is 3 * spacing long and the repeats are that length over 16, rounded to a whole
    // number. 48 / 16 = 3, 21 / 16 = 1.31 becomes 1, and just over 56 / 16 = 3.5 becomes 4.
    // Without repeating, the picture is stretched once over the whole length.
    const RepeatRow rows[] = {
        {"ThreeWidthsRepeated", 16, true, 3},
        {"OneAndAThirdWidthsRepeated", 7, true, 1},
        {"ThreeWidthsOnce", 16, false, 1},
        {"ThreeAndAHalfWidthsRoundUp", 18.6667f, true, 4},
    };
    for (const RepeatRow& row : rows) {
        // Five points have four gaps, so each gap is three quarters of the spacing to keep the
        // total at three spacings. The fifth point is needed because a four-point strip would not
        // be rebuilt by the setter below.
        TexturedSpline* strip = spline(straight(5, row.spacing * 3 / 4), 3);
        ASSERT_NE(strip, nullptr) << row.name;
        strip->setIsTextureRepeated(row.repeated); // five points: rebuilt
        const std::vector<engine::Tex2F>& uv = strip->getTexCoords();
        EXPECT_EQ(uv.front().u, 0) << row.name;
        EXPECT_FLOAT_EQ(uv.back().u, row.lastU) << row.name;
        // Four gaps of three segments make 13 path points and 26 coordinates. Index 13 is the
        // right side of path point 6, the exact middle, so it carries half of the last u.
        EXPECT_FLOAT_EQ(uv[uv.size() / 2].u, row.lastU / 2) << row.name;
        // Comparing with the entry two places back stays on the same side of the strip and moves
        // one path point on.
        for (size_t i = 2; i < uv.size(); ++i)
            EXPECT_GE(uv[i].u, uv[i - 2].u) << row.name;
    }
}

TEST_F(TexturedSplineTest, TheSamePathTwiceBuildsTheStripOnce) {
    TexturedSpline* strip = spline(curve(), 30, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    // Creating the strip already builds it, so the later counts are taken relative to this one.
    const int built = strip->getBuildCount();
    std::vector<Vec2> moved = curve();
    moved[3].y += 20;
    strip->changePath(moved);
    strip->changePath(moved);
    EXPECT_EQ(strip->getBuildCount(), built + 1);
    EXPECT_EQ(strip->getControlPoints(), moved);
    // Only the path set last counts as the same one: going back to the first curve builds again.
    strip->changePath(curve());
    EXPECT_EQ(strip->getBuildCount(), built + 2);
    // More points is another path.
    moved.push_back(Vec2(0, 300));
    strip->changePath(moved);
    // Five control points now, so four stretches of 30 segments and the end point: 121.
    EXPECT_EQ(strip->getPath().size(), 4u * 30 + 1);
}

TEST_F(TexturedSplineTest, PathsOfFewerThanTwoPointsKeepTheStrip) {
    TexturedSpline* strip = spline(curve(), 10, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    // A copy and not a reference, since a rebuild in place would otherwise change both sides of
    // the comparison below.
    const std::vector<Vec2> vertices = strip->getVertices();
    const int built = strip->getBuildCount();
    // An empty path and a single point are both ignored: the control points, the vertices and the
    // build count stay as they were.
    strip->changePath({});
    strip->changePath({Vec2(5, 5)});
    EXPECT_EQ(strip->getVertices(), vertices);
    EXPECT_EQ(strip->getControlPoints(), curve());
    EXPECT_EQ(strip->getBuildCount(), built);
}

TEST_F(TexturedSplineTest, TwoPointsMakeAStraightStrip) {
    // One segment leaves just the two ends. Four put points at 0, 25, 50, 75 and 100, evenly
    // spaced although the strip's type is the B-spline, which would not reach its end points by
    // itself.
    for (unsigned int segments : {1u, 4u}) {
        TexturedSpline* strip = spline(curve(), segments, TexturedSpline::BSpline);
        ASSERT_NE(strip, nullptr);
        strip->changePath({Vec2(0, 0), Vec2(0, 100)});
        const std::vector<Vec2>& path = strip->getPath();
        ASSERT_EQ(path.size(), segments + 1) << segments;
        for (size_t k = 0; k < path.size(); ++k) {
            EXPECT_FLOAT_EQ(path[k].x, 0) << segments;
            EXPECT_FLOAT_EQ(path[k].y, 100.0f * static_cast<float>(k) / static_cast<float>(segments))
                << segments;
            // Upwards the left side is to the left.
            EXPECT_FLOAT_EQ(strip->getVertices()[2 * k].x, -32) << segments;
            EXPECT_FLOAT_EQ(strip->getVertices()[2 * k + 1].x, 32) << segments;
        }
        expectFinite(strip);
    }
}

TEST_F(TexturedSplineTest, EqualPointsGiveAFlatStripWithoutNumbersGoingBad) {
    // Checks the cases in which a length to divide by is zero: the whole path in one place, a
    // two-point path without length, and a single repeated point.
    TexturedSpline* strip = spline(curve(), 5, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    strip->changePath(std::vector<Vec2>(4, Vec2(7, 9)));
    expectFinite(strip);
    // Without a direction there is no sideways offset, so both sides fall onto the path point.
    // Without length u stays 0 throughout.
    for (const Vec2& v : strip->getVertices())
        EXPECT_EQ(v, Vec2(7, 9));
    for (const engine::Tex2F& t : strip->getTexCoords())
        EXPECT_EQ(t.u, 0);
    strip->changePath({Vec2(1, 1), Vec2(1, 1)});
    expectFinite(strip);
    // Two equal points in a longer path leave one point without a direction of its own.
    strip->changePath({Vec2(0, 0), Vec2(0, 0), Vec2(0, 50), Vec2(0, 100)});
    expectFinite(strip);
}

TEST_F(TexturedSplineTest, ARepeatedTextureIsSampledLinearlyRepeatingAlongTheStrip) {
    TexturedSpline* strip = spline(curve(), 10);
    ASSERT_NE(strip, nullptr);
    // Repeating is on from the start, as these parameters are in place without a call to
    // setIsTextureRepeated. S runs along the strip and has to wrap, while T runs across it and is
    // clamped so that opposite edges don't bleed into each other.
    const engine::Texture2D::TexParams& params = strip->getTexture()->getTexParameters();
    EXPECT_EQ(params.minFilter, engine::gl::LINEAR);
    EXPECT_EQ(params.magFilter, engine::gl::LINEAR);
    EXPECT_EQ(params.wrapS, engine::gl::REPEAT);
    EXPECT_EQ(params.wrapT, engine::gl::CLAMP_TO_EDGE);

    // Not repeated: a new texture keeps its own parameters.
    strip->setIsTextureRepeated(false);
    put("other.png", png(32, 32, engine::Color4B(0, 255, 0, 255)));
    engine::Texture2D* other = engine::TextureCache::getInstance()->addImage("other.png");
    ASSERT_NE(other, nullptr);
    // Sets nearest filtering, which differs from what a repeated strip would set, so the checks
    // below can tell whether setTexture touched the parameters.
    other->setAliasTexParameters();
    strip->setTexture(other);
    EXPECT_EQ(strip->getTexture(), other);
    EXPECT_EQ(other->getTexParameters().magFilter, engine::gl::NEAREST);
    EXPECT_EQ(other->getTexParameters().wrapS, engine::gl::CLAMP_TO_EDGE);
    // Turning repeating on applies the parameters to the texture currently in use, even on this
    // four-point strip. They are stored in the texture object, so whoever else draws with it sees
    // them too.
    strip->setIsTextureRepeated(true);
    EXPECT_EQ(other->getTexParameters().wrapS, engine::gl::REPEAT);
    EXPECT_EQ(other->getTexParameters().magFilter, engine::gl::LINEAR);
}

TEST_F(TexturedSplineTest, ANewTextureRebuildsAStripOfAtLeastFivePoints) {
    // 16 high against the beam's 64, so a rebuilt strip reaches 8 to each side instead of 32.
    put("thin.png", png(16, 16, engine::Color4B(0, 255, 0, 255)));
    engine::Texture2D* thin = engine::TextureCache::getInstance()->addImage("thin.png");
    ASSERT_NE(thin, nullptr);

    TexturedSpline* four = spline(straight(4, 10), 2);
    const int fourBuilt = four->getBuildCount();
    // With four points the texture is replaced but the geometry stays, still 32 to the left and
    // sized for the former stroke.
    four->setTexture(thin);
    EXPECT_EQ(four->getBuildCount(), fourBuilt);
    EXPECT_FLOAT_EQ(four->getVertices()[0].y, 32);

    TexturedSpline* five = spline(straight(5, 10), 2);
    const int fiveBuilt = five->getBuildCount();
    five->setTexture(thin);
    EXPECT_EQ(five->getBuildCount(), fiveBuilt + 1);
    EXPECT_FLOAT_EQ(five->getVertices()[0].y, 8);
    // The same texture again is kept alive through the swap.
    five->setTexture(thin);
    EXPECT_EQ(five->getTexture(), thin);
    EXPECT_EQ(five->getTexture()->getPixelsHigh(), 16);
}

TEST_F(TexturedSplineTest, AnotherStrokeScaleWidensTheStrip) {
    TexturedSpline* strip = spline(straight(4, 16), 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getStrokeScale(), 1.0f);
    const int built = strip->getBuildCount();
    // Setting the scale it already has must not cost a rebuild.
    strip->setStrokeScale(1.0f);
    EXPECT_EQ(strip->getBuildCount(), built);
    // A new scale does rebuild a strip of four points, unlike a new texture. Half of 64 * 0.5 is
    // 16 to each side.
    strip->setStrokeScale(0.5f);
    EXPECT_EQ(strip->getBuildCount(), built + 1);
    EXPECT_FLOAT_EQ(strip->getVertices()[0].y, 16);
    // Half the stroke width: the same path is six widths long.
    EXPECT_FLOAT_EQ(strip->getTexCoords().back().u, 6);
    // At scale 0 the stroke width is 0 as well, so the number of repeats can't simply be length
    // over width.
    strip->setStrokeScale(0);
    expectFinite(strip);
}

TEST_F(TexturedSplineTest, TheBlendFollowsTheTexturesPremultipliedAlpha) {
    for (bool premultiplied : {true, false}) {
        // Four bytes per pixel for a picture 16 wide and 32 high; the height is a power of two,
        // which create insists on.
        std::vector<uint8_t> rgba(16 * 32 * 4, 255);
        auto* texture = new engine::Texture2D();
        texture->initWithData(rgba.data(), rgba.size(), 16, 32, premultiplied);
        // Hands the reference from new to the autorelease pool, so the test has nothing to
        // release.
        texture->autorelease();
        TexturedSpline* strip = TexturedSpline::create(curve(), 4, texture, TexturedSpline::BSpline);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getBlendFunc(), premultiplied ? engine::BlendFunc::ALPHA_PREMULTIPLIED
                                                       : engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        EXPECT_EQ(strip->isOpacityModifyRGB(), premultiplied);
        EXPECT_EQ(strip->getInterpolationType(), TexturedSpline::BSpline);
        // The blend chosen from the texture is a starting value, which an explicit call replaces.
        strip->setBlendFunc(engine::BlendFunc::ADDITIVE);
        EXPECT_EQ(strip->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    }
}

TEST_F(TexturedSplineTest, TheLastPositionIsTheFirstPathPointBelowAHeight) {
    // Two segments per stretch put path points at y = 300, 250, 200, 150, 100, 50 and 0. Searching
    // from the start, the first one below 180 is 150; at 301 even the first point qualifies.
    TexturedSpline* strip = spline({{0, 300}, {0, 200}, {0, 100}, {0, 0}}, 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getLastPos(180), Vec2(0, 150));
    EXPECT_EQ(strip->getLastPos(301), Vec2(0, 300));
    EXPECT_EQ(strip->getLastPos(-5), Vec2(0, 0)); // none below: the last point
}

TEST_F(TexturedSplineTest, TheLaserProgramGetsItsPicturesTimeAndTop) {
    // Has to come before the strip is created, which is when the program and its two pictures are
    // picked up.
    putLaserProgram();
    TexturedSpline* strip = spline(curve(), 30, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    engine::GLProgramState* state = strip->getGLProgramState();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->getGLProgram(), nullptr);
    EXPECT_TRUE(state->getGLProgram()->hasUniform("maxPosY"));
    const engine::UniformValue* trail = state->getUniformValue("u_texture1");
    const engine::UniformValue* noise = state->getUniformValue("u_texture2");
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(trail->texture, engine::TextureCache::getInstance()->getTextureForKey("LA_EnergyTrail1.png"));
    EXPECT_EQ(noise->texture, engine::TextureCache::getInstance()->getTextureForKey("LA_Noise.png"));
    // The trail's sprite is put in the running scene with the same program state.
    engine::Sprite* trailSprite = nullptr;
    // The strip itself is not in the scene yet, so the sprite found here was added while the strip
    // was being created.
    for (engine::Node* child : scene->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) trailSprite = sprite;
    ASSERT_NE(trailSprite, nullptr);
    EXPECT_EQ(trailSprite->getGLProgramState(), state);
    EXPECT_EQ(trailSprite->getTexture(), trail->texture);

    // maxPosY is the y of the second argument, here 250.
    strip->setMaxAndMinPos(Vec2(0, -300), Vec2(40, 250));
    ASSERT_NE(state->getUniformValue("maxPosY"), nullptr);
    EXPECT_EQ(state->getUniformValue("maxPosY")->getFloat(), 250);

    // The strip's clock advances with the running scene, so it has to be added before the steps.
    // After three steps the clock reads 0.05 s and the uniform still holds 0.0333 s.
    scene->addChild(strip);
    for (int i = 0; i < 3; ++i) // the time handed over lags one frame behind
        engine::Director::getInstance()->step(1.0f / 60);
    ASSERT_NE(state->getUniformValue("time"), nullptr);
    EXPECT_NEAR(state->getUniformValue("time")->getFloat(), 2.0f / 60, 1e-5);
    EXPECT_NEAR(strip->getShaderTime(), 3.0f / 60, 1e-5);
}

TEST_F(TexturedSplineTest, WithoutTheLaserProgramTheSharedPlainOneIsLeftAlone) {
    TexturedSpline* strip = spline(curve(), 30, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    engine::GLProgramState* state = strip->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram()->getName(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    scene->addChild(strip);
    frame();
    strip->setMaxAndMinPos(Vec2::ZERO, Vec2(0, 100));
    // Null means that no value was set at all, which is stricter than zero. The plain program's
    // state is shared, so a value stored there would reach other nodes using it.
    EXPECT_EQ(state->getUniformValue("time"), nullptr);
    EXPECT_EQ(state->getUniformValue("maxPosY"), nullptr);
}

TEST_F(TexturedSplineTest, TheStripIsDrawnAsOneTriangleStrip) {
    putLaserProgram();
    TexturedSpline* strip = spline(curve(), 30, TexturedSpline::BSpline);
    ASSERT_NE(strip, nullptr);
    strip->setPosition(320, 640);
    scene->addChild(strip);
    const std::vector<engine::RecordedCommand>& commands = frame();
    // Points into the recorded commands, so it is used before the next call to frame().
    const engine::RecordedDraw* drawn = nullptr;
    size_t draws = 0;
    for (const engine::RecordedCommand& command : commands)
        for (const engine::RecordedDraw& draw : command.draws)
            if (draw.primitive == engine::PrimitiveType::TRIANGLE_STRIP &&
                draw.textureName.find("beam.png") != std::string::npos) {
                drawn = &draw;
                ++draws;
            }
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(draws, 1u);
    // 3 * 30 + 1 = 91 path points with two vertices each.
    EXPECT_EQ(drawn->vertices.size(), 182u);
    EXPECT_EQ(drawn->textureId, strip->getTexture()->getName());
    EXPECT_EQ(drawn->texParams.wrapS, engine::gl::REPEAT);
    EXPECT_EQ(drawn->blend, strip->getBlendFunc());
    EXPECT_EQ(drawn->uniforms.count("u_texture1"), 1u);
    EXPECT_FLOAT_EQ(drawn->vertices[1].texCoords.v, 1);
    // The strip's own draw call: the sprite of the trail makes the other.
    EXPECT_EQ(engine::Director::getInstance()->getRenderer()->getDrawnBatches(), 2u);

    // No vertices, nothing drawn.
    strip->setTexture(nullptr);
    // The count starts again, this time without looking at the texture name, since the strip no
    // longer has a texture.
    draws = 0;
    for (const engine::RecordedCommand& command : frame())
        for (const engine::RecordedDraw& draw : command.draws)
            if (draw.primitive == engine::PrimitiveType::TRIANGLE_STRIP) ++draws;
    EXPECT_EQ(draws, 0u);
}

// Runs on the built content, so nothing is put in place by hand. A shader or picture absent from
// the build shows up here.
class LaserContentTest : public apptest::BuiltContentTest {};

TEST_F(LaserContentTest, TheSampleLaserLoadsWithItsProgramAndPictures) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The trail's sprite goes into the running scene, so a scene is started and a frame run before
    // the strip is created.
    frame();
    TexturedSpline* beam = TexturedSpline::create({{0, -300}, {0, -100}, {0, 100}, {0, 300}}, 30,
                                                  "LA_bullet.png", TexturedSpline::BSpline);
    ASSERT_NE(beam, nullptr);
    engine::GLProgram* program = beam->getGLProgramState()->getGLProgram();
    for (const char* uniform : {"time", "maxPosY", "u_texture1", "u_texture2"})
        EXPECT_TRUE(program->hasUniform(uniform)) << uniform;
    EXPECT_NE(beam->getGLProgramState()->getUniformValue("u_texture1")->texture, nullptr);
    EXPECT_NE(beam->getGLProgramState()->getUniformValue("u_texture2")->texture, nullptr);
    EXPECT_EQ(beam->getPath().size(), 91u);
}

} // namespace
