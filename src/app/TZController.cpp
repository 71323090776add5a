/*
 * Switches between the game's screens. A method loads a scene file and puts its root into a new
 * scene that replaces the running one; the revive and dead popups go over the running scene
 * instead. Map, shop and hangar are pages of a tab bar that is loaded anew for each switch. The
 * constructor registers the methods with ScreenRoutes, so callers can reach them without this
 * class. When the root of a screen cannot be loaded, a message is logged and the running scene
 * stays.
 */
#include "app/TZController.h"

#include <memory>
#include <string>
#include <vector>

#include "base/DataManager.h"
#include "ui/QXDrawNode.h"
#include "ui/ScreenRoutes.h"
#include "base/QXSQLiteManager.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"
#include "battle/GameDeadView.h"
#include "battle/GameReviveView.h"
#include "battle/GameWinView.h"
#include "battle/LevelManager.h"
#include "battle/LevelStart.h"
#include "base/PlaneConfig.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "screens/DownBarView.h"
#include "screens/RewardView.h"
#include "screens/ShopView.h"
#include "screens/UnLockView.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

// The scene replaces the running one, or starts the director when none runs yet.
void runScene(engine::Scene* scene) {
    // The director has to be started with its first scene; replacing is for when one already runs.
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

// A new scene holding the root.
void runInNewScene(engine::Node* root) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root, 0);
    runScene(scene);
}

// The tab bar, or none (logged) when its file cannot be read.
DownBarView* tabBar() {
    DownBarView* bar = DownBarView::Layer();
    if (!bar) engine::log("【界面】downbar could not be read; the menu stays as it is");
    return bar;
}

template <typename Screen> Screen* loadScreen(const char* fileName) {
    // Null both when the file cannot be read and when its root is of another class than Screen;
    // the log text is the same for the two.
    auto* screen = dynamic_cast<Screen*>(loadFromCCB(fileName, nullptr));
    if (!screen) engine::log("【界面】%s could not be read; the screen is skipped", fileName);
    return screen;
}

// A popup of the battle over the running scene, or the director's first scene.
void showOverRunningScene(engine::Node* popup, int zOrder) {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) {
        // The z order matters only here, among the running scene's other children; in a scene of
        // its own the popup is the single child and gets 0.
        running->addChild(popup, zOrder);
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(popup, 0);
    director->runWithScene(scene);
}

// The shader test scenes: a background picture and a sprite drawn with a test program whose
// float "deltX" is stepped every frame.
void runShaderTest(const char* fragmentFile) {
    engine::Scene* scene = engine::Scene::create();
    // The background may be missing and the test still runs; without the logo sprite there is
    // nothing to draw, and the method returns before the scene is shown.
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("outGame_BG_1.png")) {
        background->setPosition(320, 640);
        scene->addChild(background);
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("outGame_begin_logo.png");
    if (!sprite) {
        engine::log("【界面】shader test: no picture to draw");
        return;
    }
    sprite->setPosition(320, 640);
    scene->addChild(sprite);
    // When the program cannot be built, the sprite keeps its normal drawing and the scene is still
    // shown.
    if (engine::GLProgram* program =
            engine::GLProgram::createWithFilenames("shader_TEST.vsh", fragmentFile)) {
        engine::GLProgramState* state = engine::GLProgramState::create(program);
        state->setUniformTexture("u_texture1", sprite->getTexture());
        sprite->setGLProgramState(state);
        // Shared with the scheduled function, since the value must outlive this method and carry
        // over from frame to frame.
        auto deltX = std::make_shared<float>(0.0f);
        sprite->schedule(
            [state, deltX](float dt) {
                *deltX += dt;
                // Keeps the value cycling within 0 to 1: 0.99 plus a step of 0.02 becomes 1.01 and
                // wraps to 0.01. One subtraction is made per call, so a step of several seconds
                // takes several calls to come back into range.
                if (*deltX > 1.0f) *deltX -= 1.0f;
                state->setUniformFloat("deltX", *deltX);
            },
            "update");
    }
    runScene(scene);
}

} // namespace

TZController::TZController() {
    // The routes are given by position, so their order must match the one ScreenRoutes expects;
    // several share a signature, and a swap would still compile. They capture this, which is why
    // the destructor clears them.
    ScreenRoutes::set({[this] { runMapView(); }, [this] { runUnLockTalentView(); },
                       [this] { runUnLockShopView(); }, [this] { showLightTest(); },
                       [this]() -> engine::Node* { return runShopView(); },
                       [this] { runUnLockEquipView(); }});
    ScreenRoutes::setResults(
        {[this](int a, int b, int c, int d, int e, int f) { runMapView(a, b, c, d, e, f); },
         [this] { runHangarView(); }, [this](int mapLevel) { runLevelView(mapLevel); }});
}

TZController::~TZController() {
    ScreenRoutes::clear();
}

void TZController::runMapView() {
    engine::log("【界面】地图界面");
    ++_mapViewCount;
    // Clears the numbers left by an earlier switch with a reward. The count and the numbers record
    // the request, so they change even when the tab bar then fails to load.
    _mapViewArgs = {};
    DownBarView* bar = tabBar();
    if (!bar) return;
    runInNewScene(bar);
    bar->showMapView();
}

// The map with a reward popup on top. The six numbers are kept in _mapViewArgs and passed on
// unchanged to the popup. If the popup cannot be loaded the map is still shown without it; if the
// tab bar cannot be loaded nothing is switched.
void TZController::runMapView(int a, int b, int c, int d, int e, int f) {
    engine::log("【界面】地图界面");
    ++_mapViewCount;
    _mapViewArgs = {a, b, c, d, e, f};
    RewardView* reward = loadScreen<RewardView>("outGame_RewardFly");
    if (reward) reward->setInfo(a, b, c, d, e, f);
    DownBarView* bar = tabBar();
    if (!bar) return;
    // The popup is in place before the switch, so it shows together with the map.
    if (reward) bar->addChild(reward, kPopupZOrder);
    runInNewScene(bar);
    bar->showMapView();
}

// Returns the shop page of the new tab bar, or null when the bar could not be loaded. The page is
// asked for after showShopView, once the bar has been told to show it.
ShopView* TZController::runShopView() {
    engine::log("【界面】商店界面");
    DownBarView* bar = tabBar();
    if (!bar) return nullptr;
    runInNewScene(bar);
    bar->showShopView();
    return bar->getShopView();
}

void TZController::runHangarView() {
    DownBarView* bar = tabBar();
    if (!bar) return;
    runInNewScene(bar);
    bar->showEquipView();
}

void TZController::runLevelView(int mapLevel) {
    DataManager* data = DataManager::getInstance();
    const int cost = PlaneConfig::getEnergyCost();
    // Energy equal to the cost is enough: at a cost of 5, a player with 5 starts the level and one
    // with 4 is sent to the map. Nothing is spent here; spendAndStart does that.
    if (data->getEnergyNum() < cost) {
        runMapView();
        return;
    }
    LevelStart::spendAndStart(mapLevel, kPopupZOrder);
}

// Shows the unlock screen for one feature, reports it to the analytics and sets that feature's
// setUsrUnlock flag to false. The view is loaded before any of this, so a failed load leaves the
// flags as they were and the unlock can be shown on a later call. The scene is switched last, with
// the click handler and animation already set.
void TZController::runUnLockView(Unlock which) {
    UnLockView* view = UnLockView::Layer();
    if (!view) {
        engine::log("【界面】outgame_unlock could not be read; the unlock is skipped");
        return;
    }
    DataManager* data = DataManager::getInstance();
    qx::QXAnalytics* analytics = qx::QXAnalytics::getInstance();
    switch (which) {
    case Unlock::Shop:
        // The click handler decides where the player goes next: the map after the shop or talent
        // unlock, the shop after the equipment unlock. It captures this, so the controller must
        // still exist when the view is clicked.
        view->_onClick = [this] { runMapView(); };
        view->playAnimation("unlock_shop");
        analytics->onTech_ShopUnLock();
        data->setUsrUnlock_Shop(false);
        break;
    case Unlock::Equip:
        view->_onClick = [this] { runShopView(); };
        view->playAnimation("unlock_equip");
        analytics->onTech_EquipUnLock();
        data->setUsrUnlock_Equip(false);
        break;
    case Unlock::Talent:
        view->_onClick = [this] { runMapView(); };
        view->playAnimation("unlock_talent");
        // Talent alone has a second flag: setTalentUnlock records the feature as open, while
        // setUsrUnlock_Talent is set to false like its counterparts in the other cases.
        data->setTalentUnlock(true);
        analytics->onTech_TalentSystemUnLock();
        data->setUsrUnlock_Talent(false);
        break;
    }
    runInNewScene(view);
}

void TZController::runUnLockShopView() {
    runUnLockView(Unlock::Shop);
}

void TZController::runUnLockEquipView() {
    runUnLockView(Unlock::Equip);
}

void TZController::runUnLockTalentView() {
    runUnLockView(Unlock::Talent);
}

void TZController::runTalentView() {
    if (engine::Node* talent = loadFromCCB("outGame_talent_bg", nullptr))
        runInNewScene(talent);
    else
        engine::log("【界面】outGame_talent_bg could not be read; the screen is skipped");
}

void TZController::runGameReviveView() {
    GameReviveView* revive = loadScreen<GameReviveView>("outGame_save");
    if (!revive) return;
    revive->setName("outGame_save");
    // Shown with fixed numbers and not with those of a battle; the dead and win screens below do
    // the same.
    revive->show(1, 1);
    showOverRunningScene(revive, kRevivePopupZOrder);
}

void TZController::runGameDeadView() {
    GameDeadView* dead = loadScreen<GameDeadView>("a39_outGame_dead");
    if (!dead) return;
    dead->setName("gameDeadView");
    dead->show(1, 100);
    showOverRunningScene(dead, kRevivePopupZOrder);
}

void TZController::runGameWinView() {
    GameWinView* win = loadScreen<GameWinView>("outGame_win");
    if (!win) return;
    win->showWin(1, 1, 80, 2000, 5, 6, 105, 180);
    win->setDesignInfo(1, 2, 3, 5, 6, 3);
    // Unlike the revive and dead popups, the win screen replaces the running scene.
    runInNewScene(win);
}

void TZController::runDebugView() {
    QXSQLiteManager* game = QXSQLiteManager::getInstance();
    // The game connection is closed and opened again on the live file before the screen loads, so
    // it stays reopened even when qx_debug cannot be read.
    game->closeDB();
    game->initDB(engine::FileUtils::getInstance()->getWritablePath() + "PlaneDB.db");
    engine::Node* debug = loadFromCCB("qx_debug", nullptr);
    if (!debug) {
        engine::log("【界面】qx_debug could not be read; the screen is skipped");
        return;
    }
    debug->setName("qx_debug");
    runInNewScene(debug);
}

// Writes a log line and leaves the running scene alone.
void TZController::runTestView() {
    engine::log("【界面】测试界面");
}

// Fills a scene with 500 looping enemies, 50 rows of 10, spaced 45 across and 22 up: x runs from
// 50 to 455 and y from 50 to 1128. The scene is run after the last one is placed, so a failed load
// at any point leaves the running scene as it is.
void TZController::runTestEnemys() {
    engine::Scene* scene = engine::Scene::create();
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 10; ++column) {
            auto* enemy = dynamic_cast<WqCoreLayer*>(loadFromCCB("scenemy_1", nullptr));
            if (!enemy) {
                engine::log("【界面】scenemy_1 could not be read; the enemy test is skipped");
                return;
            }
            enemy->setPosition(50.0f + 45.0f * static_cast<float>(column),
                               50.0f + 22.0f * static_cast<float>(row));
            scene->addChild(enemy);
            enemy->playAnimation("normalloop");
        }
    runScene(scene);
}

void TZController::showLightTest() {
    runShaderTest("shader_light1.fsh");
}

void TZController::showLightTest2() {
    runShaderTest("shader_light2.fsh");
}

void TZController::showSplineTest() {
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("outGame_BG_1.png")) {
        background->setPosition(320, 640);
        scene->addChild(background);
    }
    QXDrawNode* strip = QXDrawNode::create(24, engine::Color3B(255, 255, 255), "all_efx.png");
    // Without the strip the scene still runs and shows just the background.
    if (strip) {
        scene->addChild(strip);
        // The strip draws the caller's points: they live with the scheduled function.
        auto points = std::make_shared<std::vector<engine::Vec2>>(12);
        strip->schedule(
            [strip, points](float) {
                // Each call places the 12 points afresh: x anywhere from 40 to 600, y in steps of
                // 90 from 100 to 1090, shifted by up to 30 either way. Neighbours stay in rising
                // order, since two opposite shifts close at most 60 of the 90.
                for (size_t i = 0; i < points->size(); ++i)
                    (*points)[i] =
                        engine::Vec2(engine::random(40.0f, 600.0f),
                                     100.0f + 90.0f * static_cast<float>(i) + engine::random(-30.0f, 30.0f));
                // The strip gets a bare pointer to the points. The vector keeps its size, so its
                // storage does not move between calls.
                strip->setInfo(static_cast<int>(points->size()), points->data(), 24);
            },
            "update");
    }
    runScene(scene);
}
