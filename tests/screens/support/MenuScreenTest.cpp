/*
 * Sets up and clears away the engine, database and recorded sound around each menu screen test,
 * and offers helpers to read a layer's state. SetUp registers the class loaders and the view
 * before the scene runs; TearDown resets the director first, while the sound layer and database
 * are still there.
 */
#include "support/MenuScreenTest.h"

#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "base/QXSQLiteManager.h"
#include "engine/Label.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "screens/EquipManager.h"
#include "support/ModelTest.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace screenstest {

std::string playing(WqCoreLayer* layer) {
    QORAnimationManager* manager = layer ? layer->getAnimationManager() : nullptr;
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

// Falls back to the last completed sequence because a short one may be over by the time a test
// looks.
std::string shows(WqCoreLayer* layer) {
    const std::string running = playing(layer);
    if (!running.empty() || !layer || !layer->getAnimationManager()) return running;
    return layer->getAnimationManager()->getLastCompletedSequenceName();
}

std::string text(WqCoreLayer* layer, const char* label) {
    engine::Label* node = layer ? layer->getLabel(label) : nullptr;
    return node ? node->getString() : "<none>";
}

size_t events(const char* name) {
    return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
}

void touch(engine::TouchPhase phase, const engine::Vec2& at) {
    engine::TouchInput::deliver(phase, {engine::TouchPoint{1, at}});
}

void MenuScreenTest::SetUp() {
    BuiltContentTest::SetUp();
    registerNodeLoaderLibrary(gameClassLoaders());
    auto* view = engine::GLView::create("menu screen");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->setOpenGLView(view);
    ASSERT_TRUE(apptest::openSampleDatabase(directory + "/PlaneDB.db"));
    // The sample database must be open first, as the player tables are added to that copy.
    ASSERT_TRUE(createPlayerTables());
    EquipManager::getInstance()->clearNewEquipList();
    analytics::AnalyticsKit::getInstance()->reset();
    sound = apptest::RecordingSound::install();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    frame();
}

void MenuScreenTest::TearDown() {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setOpenGLView(nullptr);
    QorWise::destroyInstance();
    QXSQLiteManager::getInstance()->closeDB();
    BuiltContentTest::TearDown();
}

void MenuScreenTest::run(float seconds, float step) {
    // Rounds up to whole frames: 0.05 s at a step of 0.02 runs three. The step must be above zero
    // or the loop never ends.
    for (float t = 0; t < seconds; t += step)
        frame(step);
}

size_t MenuScreenTest::posted(const std::string& event) const {
    size_t n = 0;
    for (const std::string& post : sound->posts)
        n += post == event;
    return n;
}

} // namespace screenstest
