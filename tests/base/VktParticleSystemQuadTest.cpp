// The forked particle quads: texture coordinates and corner factors of rotated and trimmed
// frames, the quads they give, the displayed-colour tint, the one quad command per frame, the
// buffers and the particle-count change.
#include <gtest/gtest.h>

#include <string>

#include "base/EngineConfig.h"
#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"
#include "support/VktParticleTest.h"

using apptest::VktParticleTest;
using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::Rect;
using engine::Size;
using engine::Tex2F;
using engine::Vec2;

namespace {

// Compares with a tolerance, as the coordinates come from float divisions.
void expectTex(const Tex2F& actual, const Tex2F& expected) {
    EXPECT_NEAR(actual.u, expected.u, 1e-6f);
    EXPECT_NEAR(actual.v, expected.v, 1e-6f);
}

} // namespace

TEST_F(VktParticleTest, FramesGiveTheirCornerCoordinatesAndFactors) {
    // A factor is the distance from the untrimmed frame's centre to an edge of the trimmed one,
    // divided by half the untrimmed size. For 50 x 40 at (5, 0) in 60 x 40 the left edge lies at 5
    // - 25 = -20, so the factor is 20 / 30, and the right edge at 30 gives 1. With offset (-3, 4),
    // 30 x 20 in 40 x 30 gives 18 / 20, 12 / 20, 6 / 15 and 14 / 15.
    struct Row {
        const char* name;
        Size texture;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size untrimmed;
        Tex2F corners[4]; // top-left, bottom-left, top-right, bottom-right
        float factors[4]; // left, right, bottom, top
    } rows[] = {
        {"untrimmed, not rotated: the whole texture",
         Size(64, 32),
         Rect(0, 0, 64, 32),
         false,
         Vec2::ZERO,
         Size(64, 32),
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
         {1, 1, 1, 1}},
        {"trimmed to 50 x 40 at (5, 0) in 60 x 40",
         Size(128, 64),
         Rect(10, 0, 50, 40),
         false,
         Vec2(5, 0),
         Size(60, 40),
         {{10 / 128.f, 0}, {10 / 128.f, 40 / 64.f}, {60 / 128.f, 0}, {60 / 128.f, 40 / 64.f}},
         {20 * 2 / 60.f, 1, 1, 1}},
        {"rotated, untrimmed: the width runs down the v axis",
         Size(128, 64),
         Rect(0, 0, 20, 10),
         true,
         Vec2::ZERO,
         Size(20, 10),
         {{10 / 128.f, 0}, {0, 0}, {10 / 128.f, 20 / 64.f}, {0, 20 / 64.f}},
         {1, 1, 1, 1}},
        {"rotated and trimmed",
         Size(128, 64),
         Rect(32, 8, 30, 20),
         true,
         Vec2(-3, 4),
         Size(40, 30),
         {{0.25f + 20 / 128.f, 0.125f},
          {0.25f, 0.125f},
          {0.25f + 20 / 128.f, 0.125f + 30 / 64.f},
          {0.25f, 0.125f + 30 / 64.f}},
         {18 * 2 / 40.f, 12 * 2 / 40.f, 6 * 2 / 30.f, 14 * 2 / 30.f}},
    };
    // A rotated frame keeps its unrotated size in the rectangle but fills height x width in the
    // texture. Rect(32, 8, 30, 20) covers u from 32 / 128 to 52 / 128 and v from 8 / 64 to 38 /
    // 64, and the picture's top-left corner sits at the larger u.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = VktParticleSystemQuad::create();
        auto* texture =
            makeTexture(static_cast<int>(row.texture.width), static_cast<int>(row.texture.height));
        system->setTextureWithRect(texture, row.rect, row.rotated, row.offset, row.untrimmed);
        EXPECT_EQ(system->getTexture(), texture);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            expectTex(system->getCornerTexCoords()[i], row.corners[i]);
            EXPECT_NEAR(system->getCornerFactors()[i], row.factors[i], 1e-6f);
        }
        // A sprite frame with the same facts gives the same.
        auto* frame =
            engine::SpriteFrame::createWithTexture(texture, row.rect, row.rotated, row.offset, row.untrimmed);
        // A second system takes the same facts through setDisplayFrame, so both ways of setting a
        // frame must agree.
        auto* viaFrame = VktParticleSystemQuad::create();
        viaFrame->setDisplayFrame(frame);
        for (int i = 0; i < 4; ++i) {
            expectTex(viaFrame->getCornerTexCoords()[i], row.corners[i]);
            EXPECT_NEAR(viaFrame->getCornerFactors()[i], row.factors[i], 1e-6f);
        }
    }
}

TEST_F(VktParticleTest, ATrimmedFramePlacesTheQuadAtItsOffset) {
    // The quad is square whatever the frame's shape: half the particle size, 15, is multiplied by
    // the factor of each edge. A left factor of 2 / 3 puts that edge at -10, while the untrimmed
    // edges stay at 15.
    struct Row {
        const char* name;
        Rect rect;
        Vec2 offset;
        Size untrimmed;
        float left, right; // x of the left and right edges, for a particle of size 30
    } rows[] = {
        {"untrimmed: a square of the particle's size", Rect(0, 0, 60, 40), Vec2::ZERO, Size(60, 40), -15, 15},
        {"trimmed 50 x 40 at (5, 0) of 60 x 40", Rect(10, 0, 50, 40), Vec2(5, 0), Size(60, 40),
         -15 * 20 / 30.f, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* system = emitter(1, 600);
        // Grouped particles keep positions relative to the node, so the quad is built around (0,
        // 0) and not around (100, 200).
        system->setPositionType(VktParticleSystem::PositionType::GROUPED);
        system->setStartSize(30);
        system->setPosition(100, 200);
        system->setTextureWithRect(makeTexture(128, 64), row.rect, false, row.offset, row.untrimmed);
        steps(1);
        // At 600 a second one step could emit several particles; the capacity of 1 leaves a single
        // quad to measure.
        ASSERT_EQ(system->getParticleCount(), 1);
        const engine::V3F_C4B_T2F_Quad& q = system->getQuads()[0];
        EXPECT_NEAR(q.tl.vertices.x, row.left, 1e-4f);
        EXPECT_NEAR(q.bl.vertices.x, row.left, 1e-4f);
        EXPECT_NEAR(q.tr.vertices.x, row.right, 1e-4f);
        EXPECT_NEAR(q.br.vertices.x, row.right, 1e-4f);
        EXPECT_NEAR(q.tl.vertices.y, 15, 1e-4f);
        EXPECT_NEAR(q.bl.vertices.y, -15, 1e-4f);
        // Entries 0 and 3 are the top-left and bottom-right corners, so this pair also fixes how
        // corners are matched to vertices.
        expectTex(q.tl.texCoords, system->getCornerTexCoords()[0]);
        expectTex(q.br.texCoords, system->getCornerTexCoords()[3]);
        // The recorder sees the quad where the node stands.
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_NEAR(commands[0].quads[0].tr.vertices.x, 100 + row.right, 1e-3f);
        // The next row expects a single command in its frame, so this row's system must leave the
        // scene first.
        system->removeFromParent();
    }
}

TEST_F(VktParticleTest, ASpinningParticleTurnsItsCornersClockwise) {
    auto* system = emitter(1, 600);
    system->setPositionType(VktParticleSystem::PositionType::GROUPED);
    system->setStartSize(20);
    system->setStartSpin(90);
    // Equal start and end spin keep the angle at 90 degrees for the particle's whole life,
    // whatever its age after the step.
    system->setEndSpin(90);
    steps(1);
    const engine::V3F_C4B_T2F_Quad& q = system->getQuads()[0];
    // Top-left (-10, 10) turned a quarter clockwise is (10, 10).
    EXPECT_NEAR(q.tl.vertices.x, 10, 1e-4f);
    EXPECT_NEAR(q.tl.vertices.y, 10, 1e-4f);
    // A quarter turn clockwise takes (x, y) to (y, -x), so the bottom-right corner (10, -10) lands
    // on (-10, -10).
    EXPECT_NEAR(q.br.vertices.x, -10, 1e-4f);
    EXPECT_NEAR(q.br.vertices.y, -10, 1e-4f);
}

TEST_F(VktParticleTest, VertexColoursFollowTheDisplayedColourAndOpacity) {
    // The parent's opacity scales RGB as well as alpha, even for a straight-alpha texture, while
    // the particle's own alpha scales RGB only for a premultiplied one. Half alpha at opacity 128
    // therefore gives RGB 128 with alpha 64, and the premultiplied row gives 127 throughout, 127.5
    // cut off.
    struct Row {
        const char* name;
        uint8_t parentOpacity;
        Color3B parentColor;
        float particleAlpha;
        bool premultipliedTexture; // opacity modifies RGB
        Color4B expected;
    } rows[] = {
        {"opaque white", 255, Color3B(255, 255, 255), 1, false, Color4B(255, 255, 255, 255)},
        {"opacity 128 with particle alpha 1 gives alpha 128", 128, Color3B(255, 255, 255), 1, false,
         Color4B(128, 128, 128, 128)},
        {"transparent parent", 0, Color3B(255, 255, 255), 1, false, Color4B(0, 0, 0, 0)},
        {"the displayed colour tints", 255, Color3B(255, 128, 0), 1, false, Color4B(255, 128, 0, 255)},
        {"half alpha at opacity 128", 128, Color3B(255, 255, 255), 0.5f, false, Color4B(128, 128, 128, 64)},
        {"premultiplied: colour times alpha", 255, Color3B(255, 255, 255), 0.5f, true,
         Color4B(127, 127, 127, 127)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* parent = engine::Node::create();
        // The row's opacity and colour are set on the parent, so they reach the system by
        // cascading; both switches are needed.
        parent->setCascadeOpacityEnabled(true);
        parent->setCascadeColorEnabled(true);
        scene->addChild(parent);
        auto* system = VktParticleSystemQuad::createWithTotalParticles(3);
        system->setTexture(makeTexture(8, 8, row.premultipliedTexture));
        system->setLife(10);
        system->setEmissionRate(600);
        system->setStartColor(Color4F(1, 1, 1, row.particleAlpha));
        // Start and end colour are the same, so the particle's age does not affect the expected
        // value.
        system->setEndColor(Color4F(1, 1, 1, row.particleAlpha));
        parent->addChild(system);
        // Set after the child is attached, so the change has to travel down to a system that is
        // already there.
        parent->setOpacity(row.parentOpacity);
        parent->setColor(row.parentColor);
        EXPECT_EQ(system->isOpacityModifyRGB(), row.premultipliedTexture);
        steps(1);
        ASSERT_EQ(system->getParticleCount(), 3);
        const engine::V3F_C4B_T2F_Quad& q = system->getQuads()[0];
        EXPECT_EQ(q.tl.colors, row.expected);
        EXPECT_EQ(q.br.colors, row.expected);
        parent->removeFromParent();
    }
}

TEST_F(VktParticleTest, EachFrameRecordsOneQuadCommandOfTheLiveParticles) {
    auto* system = emitter(50, 60);
    system->setBlendAdditive(true);
    steps(8);
    for (int i = 0; i < 3; ++i) {
        const auto& commands = frame();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].type, engine::RecordedCommand::Type::QUADS);
        // The command carries the live particles and not the capacity: eight steps at 60 a second
        // fill only a part of the 50 places.
        EXPECT_EQ(commands[0].quads.size(), static_cast<size_t>(system->getParticleCount()));
        EXPECT_EQ(commands[0].textureName, "spark.png");
        EXPECT_EQ(commands[0].blend, engine::BlendFunc::ADDITIVE);
    }
    system->stopSystem();
    // Resetting makes the system active again, which is why it has to be stopped a second time
    // before the frame.
    system->resetSystem(); // the live ones expire at the next update
    system->stopSystem();  // and nothing new comes
    // Without live particles no command is recorded at all, rather than one with zero quads.
    EXPECT_TRUE(frame().empty());
}

TEST_F(VktParticleTest, TheVertexBufferHoldsTheQuadsAfterEachUpdate) {
    auto* system = emitter(4, 600);
    steps(1);
    ASSERT_EQ(system->getParticleCount(), 4);
    const auto& uploaded = system->getUploadedQuads();
    ASSERT_EQ(uploaded.size(), 4u);
    EXPECT_EQ(uploaded[3].tr.vertices, system->getQuads()[3].tr.vertices);

    // A hidden system leaves the buffer as it was.
    system->setVisibleOnly(false);
    // A copy, because uploaded refers to the buffer's own contents and would follow a later
    // upload.
    const engine::Vec3 before = uploaded[0].tl.vertices;
    system->setPosition(50, 0);
    steps(1);
    // The quads in memory go on changing while the system is hidden; just the upload is left out,
    // so the two differ until it is shown and updated again.
    EXPECT_NE(system->getQuads()[0].tl.vertices, before);
    EXPECT_EQ(system->getUploadedQuads()[0].tl.vertices, before);

    // After the GL context is re-created the buffers are new.
    const unsigned int vertexBuffer = system->getVertexBufferName();
    EXPECT_NE(vertexBuffer, 0u);
    director->getRenderer()->recreate();
    EXPECT_NE(system->getVertexBufferName(), 0u);
    // Names from the lost context are worthless, so the system has to hold newly created ones
    // after the renderer is re-created.
    EXPECT_NE(system->getVertexBufferName(), vertexBuffer);
    EXPECT_NE(system->getIndexBufferName(), system->getVertexBufferName());
}

// Vertices run top-left, bottom-left, top-right, bottom-right. Each quad n adds 4n to the pattern
// 0 1 2, 3 2 1: two triangles that share the diagonal 1-2 and turn the same way.
TEST_F(VktParticleTest, IndicesMakeTwoTrianglesOfEveryQuad) {
    auto* system = VktParticleSystemQuad::createWithTotalParticles(3);
    const uint16_t expected[] = {0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(system->getIndices()[i], expected[i]) << i;
}

TEST_F(VktParticleTest, ParticleCountChangesGrowOnlyPastTheCapacityAndRestart) {
    auto* system = VktParticleSystemQuad::create();
    ASSERT_EQ(system->getAllocatedParticles(), 150);
    // Kept to compare addresses: an unchanged pointer shows that the store was not reallocated.
    const engine::V3F_C4B_T2F_Quad* quads = system->getQuads();
    system->setDuration(1);
    system->stopSystem();
    // 100 fits into the 150 places already there, so the limit changes and the memory does not.
    system->setTotalParticles(100);
    EXPECT_EQ(system->getTotalParticles(), 100);
    EXPECT_EQ(system->getAllocatedParticles(), 150);
    EXPECT_EQ(system->getQuads(), quads); // nothing reallocated
    EXPECT_TRUE(system->isActive());      // restarted

    system->stopSystem();
    // The texture is set before the store grows, so the later check of the corner coordinates
    // shows that they survive the reallocation.
    system->setTexture(makeTexture(16, 16));
    system->setTotalParticles(400);
    EXPECT_EQ(system->getTotalParticles(), 400);
    EXPECT_EQ(system->getAllocatedParticles(), 400);
    EXPECT_TRUE(system->isActive());
    // The last index of the last quad: quad 399 starts at index 6 * 399 and its sixth entry is
    // vertex 4 * 399 + 1 = 1597.
    EXPECT_EQ(system->getIndices()[6 * 399 + 5], 4 * 399 + 1);
    EXPECT_EQ(system->getUploadedQuads().size(), 400u);
    expectTex(system->getCornerTexCoords()[3], Tex2F(1, 1));
    system->setEmissionRate(1000);
    system->setLife(10);
    scene->addChild(system);
    steps(1);
    // 1000 a second over a frame of about 1/60 s is 16.7, cut to 16 whole particles.
    EXPECT_EQ(system->getParticleCount(), 16); // the grown store takes new particles
}

// With the switch off the rate is worked out again at each count change: 100 / 2 s = 50, then 40 /
// 2 s = 20. With it on, the 5 set by hand stays.
TEST_F(VktParticleTest, TheEmissionRateSwitchDecidesWhetherACountChangeKeepsTheRate) {
    struct Row {
        const char* name;
        bool keepRate;
        float rate;
    } rows[] = {
        {"launch value: the scene file's rate stays", true, 5},
        {"off: total particles / life", false, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineConfig::setSceneParticleUseEmitrate(row.keepRate);
        auto* system = VktParticleSystemQuad::createWithTotalParticles(10);
        system->setEmissionRate(5);
        // Life is set before the count changes, because the recalculated rate divides by it.
        system->setLife(2);
        system->setTotalParticles(100);
        EXPECT_FLOAT_EQ(system->getEmissionRate(), row.rate);
        system->setTotalParticles(40); // lowered: the same rule
        EXPECT_FLOAT_EQ(system->getEmissionRate(), row.keepRate ? 5 : 20);
    }
}
