#pragma once
// The screen switcher: builds a new engine scene around a screen read from its scene file and
// replaces the running scene with it, or adds a popup on top of the running scene (z-order 999,
// 998 for the revive and defeat popups). It has no state of its own; the one instance lives in
// gCtrl. A scene file that cannot be read skips the switch with a log line.

#include "engine/Ref.h"

class ShopView;

class TZController : public engine::Ref {
public:
    static constexpr int kPopupZOrder = 999;
    static constexpr int kRevivePopupZOrder = 998;

    // Fills in the screens' routes to this switcher; the destructor empties them.
    TZController();
    ~TZController() override;

    // The tab bar on its map page; with six integers the reward popup flies in above it.
    void runMapView();
    void runMapView(int a, int b, int c, int d, int e, int f);
    // The tab bar on its shop or equipment page; the shop's returns its page (none when the bar
    // cannot be read).
    ShopView* runShopView();
    void runHangarView();
    // Starts map level L when the energy covers the cost: the energy is spent, the "loading"
    // transition plays its "anim_in" and the battle starts 0.1 s after it has played. Without
    // enough energy the map is shown again.
    void runLevelView(int mapLevel);
    // The unlock animations; the shop and talent unlocks end on the map, the equipment unlock
    // in the shop.
    void runUnLockShopView();
    void runUnLockEquipView();
    void runUnLockTalentView();

    // Debug and test screens.
    void runTalentView();
    void runGameReviveView();
    void runGameDeadView();
    void runGameWinView();
    void runDebugView();
    void runTestView();
    void runTestEnemys();
    void showLightTest();
    void showLightTest2();
    void showSplineTest();

private:
    enum class Unlock { Shop, Equip, Talent };
    void runUnLockView(Unlock which);
};
