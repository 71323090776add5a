// The particle node's texture, frame, blend and drawing.
#include <string>

#include "support/ParticleNodeTest.h"

using engine::BlendFunc;
using engine::RecordedCommand;
using engine::Rect;
using engine::Size;
using engine::Tex2F;
using engine::Vec2;
using engine::Vec3;
using particletest::makeTexture;
using namespace QLP;
using particletest::ParticleNodeTest;

namespace {

class ParticleNode : public ParticleNodeTest {
protected:
    // The node has one particle but no texture. Tests that expect a quad must set one themselves.
    QParticleSystem* stagedWithParticle() {
        QParticleSystem* node = quietNode();
        scene->addChild(node);
        addParticle(node, Vec3(0, 0, 0));
        return node;
    }
    // Counts commands, not quads: one command can carry the quads of many particles, so a test
    // that wants the number of particles drawn looks at the command's own list.
    size_t quadCommands(const std::vector<RecordedCommand>& commands) {
        size_t n = 0;
        for (const RecordedCommand& c : commands)
            n += c.type == RecordedCommand::Type::QUADS ? 1 : 0;
        return n;
    }
};

void ExpectTex(const Tex2F& t, float u, float v) {
    EXPECT_NEAR(t.u, u, 1e-6f);
    EXPECT_NEAR(t.v, v, 1e-6f);
}

} // namespace

TEST_F(ParticleNode, ParticlesWithoutATextureAreNotDrawn) {
    stagedWithParticle();
    EXPECT_EQ(quadCommands(frame()), 0u);
}

TEST_F(ParticleNode, ATexturedNodeDrawsOneQuadPerParticleInWorldSpace) {
    QParticleSystem* node = stagedWithParticle();
    node->setTexture(makeTexture(16, 16));
    node->setPosition(100, 50);
    const std::vector<RecordedCommand>& commands = frame();
    ASSERT_EQ(quadCommands(commands), 1u);
    const RecordedCommand& quads = commands.back();
    // The vertices already hold world positions. A model view matrix with the node's transform
    // would move them a second time, to (200, 100).
    EXPECT_TRUE(quads.modelView.isIdentity());
    ASSERT_EQ(quads.quads.size(), 1u);
    // Size 1 at the node's position: the corners lie half a unit around it.
    const Vec3 centre = (quads.quads[0].tl.vertices + quads.quads[0].br.vertices) * 0.5f;
    EXPECT_NEAR(centre.x, 100, 1e-4f);
    EXPECT_NEAR(centre.y, 50, 1e-4f);
    EXPECT_EQ(quads.programName, engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV);
    EXPECT_GE(node->getQuadCapacity(), 1);
}

TEST_F(ParticleNode, ANodeWithoutParticlesIssuesNoCommand) {
    QParticleSystem* node = quietNode();
    scene->addChild(node);
    node->setTexture(makeTexture(16, 16));
    EXPECT_EQ(quadCommands(frame()), 0u);
}

TEST_F(ParticleNode, AFullSquareTextureIsUntrimmed) {
    QParticleSystem* node = quietNode();
    node->setTexture(makeTexture(32, 32));
    EXPECT_FALSE(node->isTrimmed());
    const float* trim = node->getTrimFactors();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(trim[i], 1.0f);
    // Texture v runs downwards, so the bottom corners have v = 1 and the top ones v = 0.
    ExpectTex(node->getCornerTexCoords()[0], 0, 1); // left-bottom
    ExpectTex(node->getCornerTexCoords()[3], 1, 0); // right-top
}

TEST_F(ParticleNode, AWideFrameCarriesItsAspectInTheVerticalTrim) {
    QParticleSystem* node = quietNode();
    node->setTexture(makeTexture(64, 32));
    EXPECT_TRUE(node->isTrimmed());
    const float* trim = node->getTrimFactors();
    EXPECT_EQ(trim[0], 1.0f);
    EXPECT_EQ(trim[1], 1.0f);
    // The first two factors are horizontal and the last two vertical. Height over width is 32 / 64
    // = 0.5, so the quad keeps the frame's shape. The frame counts as trimmed although nothing was
    // cut off.
    EXPECT_EQ(trim[2], 0.5f);
    EXPECT_EQ(trim[3], 0.5f);
}

TEST_F(ParticleNode, ARotatedFrameSwapsTheSpanButNotTheTrim) {
    QParticleSystem* node = quietNode();
    engine::Texture2D* texture = makeTexture(128, 128);
    // The frame is 16 × 64 when upright and lies turned in the texture, where it covers 64 × 16
    // from (32, 0). It was cut from an image of 20 × 64, with its centre moved 2 to the right.
    node->setTextureWithRect(texture, Rect(32, 0, 16, 64), true, Vec2(2, 0), Size(20, 64));
    EXPECT_TRUE(node->isTrimmed());
    const Tex2F* c = node->getCornerTexCoords();
    // left 0.25, top 0, right 0.25 + 64/128, bottom 16/128; rotated corner order.
    ExpectTex(c[0], 0.25f, 0);
    ExpectTex(c[1], 0.25f, 0.125f);
    ExpectTex(c[2], 0.75f, 0);
    ExpectTex(c[3], 0.75f, 0.125f);
    const float* trim = node->getTrimFactors(); // from the unswapped 16 × 64
    // Half the width is 8, and the offset takes 2 from the left and adds 2 to the right: 6 * 2 /
    // 20 = 0.6 and 10 * 2 / 20 = 1.
    EXPECT_FLOAT_EQ(trim[0], (8 - 2) * 2 / 20.0f);
    EXPECT_FLOAT_EQ(trim[1], (8 + 2) * 2 / 20.0f);
    // The frame has the full height, so 32 * 2 / 64 = 1, and the aspect 64 / 20 of the uncut image
    // brings it to 3.2. Vertical factors can thus be greater than 1.
    EXPECT_FLOAT_EQ(trim[2], 32 * 2 / 64.0f * 64 / 20.0f);
    EXPECT_FLOAT_EQ(trim[3], 32 * 2 / 64.0f * 64 / 20.0f);
}

TEST_F(ParticleNode, TheSameTextureWithANewRectangleIsMappedAgain) {
    QParticleSystem* node = quietNode();
    engine::Texture2D* texture = makeTexture(64, 64);
    node->setTexture(texture);
    // The texture pointer is the same as before, and comparing it alone would skip the mapping.
    // The new rectangle covers half of each side, so its right-bottom corner is at 32 / 64 = 0.5.
    node->setTextureWithRect(texture, Rect(0, 0, 32, 32), false, Vec2(0, 0), Size(32, 32));
    EXPECT_EQ(node->getTexture(), texture);
    ExpectTex(node->getCornerTexCoords()[1], 0.5f, 0.5f); // right-bottom
}

TEST_F(ParticleNode, PremultipliedBlendAdaptsToTheTexture) {
    struct Row {
        const char* name;
        bool premultiplied;
        BlendFunc expected;
        bool opacityModifiesColour;
    } rows[] = {
        {"premultiplied texture", true, BlendFunc::ALPHA_PREMULTIPLIED, true},
        {"straight alpha texture", false, BlendFunc::ALPHA_NON_PREMULTIPLIED, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = quietNode();
        EXPECT_EQ(node->getBlendFunc(), BlendFunc(BlendFunc::ALPHA_PREMULTIPLIED)); // (1, 771) at first
        node->setTexture(makeTexture(8, 8, row.premultiplied));
        // For the straight alpha texture the node holds a different pair by now. Asking for (1,
        // 771) again must not bring the premultiplied pair back.
        node->setBlendFunc(BlendFunc{1, 771}); // the same: nothing to do
        EXPECT_EQ(node->getBlendFunc(), row.expected);
        EXPECT_EQ(node->getOpacityModifyRGB(), row.opacityModifiesColour);
    }
    QParticleSystem* additive = quietNode();
    additive->setTexture(makeTexture(8, 8, false));
    // Only the premultiplied pair is adapted. Additive blending stays as it was asked for, even
    // with a straight alpha texture, and going back to (1, 771) adapts once more.
    additive->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(additive->getBlendFunc(), BlendFunc::ADDITIVE);
    additive->setBlendFunc(BlendFunc{1, 771});
    EXPECT_EQ(additive->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(ParticleNode, ClearingTheTextureStopsTheDrawing) {
    QParticleSystem* node = stagedWithParticle();
    // A texture is set first so that the null below really takes one away and does not meet a node
    // that never had one.
    node->setTexture(makeTexture(16, 16));
    node->setTexture(nullptr);
    EXPECT_EQ(node->getTexture(), nullptr);
    EXPECT_EQ(quadCommands(frame()), 0u);
}

TEST_F(ParticleNode, QuadBufferGrowsOnlyAndStartsZeroed) {
    QParticleSystem* node = quietNode();
    node->allocMemory(3);
    ASSERT_NE(node->getQuads(), nullptr);
    EXPECT_EQ(node->getQuadCapacity(), 3);
    // The last vertex of the last quad is checked, so the zeroing has to reach the end of the
    // buffer.
    EXPECT_EQ(node->getQuads()[2].br.vertices, Vec3(0, 0, 0));
    engine::V3F_C4B_T2F_Quad* first = node->getQuads();
    node->allocMemory(2);
    // A smaller request keeps the same buffer and capacity. A larger one may move it, so a pointer
    // from getQuads should be fetched again after allocMemory.
    EXPECT_EQ(node->getQuads(), first);
    EXPECT_EQ(node->getQuadCapacity(), 3);
    node->allocMemory(10);
    EXPECT_EQ(node->getQuadCapacity(), 10);
}

TEST_F(ParticleNode, AMissingMaterialDrawsNothing) {
    QParticleSystem* node = stagedWithParticle();
    node->setUseMaterialFile(true);
    // A file that cannot be found leaves the material null, and the frame has to pass without a
    // draw call.
    node->setMaterialFile("no-such.material");
    EXPECT_EQ(node->getMaterial(), nullptr);
    frame();
    EXPECT_EQ(stats().drawCalls, 0u);
}

TEST_F(ParticleNode, AMaterialDrawsTheParticlesThroughItsFirstPass) {
    QParticleSystem* node = materialNode("particles", engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
                                         "uniform u_tint vec4 1 0.5 0 1\nblend 770 1\n");
    addParticle(node, Vec3(0, 0, 0));
    addParticle(node, Vec3(5, 0, 0));
    ASSERT_NE(node->getMaterial(), nullptr);
    const std::vector<RecordedCommand>& commands = frame();
    // Both particles go out in a single draw call.
    ASSERT_EQ(stats().drawCalls, 1u);
    const RecordedCommand& custom = commands.back();
    ASSERT_EQ(custom.type, RecordedCommand::Type::CUSTOM);
    ASSERT_EQ(custom.draws.size(), 1u);
    const engine::RecordedDraw& draw = custom.draws[0];
    EXPECT_EQ(draw.programName, engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    // The blend comes from the material's line "blend 770 1", which is the additive pair, and not
    // from the node's own starting blend.
    EXPECT_EQ(draw.blend, BlendFunc::ADDITIVE);
    EXPECT_EQ(draw.uniforms.count("u_tint"), 1u);
    // Two particles with four corners each make 8 vertices, and two triangles of three indices per
    // particle make 12 indices.
    EXPECT_EQ(draw.vertices.size(), 8u);
    EXPECT_EQ(draw.indices32.size(), 12u);
}

TEST_F(ParticleNode, ANodeBuiltInCodePlaysOnTheStageAndDrawsItsParticles) {
    QParticleSystem* node = QParticleSystem::create(); // emission and shape as they start
    node->GetEmissionModule().GetEmissionData().rate.scalar = 60;
    node->setTexture(makeTexture(16, 16));
    scene->addChild(node); // on the running stage: the node plays and joins the manager
    EXPECT_TRUE(node->IsPlaying());
    EXPECT_NE(node->GetManagerIndex(), -1);
    // The frame call below advances the scene once more, which makes thirty frames, or half a
    // second. At 60 particles a second that gives about 30; the tolerance of 1.5 allows for one
    // more or less at the edges.
    steps(29);
    const std::vector<RecordedCommand>& commands = frame();
    ASSERT_EQ(quadCommands(commands), 1u);
    // Every living particle has to appear as one quad, all of them in the one command.
    EXPECT_EQ(commands.back().quads.size(), node->GetParticleCount());
    EXPECT_NEAR(static_cast<float>(node->GetParticleCount()), 30.0f, 1.5f); // half a second at 60 a second
    for (size_t i = 0; i < node->GetParticleCount(); ++i)
        EXPECT_GT(node->GetParticles().position[i].z, 0.0f); // out of the cone along +Z
}
