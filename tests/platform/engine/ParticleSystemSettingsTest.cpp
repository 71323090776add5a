// The engine particle system as scene loaders and timelines set it: settings, texture and blend
// rules, the quad buffer and what it records.
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::expectTex;
using enginetest::makeTexture;
using enginetest::RenderTest;

namespace {

// Lets a test put particles in the buffer the way the simulation will.
class FilledParticles : public ParticleSystemQuad {
public:
    // Builds the subclass through its own init, so the particle buffer is there before fill writes
    // into it.
    static FilledParticles* create() { return createWithInit<FilledParticles>(); }
    // Sets just the remaining lives and the count; the other particle values stay as the buffer
    // has them. There is no bounds check, so count must not exceed the allocated particles, 150 by
    // default.
    void fill(int count) {
        for (int i = 0; i < count; ++i)
            _particleData.timeToLive[i] = 10; // alive through the frame
        // The first _particleCount entries are the live ones, so the count has to match the
        // entries filled above.
        _particleCount = count;
    }
};

} // namespace

TEST_F(RenderTest, ParticleSystemStartsWithTheDocumentedSettings) {
    auto* system = ParticleSystemQuad::create();
    EXPECT_EQ(system->getTotalParticles(), 150);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
    // The quad buffer is sized by capacity, not by live particles, of which there are none yet.
    EXPECT_EQ(system->getQuads().size(), 150u);
}

TEST_F(RenderTest, ParticleSettersStoreTheirValues) {
    auto* system = ParticleSystemQuad::create();
    // Radius mode is chosen first, yet gravity and speed are set and read back as well: the
    // setters store their values whatever the mode.
    system->setEmitterMode(ParticleSystem::Mode::RADIUS);
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    system->setPosVar(Vec2(3, 4));
    system->setGravity(Vec2(0, -10));
    system->setLife(2);
    system->setLifeVar(0.5f);
    system->setSpeed(100);
    system->setSpeedVar(20);
    system->setStartRadius(5);
    system->setEndRadiusVar(1);
    system->setRotatePerSecond(90);
    system->setStartColor(Color4F(1, 0.5f, 0, 1));
    system->setEndColorVar(Color4F(0.1f, 0.1f, 0.1f, 0));
    system->setDuration(ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(system->getPosVar(), Vec2(3, 4));
    EXPECT_EQ(system->getGravity(), Vec2(0, -10));
    EXPECT_FLOAT_EQ(system->getLife(), 2);
    EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(system->getSpeed(), 100);
    EXPECT_FLOAT_EQ(system->getSpeedVar(), 20);
    EXPECT_FLOAT_EQ(system->getStartRadius(), 5);
    EXPECT_FLOAT_EQ(system->getEndRadiusVar(), 1);
    EXPECT_FLOAT_EQ(system->getRotatePerSecond(), 90);
    EXPECT_EQ(system->getStartColor(), Color4F(1, 0.5f, 0, 1));
    EXPECT_EQ(system->getEndColorVar(), Color4F(0.1f, 0.1f, 0.1f, 0));
    // DURATION_INFINITY is the value -1, so an endless system is marked by its duration.
    EXPECT_FLOAT_EQ(system->getDuration(), -1);
}

TEST_F(RenderTest, EmitFirstFrameSetsTheCounterToTheRate) {
    auto* system = ParticleSystemQuad::create();
    system->setEmissionRate(10);
    // Switching the option off clears the counter to 0; switching it on loads the rate, so the
    // rate has to be set beforehand.
    system->setEmitFirstFrameEnabled(false);
    EXPECT_FLOAT_EQ(system->getEmitCounter(), 0);
    system->setEmitFirstFrameEnabled(true);
    EXPECT_TRUE(system->isEmitFirstFrameEnabled());
    EXPECT_FLOAT_EQ(system->getEmitCounter(), 10);
}

TEST_F(RenderTest, TotalParticlesGrowTheBufferOnlyPastTheCapacity) {
    auto* system = ParticleSystemQuad::create();
    // Stopped first, so that the active state seen further down can come from setTotalParticles
    // alone.
    system->stopSystem();
    // 100 fits in the 150 already allocated: the limit drops while the buffer keeps its size.
    system->setTotalParticles(100);
    EXPECT_EQ(system->getTotalParticles(), 100);
    EXPECT_EQ(system->getQuads().size(), 150u);
    EXPECT_TRUE(system->isActive()); // the system restarts
    // 300 exceeds the 150 allocated, so the buffer and its quads grow to match.
    system->setTotalParticles(300);
    EXPECT_EQ(system->getAllocatedParticles(), 300);
    EXPECT_EQ(system->getQuads().size(), 300u);
}

TEST_F(RenderTest, ParticleBlendFollowsTheTexture) {
    struct Row {
        const char* name;
        bool premultiplied;
        BlendFunc blendBefore;
        BlendFunc expected;
        bool opacityModifiesRGB;
    } rows[] = {
        {"premultiplied texture keeps the default and premultiplies", true, BlendFunc::ALPHA_PREMULTIPLIED,
         BlendFunc::ALPHA_PREMULTIPLIED, true},
        {"straight alpha switches to source alpha", false, BlendFunc::ALPHA_PREMULTIPLIED,
         BlendFunc::ALPHA_NON_PREMULTIPLIED, false},
        {"an additive blend stays", false, BlendFunc::ADDITIVE, BlendFunc::ADDITIVE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = ParticleSystemQuad::create();
        // The blend goes in before the texture because setTexture looks at the current one: it
        // replaces the premultiplied default for a straight-alpha texture but leaves another
        // choice, such as additive, alone.
        system->setBlendFunc(row.blendBefore);
        system->setTexture(makeTexture(8, 8, row.premultiplied));
        EXPECT_EQ(system->getBlendFunc(), row.expected);
        // Opacity multiplies the colour channels only where the picture is premultiplied and the
        // blend expects it.
        EXPECT_EQ(system->isOpacityModifyRGB(), row.opacityModifiesRGB);
    }
    auto* system = ParticleSystemQuad::create();
    system->setTexture(makeTexture(8, 8, false));
    system->setBlendAdditive(true);
    EXPECT_TRUE(system->isBlendAdditive());
    // Leaving additive mode picks the blend that suits the texture, here straight alpha, and not
    // the default the system was created with.
    system->setBlendAdditive(false);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

// Each factor is the distance from the untrimmed picture's centre to a trimmed edge, as a share of
// half the untrimmed size. In the trimmed row the centre moves by 5, so the left edge lies at 5 -
// 25 = -20 and the right at 5 + 25 = 30; over a half width of 30 that gives 2/3 and 1.
TEST_F(RenderTest, ParticleTextureRectangleGivesCornerCoordinatesAndFactors) {
    struct Row {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size untrimmed;
        float factors[4]; // left, right, bottom, top
        Tex2F topLeft, bottomRight;
    } rows[] = {
        {"whole picture",
         Rect(0, 0, 64, 32),
         false,
         Vec2::ZERO,
         Size(64, 32),
         {1, 1, 1, 1},
         {0, 0},
         {0.5f, 0.5f}},
        {"trimmed 50 × 40 at offset (5, 0) of 60 × 40",
         Rect(10, 0, 50, 40),
         false,
         Vec2(5, 0),
         Size(60, 40),
         {20 * 2 / 60.f, 1, 1, 1},
         {10 / 128.f, 0},
         {60 / 128.f, 40 / 64.f}},
        {"rotated: the width runs down the texture",
         Rect(0, 0, 20, 10),
         true,
         Vec2::ZERO,
         Size(20, 10),
         {1, 1, 1, 1},
         {10 / 128.f, 0},
         {0, 20 / 64.f}},
    };
    // The sheet is 128 × 64, the divisors of the expected coordinates: the whole-picture row ends
    // at 64/128 and 32/64. The rotated 20 × 10 picture takes up 10 across and 20 down, so its top
    // left corner sits at (10/128, 0) and its bottom right at (0, 20/64).
    Texture2D* sheet = makeTexture(128, 64);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = ParticleSystemQuad::create();
        system->setTextureWithRect(sheet, row.rect, row.rotated, row.offset, row.untrimmed);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(system->getCornerFactors()[i], row.factors[i], 1e-5f) << i;
        // Corner 0 is the top left and corner 3 the bottom right, as drawn on screen, even when
        // the picture lies rotated in the sheet.
        expectTex(system->getCornerTexCoords()[0], row.topLeft.u, row.topLeft.v);
        expectTex(system->getCornerTexCoords()[3], row.bottomRight.u, row.bottomRight.v);
        // The quads get their coordinates when the texture is set, before any particle exists.
        expectTex(system->getQuads()[0].tl.texCoords, row.topLeft.u, row.topLeft.v);
    }
}

TEST_F(RenderTest, ParticleSystemRecordsOneQuadCommandOfItsLiveParticles) {
    auto* system = FilledParticles::create();
    system->setTexture(makeTexture(8, 8, true, "spark.png"));
    scene->addChild(system);
    // With no live particles the system records no command at all, not an empty one. This first
    // frame also brings the scene on stage, which schedules the update checked next.
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(director->getScheduler()->isUpdateScheduled(system));
    system->fill(3);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    // Three of the 150 quads are recorded: only the live ones reach the command.
    EXPECT_EQ(commands[0].quads.size(), 3u);
    EXPECT_EQ(commands[0].textureName, "spark.png");
    // Leaving the stage must end the scheduled update along with the drawing.
    system->removeFromParent();
    EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(system));
}

TEST_F(RenderTest, ParticleResetExpiresTheLiveParticlesAndStopEndsEmission) {
    auto* system = FilledParticles::create();
    system->setDuration(2);
    system->fill(5);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Stopping moves the elapsed time to the full duration, 2, as if the system had run its
    // course.
    EXPECT_FLOAT_EQ(system->getElapsed(), 2);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // The five filled particles are gone at once, with no update in between.
    EXPECT_EQ(system->getParticleCount(), 0);
    // Changes visibility alone; emission stays active.
    system->setVisibleOnly(false);
    EXPECT_FALSE(system->isVisible());
    EXPECT_TRUE(system->isActive());
}
