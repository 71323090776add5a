/*
 * Creates a blurred sprite over a cached texture and checks the shader program and uniform values
 * it draws with, first on the sprite's program state and then in the recorded draw commands. The
 * fixture writes the two extra pictures the shader samples and makes their directory searchable
 * before any sprite is created. One test announces a recreated renderer and checks which settings
 * survive the rebuild of the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SpriteBlur.h"
#include "engine/engine.h"
#include "support/AppTest.h"

namespace {

class SpriteBlurTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        files = engine::FileUtils::getInstance();
        // Taken before the extra directory is added, because the file utilities are shared and
        // TearDown has to put the old list back.
        searchPaths = files->getSearchPaths();
        // The mask and tint pictures come from the writable directory; the shader is shipped.
        savePicture("mask.png", 2, 2);
        savePicture("red.png", 2, 2);
        files->addSearchPath(directory, true);
        engine::Image image;
        // The picture is 16 by 8, not square, so the resolution uniform checked later would show
        // width and height swapped.
        const std::vector<uint8_t> rgba(16 * 8 * 4, 200);
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 16, 8, false));
        texture = engine::TextureCache::getInstance()->addImage(&image, "picture");
        ASSERT_NE(texture, nullptr);
    }
    void TearDown() override {
        files->setSearchPaths(searchPaths);
        engine::TextureCache::getInstance()->reset();
        AppTest::TearDown();
    }

    void savePicture(const std::string& name, int w, int h) {
        engine::Image image;
        const std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
        // A fatal assertion in a helper leaves only the helper, so SetUp carries on after a
        // picture that could not be written, with the failure already recorded.
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), w, h, false));
        ASSERT_TRUE(image.saveToFile(directory + "/" + name));
    }

    // An absent uniform reads as -1, a value that no test expects, so it cannot pass for a real
    // setting such as a radius of 0.
    float uniformFloat(SpriteBlur* sprite, const std::string& name) {
        const engine::UniformValue* u = sprite->getGLProgramState()->getUniformValue(name);
        return u ? u->getFloat() : -1;
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> searchPaths;
    engine::Texture2D* texture = nullptr;
};

TEST_F(SpriteBlurTest, DrawsWithTheBlurProgramAndItsUniforms) {
    engine::LogCapture log;
    SpriteBlur* sprite = SpriteBlur::create(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(log.contains("false")); // the engine sprite refuses an empty file name
    engine::GLProgramState* state = sprite->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->getGLProgram()->getFragmentSource().find("uniform float blurRadius;"),
              std::string::npos);
    EXPECT_EQ(state->getGLProgram()->getVertexSource(), engine::shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT);

    EXPECT_EQ(state->getUniformValue("resolution")->getVec2(), engine::Vec2(16, 8));
    EXPECT_NE(state->getUniformValue("u_texture1")->textureName.find("mask.png"), std::string::npos);
    EXPECT_NE(state->getUniformValue("u_texture2")->textureName.find("red.png"), std::string::npos);
    // The values before any setter is called: radius 0 and 7 samples.
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "blurRadius"), 0);
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "sampleNum"), 7);

    sprite->setBlurRadius(3.5f);
    sprite->setBlurSampleNum(4);
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "blurRadius"), 3.5f);
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "sampleNum"), 4);
}

TEST_F(SpriteBlurTest, ARecreatedContextRebuildsTheProgram) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    SpriteBlur* sprite = SpriteBlur::create(texture);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    director->step(0);
    sprite->setBlurRadius(2);
    sprite->setBlurSampleNum(3);
    // Kept for comparison, because the rebuild must give the sprite a different program object,
    // not the old one again.
    engine::GLProgram* before = sprite->getGLProgram();

    // Stands in for a lost graphics context: the sprite is expected to react to the event itself,
    // with no call from the test.
    director->getEventDispatcher()->dispatchCustomEvent(engine::Renderer::EVENT_RENDERER_RECREATED);
    EXPECT_NE(sprite->getGLProgram(), before);
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "blurRadius"), 2); // kept
    EXPECT_FLOAT_EQ(uniformFloat(sprite, "sampleNum"), 7);  // back to the program's own

    director->step(0);
    // Without this flag the test would also pass on a frame with no quad command, as the loop
    // would then check nothing.
    bool found = false;
    for (const auto& c : director->getRenderer()->getRecordedCommands()) {
        if (c.type != engine::RecordedCommand::Type::QUADS) continue;
        found = true;
        // Looks at what was submitted for drawing, not at the sprite's state, so the kept radius
        // is shown to reach the new program. If the uniform were absent, at() would throw.
        EXPECT_FLOAT_EQ(c.uniforms.at("blurRadius").getFloat(), 2);
    }
    EXPECT_TRUE(found);
}

// A null texture is answered with a null sprite, so callers that may lack a texture have to check
// the result.
TEST_F(SpriteBlurTest, NoTextureGivesNoSprite) {
    EXPECT_EQ(SpriteBlur::create(nullptr), nullptr);
}

} // namespace
