/*
 * Runs the pause screen: three setting switches, a way back to the battle and a confirmed way out
 * to the map. onNodeLoaded looks up the switch cells, and each onEnter reloads their states from
 * DataManager, to which the switches write back. Closing plays the "off" animation and removes the
 * view after the time it returns. The quit confirmation is a child of this view with a removal
 * timer of its own.
 */
#include "battle/GamePauseView.h"

#include <cstring>
#include <string>

#include "base/DataManager.h"
#include "battle/GameQuitView.h"
#include "engine/Log.h"
#include "screens/ModalBackground.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr const char* kRemoveKey = "removeAfterDelay";

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

void pose(WqCoreLayer* cell, bool on) {
    if (cell) cell->playAnimation(on ? "on" : "off");
}

} // namespace

GamePauseView* GamePauseView::create() {
    return engine::createWithInit<GamePauseView>();
}

QORControlHandler GamePauseView::onResolveQORCCControlSelector(engine::Ref* target,
                                                               const char* selectorName) {
    using Handler = void (GamePauseView::*)(engine::Ref*, int);
    static const struct {
        const char* name;
        Handler method;
    } handlers[] = {
        {"onResume", &GamePauseView::onResume},
        {"onCloseResume", &GamePauseView::onResume},
        {"onBackToMain", &GamePauseView::onBackToMain},
        {"onClose", &GamePauseView::onClose},
        {"onSwitchSound", &GamePauseView::onSwitchSound},
        {"onSwitchMusic", &GamePauseView::onSwitchMusic},
        {"onSwitchVibrate", &GamePauseView::onSwitchVibrate},
    };
    // Two names, onResume and onCloseResume, lead to the same method; a name outside the table
    // falls through to the base class.
    if (target == this && selectorName)
        for (const auto& handler : handlers)
            if (std::strcmp(selectorName, handler.name) == 0) return controlHandler(handler.method);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GamePauseView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    _sfx = getWqCoreLayer("ccb_sfx");
    _music = getWqCoreLayer("ccb_music");
    _vibrate = getWqCoreLayer("ccb_vibrate");
}

void GamePauseView::onEnter() {
    WqCoreLayer::onEnter();
    // The settings are read again on each entry, so the cells show the stored values even if those
    // changed while the view was away.
    refreshState();
    playAnimation("on");
    post("btn_setting_open");
}

void GamePauseView::setLevel(int level) {
    setWqLableStr("label_level", "Level " + std::to_string(level));
    // Kept for the quit confirmation, which gets the level from here in onBackToMain.
    _level = level;
}

void GamePauseView::refreshState() {
    DataManager* data = DataManager::getInstance();
    _effectOn = data->getUsrEffect();
    _musicOn = data->getUsrMusic();
    _vibrateOn = data->getUsrVibrate();
    pose(_sfx, _effectOn);
    pose(_music, _musicOn);
    pose(_vibrate, _vibrateOn);
}

// Flips the state and returns the new value for the caller to store. The animation is chosen from
// the old value: true plays "switch_off" and returns false, so the sound switch posts SFX_MUTE and
// saves false. A missing cell loses only its animation.
bool GamePauseView::toggle(WqCoreLayer* cell, bool& state) {
    if (cell) cell->playAnimation(state ? "switch_off" : "switch_on");
    state = !state;
    return state;
}

void GamePauseView::onSwitchSound(engine::Ref*, int) {
    const bool on = toggle(_sfx, _effectOn);
    post(on ? "SFX_UNMUTE" : "SFX_MUTE");
    DataManager::getInstance()->setUsrEffect(on);
}

void GamePauseView::onSwitchMusic(engine::Ref*, int) {
    const bool on = toggle(_music, _musicOn);
    post(on ? "MUSIC_RESUME" : "MUSIC_PAUSE");
    DataManager::getInstance()->setUsrMusic(on);
}

void GamePauseView::onSwitchVibrate(engine::Ref*, int) {
    DataManager::getInstance()->setUsrVibrate(toggle(_vibrate, _vibrateOn));
}

void GamePauseView::closeAfterOff(bool resume) {
    const float seconds = playAnimation("off");
    post(resume ? "UI_back" : "btn_setting_close");
    scheduleOnce(
        [this, resume](float) {
            // The resume callback or the removal may drop the last reference to the view, so it
            // holds itself until release.
            retain();
            if (resume) {
                // A copy is called, so the callback may replace or clear _onResume while it runs.
                auto callback = _onResume;
                if (callback) callback();
            }
            removeFromParentAndCleanup(true);
            release();
        },
        seconds, kRemoveKey);
}

void GamePauseView::onResume(engine::Ref*, int) {
    closeAfterOff(true);
}

void GamePauseView::onClose(engine::Ref*, int) {
    closeAfterOff(false);
}

void GamePauseView::onBackToMain(engine::Ref*, int) {
    post("outGame_quit");
    auto* quit = dynamic_cast<GameQuitView*>(loadFromCCB("outGame_quit", nullptr));
    // The cast gives null both for a scene that cannot be loaded and for one of another class; the
    // pause screen then stays open.
    if (!quit) {
        engine::log("GamePauseView: outGame_quit cannot be read");
        return;
    }
    quit->setName("outGame_quit");
    quit->setLevel(_level);
    quit->_onYes = [] {
        qx::QXAnalytics::getInstance()->onLevelQuit();
        ScreenRoutes::runMapView();
    };
    // The closure is stored in quit itself, so it captures a plain pointer; a held reference would
    // form a cycle and keep quit alive.
    quit->_onNo = [quit] {
        const float seconds = quit->playAnimation("off");
        post("btn_setting_close");
        // On the confirmation itself: under the pause screen's own key it would swallow a
        // resume pressed before it ran, and the battle would stay paused.
        quit->scheduleOnce([quit](float) { quit->removeFromParentAndCleanup(true); }, seconds, kRemoveKey);
    };
    addChild(quit);
}

GamePauseViewLoader* GamePauseViewLoader::loader() {
    auto* loader = new (std::nothrow) GamePauseViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GamePauseViewLoader::~GamePauseViewLoader() = default;

engine::Node* GamePauseViewLoader::createNode(engine::Node*, QORReader*) {
    return GamePauseView::create();
}
