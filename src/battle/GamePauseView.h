#pragma once
// The in-battle pause screen: the level, the sound-effect, music and vibration switches (each
// press toggles and saves at once), resume, and back to the map through the quit confirmation.
// It does not run the battle: the director pauses before adding it and resumes through the
// resume callback.

#include <functional>

#include "ui/WqCoreLayer.h"

class GamePauseView : public WqCoreLayer {
public:
    static GamePauseView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    // The level the screen shows and passes on to the quit confirmation.
    void setLevel(int level);
    int getLevel() const { return _level; }
    // The saved switches, shown on their cells.
    void refreshState();

    void onResume(engine::Ref* sender, int controlEvent);
    void onBackToMain(engine::Ref* sender, int controlEvent);
    void onClose(engine::Ref* sender, int controlEvent);
    void onSwitchSound(engine::Ref* sender, int controlEvent);
    void onSwitchMusic(engine::Ref* sender, int controlEvent);
    void onSwitchVibrate(engine::Ref* sender, int controlEvent);

    bool isEffectOn() const { return _effectOn; }
    bool isMusicOn() const { return _musicOn; }
    bool isVibrateOn() const { return _vibrateOn; }

    // Set by the battle director: the player resumes.
    std::function<void()> _onResume = [] {};

private:
    // Plays "off" and removes the screen after it, running the resume callback first when asked.
    void closeAfterOff(bool resume);
    // Turns the cell and answers the new state.
    bool toggle(WqCoreLayer* cell, bool& state);

    WqCoreLayer* _sfx = nullptr; // the cells are members of this screen
    WqCoreLayer* _music = nullptr;
    WqCoreLayer* _vibrate = nullptr;
    int _level = 0;
    bool _effectOn = true;
    bool _musicOn = true;
    bool _vibrateOn = true;
};

class GamePauseViewLoader : public LayerLoader {
public:
    static GamePauseViewLoader* loader();
    ~GamePauseViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
