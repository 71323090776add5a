/*
 * Gives a test an empty resource folder on disk and points the engine's file layer at it, so that
 * it reads the files it wrote itself. The engine's shared state is reset before the folder is set
 * up and again before it is removed, so cached content does not pass between tests. Picture
 * helpers return bytes that can be handed to put().
 */
#include "support/ResourceRootTest.h"

#include <unistd.h>

#include <filesystem>

#include "base/BigFile.h"
#include "engine/AudioEngine.h"
#include "engine/BuildSwitches.h"
#include "engine/engine.h"
#include "host_support/JavaSide.h"

namespace apptest {

namespace fs = std::filesystem;

namespace {
// Four bytes per pixel in RGBA order, without row padding: 2 x 3 pixels give 24 bytes.
std::vector<uint8_t> pixels(int w, int h, const engine::Color4B& c) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < w * h; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return rgba;
}

void freshEngine() {
    // Loads still under way finish before the pack and the file layer change under them.
    engine::TextureCache::getInstance()->reset();
    BigFile::purgeInstance();
    engine::FileUtils::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->reset();
    engine::AudioEngine::end();
    engine::AudioEngine::clearCalls();
    engine::BuildSwitches::reset();
    engine::Director::getInstance()->reset();
}
} // namespace

void ResourceRootTest::SetUp() {
    hostsupport::JavaSide::get().reset();
    freshEngine();
    // The process id keeps test programs running in parallel apart. The suite's name is not part
    // of the path, so a same-named test in this process can meet an old folder; hence the removal
    // first.
    const fs::path dir = fs::path(MERIVAND_BINARY_DIR) / "test-tmp" / "app-res" /
                         (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                          std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "assets", ec);
    base = dir.string();
    root = base + "/assets/";
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(root);
    files->configureWritablePath(base + "/writable");
}

void ResourceRootTest::TearDown() {
    freshEngine();
    hostsupport::JavaSide::get().reset();
    std::error_code ec;
    fs::remove_all(base, ec);
}

std::string ResourceRootTest::put(const std::string& relative, const std::string& bytes) {
    const std::string full = root + relative;
    auto* files = engine::FileUtils::getInstance();
    // The path always has a slash, because root ends in one.
    files->createDirectory(full.substr(0, full.find_last_of('/')));
    EXPECT_TRUE(files->writeStringToFile(bytes, full)) << full;
    return full;
}

std::string ResourceRootTest::png(int w, int h, const engine::Color4B& colour) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(engine::Image::encodePNG(pixels(w, h, colour).data(), w, h, out));
    return std::string(out.begin(), out.end());
}

std::string ResourceRootTest::webp(int w, int h, const engine::Color4B& colour) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(engine::Image::encodeWebP(pixels(w, h, colour).data(), w, h, out));
    return std::string(out.begin(), out.end());
}

// A condition that already holds costs no step. The last check after the loop counts the result of
// the eighth step.
bool ResourceRootTest::stepUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 8 && !condition(); ++i)
        engine::Director::getInstance()->step(1.0f / 60.0f);
    return condition();
}

} // namespace apptest
