// The renderer: sorting, premultiplied colours, the quads of each render mode, sheet frames,
// the scale vector and the material path's batches.
#include <climits>
#include <string>
#include <vector>

#include "support/ParticleNodeTest.h"
#include "particles/ParticleSystemRenderer.h"

using engine::Color4B;
using engine::Mat4;
using engine::RecordedCommand;
using engine::V3F_C4B_T2F_Quad;
using engine::Vec3;
using particletest::makeTexture;
using namespace QLP;
using particletest::ParticleNodeTest;

namespace {

// Renders particles with known values and compares corners, colours, texture coordinates and draw
// calls with results worked out by hand. The plain TESTs need no node and mostly call the
// renderer's static functions, many of them through OneParticle. The fixture tests use a real node
// and either call Render into the node's own quads, after allocMemory has made room, or run frame
// and inspect the recorded commands. Points are compared within 1e-5, because rotating by sine and
// cosine leaves small residues, and z is expected at 0 unless given.
void ExpectPoint(const Vec3& v, float x, float y, float z = 0) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

// One particle at the origin of the given size and rotation, with its per-frame values.
struct OneParticle {
    ParticleSystemParticles ps;
    Color4B color{10, 20, 30, 40};
    float size;
    float sheet = 0;
    // Holds pointers to the members above. A test can therefore change sheet or color after
    // construction and the next quad sees it, but a copy of this object would still point into the
    // original.
    ParticleSystemParticlesTempData temp;

    // A null sheetIndex is what makes the renderer take the texture corners from the geometry
    // input; with a sheet it picks a frame instead.
    OneParticle(float particleSize, float rotation, bool withSheet = false) : size(particleSize) {
        ParticleSystemParticle p;
        p.rotation = rotation;
        p.size = particleSize;
        p.lifetime = p.startLifetime = 1;
        ps.AddParticle(&p);
        temp.color = &color;
        temp.size = &size;
        temp.sheetIndex = withSheet ? &sheet : nullptr;
    }
    // Builds the quad for particle range 0 to 1 with default renderer values and no transform. The
    // quad is not filled in beforehand, so use this only with a mode that writes one. Tests that
    // need other renderer values call GenerateParticleGeometry themselves.
    V3F_C4B_T2F_Quad Quad(int mode, const ParticleSystemGeometryInput& input) {
        V3F_C4B_T2F_Quad quad;
        ParticleSystemRenderer::GenerateParticleGeometry(mode, &quad, input, ParticleSystemRendererValues(),
                                                         ps, temp, 0, 1, Mat4::IDENTITY);
        return quad;
    }
};

class ParticleRenderer : public ParticleNodeTest {};

} // namespace

// Rotation is in degrees and turns clockwise for positive values. Size 2 puts the unrotated
// top-left corner at (-1, 1), and a quarter turn takes it to (1, 1), where the top-right corner
// would otherwise be.
TEST(ParticleSystemRenderer, ABillboardOfSizeTwoTurnedAQuarter) {
    OneParticle one(2, 90);
    const V3F_C4B_T2F_Quad quad = one.Quad(kSRMBillboard, ParticleSystemGeometryInput());
    ExpectPoint(quad.tl.vertices, 1, 1);
    ExpectPoint(quad.tr.vertices, 1, -1);
    ExpectPoint(quad.br.vertices, -1, -1);
    ExpectPoint(quad.bl.vertices, -1, 1);
    EXPECT_EQ(quad.tl.colors, one.color);
    EXPECT_EQ(quad.br.colors, one.color);
}

// The first two factors scale the horizontal extent and the last two the vertical one. Half the
// size is 1, so the corners lie at 1 × 1 = 1 across and 1 × 0.5 = 0.5 up and down.
TEST(ParticleSystemRenderer, TrimmedBillboardsUseTheTrimFactors) {
    OneParticle one(2, 0);
    ParticleSystemGeometryInput input;
    input.trimmed = true;
    input.trim[0] = 1, input.trim[1] = 1, input.trim[2] = 0.5f, input.trim[3] = 0.5f;
    const V3F_C4B_T2F_Quad quad = one.Quad(kSRMBillboard, input);
    ExpectPoint(quad.tl.vertices, -1, 0.5f);
    ExpectPoint(quad.tr.vertices, 1, 0.5f);
    ExpectPoint(quad.br.vertices, 1, -0.5f);
    ExpectPoint(quad.bl.vertices, -1, -0.5f);
}

// The sheet value is a fraction of the whole sheet: 0.7 × 8 = 5.6, cut down to frame 5, which is 5
// % 4 = 1 across and 5 / 4 = 1 down. The frame then spans u from 0.25 to 0.5 and v from 0.5 to 1,
// with v growing downwards. The tile count and the inverses are separate inputs and have to agree
// with the tile numbers.
TEST(ParticleSystemRenderer, SheetFrameSevenTenthsOfFourByTwo) {
    OneParticle one(2, 0, true);
    one.sheet = 0.7f;
    ParticleSystemGeometryInput input;
    input.tilesX = 4, input.tilesY = 2, input.numTiles = 8;
    input.invTilesX = 0.25f, input.invTilesY = 0.5f;
    const V3F_C4B_T2F_Quad quad = one.Quad(kSRMBillboard, input);
    // Frame 5: column 1, row 1.
    EXPECT_EQ(quad.tl.texCoords, engine::Tex2F(0.25f, 0.5f));
    EXPECT_EQ(quad.bl.texCoords, engine::Tex2F(0.25f, 1.0f));
    EXPECT_EQ(quad.tr.texCoords, engine::Tex2F(0.5f, 0.5f));
    EXPECT_EQ(quad.br.texCoords, engine::Tex2F(0.5f, 1.0f));
}

// The node's corners run left-bottom, right-bottom, left-top, right-top, which differs from the
// order the quad is checked in. All four coordinates differ, so a mix-up of two corners would
// fail.
TEST(ParticleSystemRenderer, WithoutASheetTheCornersComeFromTheNode) {
    OneParticle one(2, 0);
    ParticleSystemGeometryInput input;
    input.corners[0] = engine::Tex2F(0, 1); // left-bottom
    input.corners[1] = engine::Tex2F(1, 1);
    input.corners[2] = engine::Tex2F(0, 0);
    input.corners[3] = engine::Tex2F(1, 0);
    const V3F_C4B_T2F_Quad quad = one.Quad(kSRMBillboard, input);
    EXPECT_EQ(quad.tl.texCoords, engine::Tex2F(0, 0));
    EXPECT_EQ(quad.bl.texCoords, engine::Tex2F(0, 1));
    EXPECT_EQ(quad.tr.texCoords, engine::Tex2F(1, 0));
    EXPECT_EQ(quad.br.texCoords, engine::Tex2F(1, 1));
}

TEST(ParticleSystemRenderer, PlaneAlignedQuadsLieInTheirPlanes) {
    struct Row {
        const char* name;
        int mode;
        bool flatInY; // else flat in z
    } rows[] = {{"horizontal: the X-Z plane", kSRMBillboardFixedHorizontal, true},
                {"vertical: the X-Y plane", kSRMBillboardFixedVertical, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OneParticle one(2, 30);
        ParticleSystemGeometryInput input;
        // The vertical mode builds its quad from the two span vectors in the input, so they are
        // supplied here; the horizontal row leaves them at their defaults.
        if (row.mode == kSRMBillboardFixedVertical) {
            input.ySpan = Vec3(0, 1, 0);
            input.xSpan = Vec3(1, 0, 0);
        }
        const V3F_C4B_T2F_Quad quad = one.Quad(row.mode, input);
        for (const Vec3& v : {quad.tl.vertices, quad.tr.vertices, quad.br.vertices, quad.bl.vertices}) {
            EXPECT_NEAR(row.flatInY ? v.y : v.z, 0, 1e-6f);
            // A plain billboard of size 2 has its corners at a distance of √2, whereas these modes
            // put them at 1. The 30 degree rotation changes neither this distance nor the
            // flatness.
            EXPECT_NEAR(v.length(), 1, 1e-5f); // corners at half the size from the centre
        }
    }
}

// The left edge of the quad is the head, at the particle's position, and the right edge is the
// tail, so the texture's horizontal axis runs along the motion. The length is lengthScale × size =
// 2 × 1, and the speed of 10 adds nothing to it with these values.
TEST(ParticleSystemRenderer, StretchedQuadsRunFromHeadToTail) {
    OneParticle one(1, 0);
    one.ps.velocity[0] = Vec3(0, 10, 0);
    ParticleSystemGeometryInput input;
    input.cameraPosition = Vec3(0, 0, 100);
    V3F_C4B_T2F_Quad quad;
    ParticleSystemRendererValues values;
    values.lengthScale = 2;
    ParticleSystemRenderer::GenerateParticleGeometry(kSRMStretch3D, &quad, input, values, one.ps, one.temp, 0,
                                                     1, Mat4::IDENTITY);
    // Tail 2 × size behind along the motion, width across it.
    ExpectPoint(quad.tl.vertices, -0.5f, 0);
    ExpectPoint(quad.bl.vertices, 0.5f, 0);
    ExpectPoint(quad.tr.vertices, -0.5f, -2);
    ExpectPoint(quad.br.vertices, 0.5f, -2);
}

// When the motion is parallel to the view, no single direction is perpendicular to both, so the
// width needs a fallback. The X axis serves as one, giving corners at ±0.5 for size 1 instead of a
// quad collapsed to a line or filled with NaN.
TEST(ParticleSystemRenderer, StretchedAlongTheViewTakesTheXAxis) {
    OneParticle one(1, 0);
    one.ps.position[0] = Vec3(0, 0, 0);
    one.ps.velocity[0] = Vec3(0, 0, -10); // straight away from the camera
    ParticleSystemGeometryInput input;
    input.cameraPosition = Vec3(0, 0, 100);
    V3F_C4B_T2F_Quad quad;
    ParticleSystemRenderer::GenerateParticleGeometry(
        kSRMStretch3D, &quad, input, ParticleSystemRendererValues(), one.ps, one.temp, 0, 1, Mat4::IDENTITY);
    ExpectPoint(quad.tl.vertices, 0.5f, 0, 0);
    ExpectPoint(quad.bl.vertices, -0.5f, 0, 0);
}

TEST(ParticleSystemRenderer, OtherModesBuildNoQuads) {
    OneParticle one(2, 0);
    V3F_C4B_T2F_Quad quad{};
    // A marker no mode would compute for this particle: finding it unchanged shows that the quad
    // was not written.
    quad.tl.vertices = Vec3(9, 9, 9);
    ParticleSystemRenderer::GenerateParticleGeometry(kSRMMesh, &quad, ParticleSystemGeometryInput(),
                                                     ParticleSystemRendererValues(), one.ps, one.temp, 0, 1,
                                                     Mat4::IDENTITY);
    EXPECT_EQ(quad.tl.vertices, Vec3(9, 9, 9));
}

// The particles store remaining lifetime, so an age of 0.1 becomes 0.9 of a lifetime of 1. Sorting
// has to move whole particles across the parallel arrays, and size, set to the age, shows whether
// it does. It is compared exactly, as it is only moved, while 1 - (1 - age) can round.
TEST(ParticleSystemRenderer, SortModeTwoPutsTheYoungestFirst) {
    ParticleSystemParticles ps;
    const float ages[] = {0.5f, 0.1f, 0.9f, 0.3f, 0.2f};
    for (float age : ages) {
        ParticleSystemParticle p;
        p.startLifetime = 1;
        p.lifetime = 1 - age;
        p.size = age; // follows its particle
        ps.AddParticle(&p);
    }
    ParticleSystemRenderer::Sort(Mat4::IDENTITY, ps, kSSMYoungestFirst);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.5f, 0.9f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(1 - ps.lifetime[i], expected[i], 1e-6f) << i;
        EXPECT_EQ(ps.size[i], expected[i]) << i;
    }
    ParticleSystemRenderer::Sort(Mat4::IDENTITY, ps, kSSMOldestFirst);
    EXPECT_EQ(ps.size[0], 0.9f);
}

// A key is the depth times 40000, so 0.5 gives 20000. For ±1e30 the product is far outside int,
// where a plain conversion is undefined, so the keys stop at INT_MAX and INT_MIN. The keys are
// still in particle order at this point; Sort then puts the lowest z first.
TEST(ParticleSystemRenderer, DepthSortKeysStayInRange) {
    ParticleSystemParticles ps;
    for (float z : {1e30f, -1e30f, 0.5f}) {
        ParticleSystemParticle p;
        p.position = Vec3(0, 0, z);
        ps.AddParticle(&p);
    }
    ParticleSort keys[3];
    ParticleSystemRenderer::GenerateSortIndices(keys, Vec3(0, 0, 1), ps, kSSMByDistance);
    EXPECT_EQ(keys[0].key, INT_MAX);
    EXPECT_EQ(keys[1].key, INT_MIN);
    EXPECT_EQ(keys[2].key, 20000);
    ParticleSystemRenderer::Sort(Mat4::IDENTITY, ps, kSSMByDistance);
    EXPECT_EQ(ps.position[0].z, -1e30f);
    EXPECT_EQ(ps.position[2].z, 1e30f);
}

TEST(ParticleSystemRenderer, ResetGivesTheDefaults) {
    ParticleSystemRenderer renderer;
    renderer.m_RenderMode = 3;
    renderer.m_LengthScale = 7;
    renderer.m_SortingFudge = 4;
    renderer.Reset();
    EXPECT_EQ(renderer.m_RenderMode, 0);
    EXPECT_EQ(renderer.m_LengthScale, 2.0f);
    EXPECT_EQ(renderer.GetSortingFudge(), 0.0f);
    EXPECT_EQ(renderer.m_MaxParticleSize, 0.5f);
}

// Red becomes 255 × 128 / 255 = 128 and green 128 × 128 / 255 ≈ 64, with alpha unchanged. The
// product goes into the quad alone; written back to the particle, it would darken the colour again
// with every draw.
TEST_F(ParticleRenderer, PremultipliedTexturesPremultiplyTheColours) {
    QParticleSystem* node = quietNode();
    scene->addChild(node);
    node->setTexture(makeTexture(8, 8, true));
    addParticle(node, Vec3(0, 0, 0));
    node->GetParticles().color[0] = Color4B(255, 128, 0, 128);
    const std::vector<RecordedCommand>& commands = frame();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().quads.at(0).tl.colors, Color4B(128, 64, 0, 128));
    EXPECT_EQ(node->GetParticles().color[0], Color4B(255, 128, 0, 128)); // the particle keeps its own
}

// The parent's scale of 3 reaches the quad only in hierarchy mode: half of size 2 is 1, giving 3
// there and 1 in shape mode. The node is rendered directly with its world transform, so the parent
// need not be in the scene.
TEST_F(ParticleRenderer, ScalingModesPickTheScale) {
    struct Row {
        const char* name;
        int mode;
        float halfWidth;
    } rows[] = {{"the drawing transform's scale", kScalingModeHierarchy, 3},
                {"no scale", kScalingModeShape, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Node* parent = engine::Node::create();
        parent->setScale(3);
        QParticleSystem* node = quietNode();
        node->GetReadOnlyState().scalingMode = row.mode;
        parent->addChild(node);
        addParticle(node, Vec3(0, 0, 0));
        node->GetParticles().size[0] = 2;
        // Makes room for one quad before Render writes through getQuads.
        node->allocMemory(1);
        node->GetRenderer().Render(*node, node->getQuads(), node->getNodeToWorldTransform());
        const V3F_C4B_T2F_Quad& quad = node->getQuads()[0];
        // Rotation 0: top-right lies at (h, h) times the scale vector.
        EXPECT_NEAR(quad.tr.vertices.x, row.halfWidth, 1e-4f);
        EXPECT_NEAR(quad.tr.vertices.y, row.halfWidth, 1e-4f);
    }
}

// 6000 particles split into 5333 and 667, each with four vertices. The limit is raised to 10000
// first so that all of them can be held, which the assertion on the array size confirms.
TEST_F(ParticleRenderer, TheMaterialPathDrawsInBatchesOf5333) {
    QParticleSystem* node = materialNode("batches", engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    node->GetInitialModule().maxNumParticles = 10000;
    ParticleSystemParticles& ps = node->GetParticles();
    for (int i = 0; i < 6000; ++i)
        addParticle(node, Vec3(static_cast<float>(i), 0, 0));
    ASSERT_EQ(ps.array_size(), 6000u);
    const std::vector<RecordedCommand>& commands = frame();
    EXPECT_EQ(stats().drawCalls, 2u);
    ASSERT_FALSE(commands.empty());
    const std::vector<engine::RecordedDraw>& draws = commands.back().draws;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].vertices.size(), 5333u * 4);
    EXPECT_EQ(draws[1].vertices.size(), 667u * 4);
    EXPECT_EQ(draws[0].stride, sizeof(engine::V3F_C4B_T2F));
    EXPECT_EQ(draws[0].positionSize, 3);
    const std::vector<uint32_t> firstQuad(draws[1].indices32.begin(), draws[1].indices32.begin() + 12);
    // Two quads are compared despite the name, to show the step of 4 between them. Indices start
    // at 0 again in the second batch, since each batch brings its own vertices. The last quad
    // begins at 666 × 4 = 2664 and its pattern ends in +1, so the final index is 2665.
    EXPECT_EQ(firstQuad, (std::vector<uint32_t>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5}));
    EXPECT_EQ(draws[1].indices32.back(), 667u * 4 - 3);
    // The second batch starts at particle 5333.
    const Vec3 centre = (draws[1].vertices[0].vertices + draws[1].vertices[3].vertices) * 0.5f;
    // Vertices 0 and 3 are opposite corners, so their mean is the particle's centre. Particle i
    // was placed at x = i, which makes x the index of the first particle in this batch.
    EXPECT_NEAR(centre.x, 5333, 1e-2f);
}

TEST_F(ParticleRenderer, TheMaterialPathWithoutParticlesDrawsNothing) {
    QParticleSystem* node = materialNode("empty", engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    // Rules out the other reason for zero draws: without a material this path would not be the one
    // tested.
    ASSERT_NE(node->getMaterial(), nullptr);
    frame();
    EXPECT_EQ(stats().drawCalls, 0u);
}

// The particle sits at z = 5, yet the recorded vertex has z = 0 and the position attribute reads
// two components, so depth plays no part in an orthographic draw.
TEST_F(ParticleRenderer, OrthographicDrawsReadTwoFloatsOfEachPosition) {
    QParticleSystem* node = materialNode("flat", engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    node->GetRenderer().m_Orthographic = true;
    addParticle(node, Vec3(0, 0, 5));
    const std::vector<RecordedCommand>& commands = frame();
    ASSERT_EQ(commands.back().draws.size(), 1u);
    EXPECT_EQ(commands.back().draws[0].positionSize, 2);
    EXPECT_EQ(commands.back().draws[0].vertices[0].vertices.z, 0.0f);
}

// The drawn size is the particle's own times the module's: 2 × 0.5 = 1, so half the width is 0.5.
// The particle must keep its 2, because a stored product would shrink it again on each draw.
TEST_F(ParticleRenderer, TheSizeModuleScalesTheDrawnQuadAndNotTheParticle) {
    struct Row {
        const char* name;
        bool sizeModule;
        float halfWidth;
    } rows[] = {{"without a size module the particle's own size", false, 1},
                {"a size module of one half", true, 0.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = quietNode();
        node->GetReadOnlyState().scalingMode = kScalingModeShape;
        scene->addChild(node);
        addParticle(node, Vec3(0, 0, 0));
        node->GetParticles().size[0] = 2;
        node->GetSizeModule().enabled = row.sizeModule;
        node->GetSizeModule().curve.minMaxState = kMMCScalar;
        node->GetSizeModule().curve.scalar = 0.5f;
        // The mode and scalar are written directly and not through setSizeModuleCurve, so the
        // curve is rebuilt here, once both are in place.
        node->GetSizeModule().curve.BuildCurves();
        node->allocMemory(1);
        node->GetRenderer().Render(*node, node->getQuads(), node->getNodeToWorldTransform());
        EXPECT_NEAR(node->getQuads()[0].tr.vertices.x, row.halfWidth, 1e-4f);
        EXPECT_EQ(node->GetParticles().size[0], 2.0f);
    }
}

// Each channel is multiplied by the module's colour over 255. Red gives 200 × 127 / 255 = 99.6 and
// is expected as 100, so plain truncation would fail; green stays 100, blue becomes 0 and alpha
// 63. The low alpha leaves red at 100, as no premultiplying takes place here.
TEST_F(ParticleRenderer, TheColourModuleTintsTheDrawnQuadAndNotTheParticle) {
    QParticleSystem* node = quietNode();
    scene->addChild(node);
    addParticle(node, Vec3(0, 0, 0));
    node->GetParticles().color[0] = Color4B(200, 100, 50, 255);
    node->GetColorModule().enabled = true;
    node->GetColorModule().gradient.minMaxState = kMMGColor;
    node->GetColorModule().gradient.maxColor = Color4B(127, 255, 0, 63);
    node->allocMemory(1);
    node->GetRenderer().Render(*node, node->getQuads(), node->getNodeToWorldTransform());
    EXPECT_EQ(node->getQuads()[0].tl.colors, Color4B(100, 100, 0, 63));
    EXPECT_EQ(node->GetParticles().color[0], Color4B(200, 100, 50, 255));
}
