#pragma once
// The adventure page of the main menu: the level map's scroll over a grey content and the start
// button "btn_battle_ready", whose look follows the energy and the equipped main weapon every
// frame ("btn_update"). Built once, when the page first enters the stage.

#include "engine/Scene.h"

class QXButton;
class TZMapScrollView;

class TZMap : public engine::Layer {
public:
    // The button's states.
    static constexpr int kWaitingForEnergy = 0;
    static constexpr int kNoMainWeapon = 1;
    static constexpr int kReady = 2;

    static TZMap* create();
    bool init() override;
    void onEnter() override;

    // The start button's look for the frame: the countdown and the state's timeline.
    void updateButton();

    TZMapScrollView* getScrollView() const { return _scrollView; }
    QXButton* getStartButton() const { return _button; }
    int getButtonState() const { return _buttonState; }

private:
    TZMapScrollView* _scrollView = nullptr; // a child
    QXButton* _button = nullptr;            // a child
    int _buttonState = kReady;
};
