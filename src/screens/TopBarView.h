#pragma once
// The top bar of the main menu: the energy, coin, gem and player-level cells ("ccb_energy",
// "ccb_coin", "ccb_gem", "ccb_usrLvl") and the settings button ("onSetting"). While it is
// visible it refreshes every cell each frame (key "refreshEnergy").

#include <string>

#include "ui/WqCoreLayer.h"

class EnergyCellView;
class GemCellView;
class GoldCellView;
class UsrLvlCellView;

class TopBarView : public WqCoreLayer {
public:
    // The time still to wait until the energy pays one level, "%02d:%02d"; empty when it does.
    // The map's start button shows it.
    static std::string lastPlayTime;

    static TopBarView* create();

    void onEnter() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // updateLabel of the four cells.
    void refreshLabel();
    // The defeat summary "a39_outGame_dead", named "gameDeadView", at z-order -2.
    void showGameDeadView(int level, int coins);
    // Nothing: the win summary is the battle's result screen.
    void showGameWinView(int, int, int, int, int, int, int, int, int, int, int, int, int) {}
    // Opens "outGame_pause_out" on the bar.
    void onSetting(engine::Ref* sender, int controlEvent);

    EnergyCellView* getEnergyCell();
    GoldCellView* getGoldCell();
    GemCellView* getGemCell();
    UsrLvlCellView* getUsrLvlCell();
};

class TopBarViewLoader : public LayerLoader {
public:
    static TopBarViewLoader* loader();
    ~TopBarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
