/*
 * Brings the process to the point where a battle can be started: loaders, input, random seed,
 * view, database and player switches, then an empty scene stepped for one frame. The steps set the
 * engine's and the game's singletons, so apply() changes the whole process and not one battle.
 */
#include "BattleSetup.h"

#include "BattleInput.h"
#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "app/GameDBMigration.h"
#include "app/StartGame.h"
#include "app/TZController.h"
#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HostProbe.h"
#include "engine/Scene.h"
#include "soundengine/Harness.h"
#include "ui/WqClassLoader.h"

namespace battleharness {

void BattleSetup::apply() const {
    registerNodeLoaderLibrary(gameClassLoaders());
    // The one switcher the launch makes, kept for the life of the process as there.
    if (screens && !gCtrl) gCtrl = new TZController();
    BattleInput::reset();
    engine::HostProbe::seedRandom(seed);
    engine::Director* director = engine::Director::getInstance();
    auto* view = engine::GLView::create("battle");
    view->setFrameSize(width, height);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    GameDBMigration::openGameDB();
    DataManager* data = DataManager::getInstance();
    data->setUsrGroup(userGroup);
    data->setUnlock3s1Tech(tutorialSeen);
    PlaneConfig::setPlaneSafe(safe);
    // Cleared so that events and sounds of an earlier battle in this process are not counted for
    // the next.
    analytics::AnalyticsKit::getInstance()->reset();
    soundengine::harness::clearPosts();
    director->runWithScene(engine::Scene::create());
    director->step(dt);
}

} // namespace battleharness
