// Materials from their small text files, and the direct indexed draws a material's user
// records.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/CustomCommand.h"
#include "engine/Material.h"
#include "support/RenderFixture.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

// A std::string, so that it can be joined with literals when the material texts are built.
const std::string kProgram = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR;

} // namespace

TEST_F(RenderTest, AMaterialFileGivesItsTechniqueAndPasses) {
    // One statement per line, with # starting a comment. The lines after a "pass" belong to it
    // until the next "pass", so the uniforms, blend and depth test go to the first pass and the
    // second has just a program.
    Material* material =
        Material::createWithString("# glow\ntechnique glow\npass\nprogram " + kProgram +
                                       "\nuniform u_strength float 0.5\nuniform u_tint vec4 1 0 0 1\n"
                                       "blend 770 1\ndepth_test on\npass\nprogram " +
                                       kProgram + "\n",
                                   "glow.material");
    ASSERT_NE(material, nullptr);
    Technique* technique = material->getTechnique();
    ASSERT_NE(technique, nullptr);
    EXPECT_EQ(technique->getName(), "glow");
    ASSERT_EQ(technique->getPassCount(), 2);
    Pass* pass = technique->getPassByIndex(0);
    EXPECT_EQ(pass->getGLProgramState()->getGLProgram()->getName(), kProgram);
    EXPECT_EQ(pass->getGLProgramState()->getUniformValue("u_strength")->floats[0], 0.5f);
    // The blend factors 770 and 1 are source alpha and one, which make up additive blending.
    EXPECT_EQ(pass->getStateBlock().blend, BlendFunc::ADDITIVE);
    EXPECT_TRUE(pass->getStateBlock().depthTest);
    // Turning the depth test on must not turn depth writing on with it.
    EXPECT_FALSE(pass->getStateBlock().depthWrite);
    // An index past the last pass gives null instead of reading beyond the list.
    EXPECT_EQ(technique->getPassByIndex(2), nullptr);
    // Each pass has its own values, not the program's shared state.
    EXPECT_NE(pass->getGLProgramState(), GLProgramState::getOrCreateWithGLProgramName(kProgram));
}

TEST_F(RenderTest, FilesThatDoNotLoadGiveNoMaterial) {
    // Each text breaks one rule. Rows such as the unknown uniform type are sound up to their last
    // line, so they show that a partly read material is dropped whole.
    struct Row {
        const char* name;
        std::string text;
    } rows[] = {
        {"empty", ""},
        {"a pass outside a technique", "pass\nprogram " + kProgram},
        {"an unknown program", "technique t\npass\nprogram NoSuchProgram"},
        {"a pass without a program", "technique t\npass\nblend 1 0"},
        {"a uniform of an unknown type", "technique t\npass\nprogram " + kProgram + "\nuniform u mat9 1"},
        {"an unknown statement", "technique t\npass\nprogram " + kProgram + "\nwobble 3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Material::createWithString(row.text, "bad.material"), nullptr) << row.name;
    EXPECT_EQ(Material::createWithFilename("no-such.material"), nullptr);
}

TEST_F(RenderTest, AMaterialLoadsFromItsFile) {
    const std::string path = testing::TempDir() + "engine-test.material";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // material is loaded.
    std::ofstream(path) << "technique t\npass\nprogram " << kProgram << "\n";
    ASSERT_NE(Material::createWithFilename(path), nullptr);
}

TEST_F(RenderTest, DirectIndexedDrawsAreRecordedWithTheBoundState) {
    Material* material =
        Material::createWithString("technique t\npass\nprogram " + kProgram + "\nblend 770 771\n", "m");
    ASSERT_NE(material, nullptr);
    // Keeps the material alive for the callback, which uses it through a captured pointer; the
    // release at the end of the test matches it.
    material->retain();
    V3F_C4B_T2F vertices[4];
    for (int i = 0; i < 4; ++i) {
        // The z of 7 is there to be ignored: the draw declares two floats per position, so 7 must
        // not turn up in the recorded vertices.
        vertices[i].vertices = Vec3(static_cast<float>(i), 1, 7);
        vertices[i].colors = Color4B(1, 2, 3, 4);
    }
    const uint32_t indices[6] = {0, 1, 2, 3, 2, 1};
    // The renderer is given a pointer to this local, so it has to live until the frame has ended.
    CustomCommand command;
    command.init(0);
    command.func = [&] {
        Pass* pass = material->getTechnique()->getPassByIndex(0);
        // Program and state are bound before the draw is recorded, because the recorded draw takes
        // its program name and blend from what is bound at that moment.
        pass->bindProgram(Mat4::IDENTITY);
        pass->getStateBlock().bind(director->getRenderer(), pass->getGLProgramState());
        director->getRenderer()->recordIndexedDraw(vertices, 4, sizeof(V3F_C4B_T2F), 2, indices, 6,
                                                   Mat4::translation(10, 0, 0));
    };
    Node* node = Node::create();
    scene->addChild(node);
    // The frame is run by hand, so that the command added between its begin and end is the only
    // one in it.
    director->getRenderer()->beginFrame();
    director->getRenderer()->addCommand(&command);
    director->getRenderer()->endFrame();
    const std::vector<RecordedCommand>& commands = director->getRenderer()->getRecordedCommands();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].draws.size(), 1u);
    const RecordedDraw& draw = commands[0].draws[0];
    EXPECT_EQ(draw.programName, kProgram);
    EXPECT_EQ(draw.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(draw.stride, sizeof(V3F_C4B_T2F));
    EXPECT_EQ(draw.positionSize, 2);
    ASSERT_EQ(draw.vertices.size(), 4u);
    // x is 3 + 10 = 13 after the translation.
    EXPECT_EQ(draw.vertices[3].vertices, Vec3(13, 1, 0)); // two floats read, then moved
    // The indices are kept in their order and not rebased or expanded into vertices.
    EXPECT_EQ(draw.indices32, std::vector<uint32_t>(indices, indices + 6));
    EXPECT_EQ(director->getRenderer()->getDrawnBatches(), 1u);
    material->release();
}

TEST(EngineDirector, DefaultCameraLooksDownOnTheMiddle) {
    Director* director = Director::getInstance();
    const Vec3 eye = director->getDefaultCameraPosition();
    const Size size = director->getWinSize();
    EXPECT_EQ(eye.x, size.width / 2);
    EXPECT_EQ(eye.y, size.height / 2);
    // The distance depends on the window's height alone: a height of 1280 would give about 1106.7.
    EXPECT_NEAR(eye.z, size.height / 1.1566f, 1e-3f);
}
