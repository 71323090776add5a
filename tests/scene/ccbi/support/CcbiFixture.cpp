/*
 * Surrounds each ".ccbi" test with known engine state and supplies its readers, staged scenes and
 * files. SetUp replaces the base fixture's loader library with the game's default one and makes a
 * directory named after the test a search path; TearDown restores the switches and empties the
 * shared caches, audio record and notification center. The read helpers make a new reader on each
 * call and add a root that was read to the scene. Files are written below dir, so they can be
 * saved only after SetUp has run.
 */
#include "support/CcbiFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/AudioEngine.h"
#include "engine/Image.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace ccbitest {

// As a member of the fixture, this is constructed before SetUp and the test body run, so it holds
// the values from before the test changed anything.
SavedSwitches::SavedSwitches()
    : sceneAudio(EngineConfig::getSceneAudioEnable()), ignoreScenePath(EngineConfig::getIgnoreScenePath()),
      opacityScene(EngineConfig::getOpacitySceneEnable()), colorScene(EngineConfig::getColorSceneEnable()),
      pushSoundNotification(EngineConfig::pushNotificationWhenSceneSoundPlayed()),
      useTexturePlist(EngineConfig::isSceneParticleUseTexturePlist()),
      positionTypeSettable(EngineConfig::isSceneParticlePositionTypeSettable()),
      groupWhenSetTexture(EngineConfig::isParticlePositionTypeGroupWhenSetTexture()),
      defaultEmptyPic(EngineConfig::getDefaultEmptyPic()), efxPrefix(EngineConfig::getSceneEfxPrefix()) {}

// Has to cover the same switches as the constructor. One added to only one of the two would leak
// into later tests of the process.
void SavedSwitches::restore() const {
    EngineConfig::setSceneAudioEnable(sceneAudio);
    EngineConfig::setIgnoreScenePath(ignoreScenePath);
    EngineConfig::setOpacitySceneEnable(opacityScene);
    EngineConfig::setColorSceneEnable(colorScene);
    EngineConfig::setPushNotificationWhenSceneSoundPlayed(pushSoundNotification);
    EngineConfig::setSceneParticleUseTexturePlist(useTexturePlist);
    EngineConfig::setSceneParticlePositionTypeSettable(positionTypeSettable);
    EngineConfig::setParticlePositionTypeGroupWhenSetTexture(groupWhenSetTexture);
    EngineConfig::setDefaultEmptyPic(defaultEmptyPic);
    EngineConfig::setSceneEfxPrefix(efxPrefix);
}

void CcbiTest::SetUp() {
    CcbTest::SetUp();
    // The base SetUp has already set library, so that reference is given up before the pointer is
    // overwritten, and the new library is retained in its place.
    library->release();
    library = ccbi::SceneNodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->retain();
    // Without this, a file name used by an earlier test in the same process could be answered from
    // the cache.
    ccbi::SceneReader::releaseAllSceneFileCache();
    // Tests run as processes of their own, side by side: each gets its own directory.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = std::string(MERIVAND_BINARY_DIR) + "/ccbi-test/";
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized tests have slashes in their names: "Rows/Table.Case/0" becomes
    // "Rows_Table.Case_0", a single directory level.
    for (char& c : name)
        if (c == '/') c = '_';
    dir = base + name + "/";
    std::error_code error;
    std::filesystem::remove_all(dir, error); // what an earlier run left
    std::filesystem::create_directories(dir + "sfx", error);
    FileUtils::getInstance()->addSearchPath(dir);
}

void CcbiTest::TearDown() {
    switches.restore();
    ccbi::SceneReader::releaseAllSceneFileCache();
    SpriteFrameCache::getInstance()->reset();
    TextureCache::getInstance()->reset();
    AudioEngine::end();
    AudioEngine::clearCalls();
    NotificationCenter::getInstance()->reset();
    CcbTest::TearDown();
}

ccbi::SceneReader* CcbiTest::newReader(MemberVariableAssigner* assigner, const std::string& rootPath) {
    ccbi::SceneReader* reader = ccbi::SceneReader::create(library, assigner);
    if (reader) reader->setRootPath(rootPath);
    return reader;
}

// Gives null when no reader could be made or the bytes were refused; the scene is then left as it
// was, and callers check the result.
Node* CcbiTest::readScene(const DocBuilder& builder, Ref* owner, MemberVariableAssigner* assigner,
                          const std::string& rootPath) {
    ccbi::SceneReader* reader = newReader(assigner, rootPath);
    Node* root =
        reader ? reader->readNodeGraphFromData(builder.data(), owner, director->getWinSize()) : nullptr;
    if (root) scene->addChild(root);
    return root;
}

Node* CcbiTest::readSceneFile(const std::string& name, Ref* owner) {
    ccbi::SceneReader* reader = newReader();
    Node* root = reader ? reader->readNodeGraphFromFile(dir + name, owner) : nullptr;
    if (root) scene->addChild(root);
    return root;
}

void CcbiTest::save(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // The temporary stream is closed at the end of this statement, so the bytes can be read back
    // as soon as save returns. An existing file of that name is replaced.
    std::ofstream(dir + name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void CcbiTest::savePicture(const std::string& name, int width, int height) const {
    // Four bytes per pixel, all 255: opaque white.
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 255);
    std::vector<uint8_t> png;
    ASSERT_TRUE(Image::encodePNG(rgba.data(), width, height, png));
    save(name, png);
}

SpriteFrame* CcbiTest::cacheFrame(const std::string& name, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
    auto* image = new Image();
    image->initWithRawData(rgba.data(), rgba.size(), width, height, false);
    Texture2D* texture = TextureCache::getInstance()->addImage(image, name);
    image->release();
    SpriteFrame* frame = SpriteFrame::createWithTexture(
        texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    // The frame spans the whole texture. Both are registered under the same name, in caches that
    // TearDown resets, so the pointer is for use within the test.
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

} // namespace ccbitest
