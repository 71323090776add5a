/*
 * Runs application tests against the built assets, with the texture and sprite caches, the file
 * settings, the director and the Java side reset before and after. frame() waits for pending
 * texture loads before it steps the director, so a test does not depend on how fast they finish.
 */
#include "support/BuiltContentTest.h"

#include "base/BigFile.h"
#include "base/QXSQLiteManager.h"
#include "engine/engine.h"
#include "host_support/JavaSide.h"

namespace apptest {

void BuiltContentTest::SetUp() {
    hostsupport::JavaSide::get().reset();
    resetEngine();
    AppTest::SetUp();
}

void BuiltContentTest::TearDown() {
    QXSQLiteManager::getInstance()->closeDB();
    resetEngine();
    AppTest::TearDown();
    hostsupport::JavaSide::get().reset();
}

void BuiltContentTest::resetEngine() {
    engine::TextureCache::getInstance()->reset();
    BigFile::purgeInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Saved across files->reset() and set again below, so the test keeps the directory it was
    // using.
    const std::string writable = files->getWritablePath();
    files->reset();
    files->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) + "/assets/");
    files->configureWritablePath(writable);
    engine::SpriteFrameCache::getInstance()->reset();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setOpenGLView(nullptr);
}

void BuiltContentTest::frame(float dt) {
    engine::TextureCache::getInstance()->waitForAsyncLoads();
    engine::Director::getInstance()->step(dt);
}

void BuiltContentTest::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

engine::Scene* BuiltContentTest::runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

} // namespace apptest
