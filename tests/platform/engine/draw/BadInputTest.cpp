// What the drawing back end does with input it cannot draw as asked: it draws something
// plain, says so once, and never stops.
#include "support/DrawFixture.h"

using namespace engine;
using drawtest::DrawTest;
using drawtest::near;

namespace {
// The undeclared name makes the fragment shader fail to compile, and the test looks for the same
// name in the log to see that the compiler's message was passed on.
const char* const kBrokenFragment = "void main() { gl_FragColor = no_such_colour; }\n";
} // namespace

TEST_F(DrawTest, AProgramThatDoesNotCompileIsLoggedOnceAndDrawnInVertexColour) {
    struct Row {
        const char* name;
        bool cached; // under a name in the program cache, or only the program's GL name
    } rows[] = {{"a cached program", true}, {"an uncached program", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene->removeAllChildren();
        GLProgram* program =
            GLProgram::createWithByteArrays(shaders::POSITION_COLOR_NO_MVP_VERT, kBrokenFragment);
        ASSERT_NE(program, nullptr);
        if (row.cached) GLProgramCache::getInstance()->addGLProgram(program, "BrokenTint");
        // The log is expected to identify a cached program by its quoted cache name and an
        // uncached one by "#" and its GL number.
        const std::string name =
            row.cached ? "\"BrokenTint\"" : "\"#" + std::to_string(program->getProgram()) + "\"";
        auto* layer = LayerColor::create(Color4B(30, 160, 90, 255), 40, 40);
        layer->setPosition(60, 140);
        layer->setGLProgramState(GLProgramState::create(program));
        scene->addChild(layer);

        // The capture starts after the program is made, so the count covers the three frames
        // below. The failure must be reported in one of them and not repeated in the others.
        LogCapture log;
        for (int i = 0; i < 3; ++i)
            drawOneFrame();
        EXPECT_EQ(log.count("does not compile"), 1u) << ::testing::PrintToString(log.lines());
        EXPECT_EQ(log.count(name), 1u) << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains("no_such_colour"))
            << "the compiler's message: " << ::testing::PrintToString(log.lines());
        // The layer covers 60 to 100 across and 140 to 180 up, so (80, 160) is its middle.
        // Tolerance 0 asks for the exact vertex colour, and (10, 10) shows that the rest of the
        // view stays black.
        EXPECT_TRUE(near(at(80, 160), Color4B(30, 160, 90, 255), 0));
        EXPECT_TRUE(near(at(10, 10), Color4B(0, 0, 0, 255), 0));
    }
}

TEST_F(DrawTest, ATextureWithoutPixelsDrawsAsAFlatMagentaQuad) {
    auto* empty = new Texture2D(); // never given a picture
    empty->autorelease();
    auto* sprite = Sprite::createWithTexture(empty, Rect(0, 0, 20, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(80, 160);
    sprite->setColor(Color3B(10, 10, 10)); // the vertex colour does not matter
    scene->addChild(sprite);
    LogCapture log;
    drawOneFrame();
    drawOneFrame();
    // The sprite is centred on (80, 160) and covers 70 to 90 by 155 to 165. Two points inside must
    // be magenta, while (80, 170) lies 5 above its top edge and must stay black.
    EXPECT_TRUE(near(at(80, 160), Color4B(255, 0, 255, 255), 0));
    EXPECT_TRUE(near(at(75, 162), Color4B(255, 0, 255, 255), 0));
    EXPECT_TRUE(near(at(80, 170), Color4B(0, 0, 0, 255), 0)) << "only the quad";
    EXPECT_EQ(log.count("has no pixels"), 1u) << ::testing::PrintToString(log.lines());
}

TEST_F(DrawTest, AProgramTheEngineDoesNotHaveIsDrawnInVertexColour) {
    GLProgram* program =
        GLProgram::createWithByteArrays(shaders::POSITION_COLOR_NO_MVP_VERT, shaders::POSITION_COLOR_FRAG);
    GLProgramCache::getInstance()->addGLProgram(program, "Passing");
    auto* layer = LayerColor::create(Color4B(200, 10, 10, 255), 40, 40);
    layer->setGLProgramState(GLProgramState::create(program));
    scene->addChild(layer);
    LogCapture log;
    drawOneFrame();
    // The order matters: the first frame is drawn while the program is still cached, then the
    // cache is emptied and the same recorded commands are replayed. The lookup by name fails
    // during the replay, so the layer's own colour is expected.
    GLProgramCache::getInstance()->reset(); // the frame still names "Passing"; it is gone
    drawer->drawFrame(director->getRenderer()->getRecordedCommands());
    EXPECT_TRUE(log.contains("no program named \"Passing\"")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(near(at(20, 20), Color4B(200, 10, 10, 255), 0));
}
