#pragma once
// The hangar: the five planes in a bar, the shown plane's stats and star tier, equipping the
// plane to fly and raising a plane's level for coins. Every text it shows is a number or a
// text of the game database.
//
// A plane's tier is its level / 10; the stars panel shows tier t as "initial_lv<t + 1>". An
// upgrade that completes a tier (progress 1 or more) sends a star flying into its place.

#include <string>

#include "battle/SkillManager.h"
#include "scene/RefPtr.h"
#include "screens/PlaneScrollView.h"
#include "ui/WqCoreLayer.h"

class QXButton;

class HangarView : public WqCoreLayer {
public:
    // What updateUpgradeBtn answers.
    static constexpr int kUpgradeAffordable = 0;
    static constexpr int kUpgradeMax = 1;
    static constexpr int kUpgradeNoMoney = 2;

    // The count-ups start after these delays and tick at this interval.
    static constexpr float kAttackCountDelay = 1.2f;
    static constexpr float kHpCountDelay = 1.3f;
    static constexpr float kCountInterval = 0.02f;

    // Where the two star sprites rest.
    static const engine::Vec2 kDefaultStarRest;
    static const engine::Vec2 kActionStarRest;

    // A negative cost is the highest level; otherwise the coins decide.
    static int upgradeState(int cost, int coins);
    // A rise of d counted up: 100 ticks of d/100 + 1 from 100 on, else d ticks of 1.
    struct CountUp {
        int ticks;
        int step;
    };
    static CountUp countUpSteps(int difference);
    static int tierOf(int level) { return level / 10; }

    static HangarView* create();
    ~HangarView() override;

    void onEnter() override;
    void onExit() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void initView();
    void initPlaneScrollView(PLANETYPE plane);
    void changePlane(PLANETYPE plane);
    void equipPlane(PLANETYPE plane);
    void unlockPlane(PLANETYPE plane);
    void upgradePlane(PLANETYPE plane);
    int updateUpgradeBtn(int cost);
    void setStatusInfo(int attack, int hp, const std::string& fireRate, float progress);
    void upgradeStatusCCB(const UpgradeInfo& before, const UpgradeInfo& after);
    void upgradeStatusCCB_addInfo(const UpgradeInfo& before, const UpgradeInfo& after);
    void changePlaneCCBAndId(PLANETYPE plane, int tier);

    PLANETYPE getEquipPlane() const { return _equipPlane; }
    PLANETYPE getCurrentPlane() const { return _currentPlane; }
    PlaneScrollView* getPlaneScrollView() const { return _planeScrollView.get(); }
    WqCoreLayer* getPlaneLayer() const { return _planeLayer.get(); }
    int getShownAttack() const { return _shownAttack; }
    int getShownHp() const { return _shownHp; }

private:
    // The record of a plane's saved level.
    static UpgradeInfo planeRecord(PLANETYPE plane);
    // The star of a completed tier flies into its place on the stars panel.
    void flyStar(int tier);
    void landStar(int tier);
    // Both loose stars back where they rest.
    void restStars();
    void shakeCamera();
    void resetStars(int tier);

    int _shownAttack = 0;
    int _shownHp = 0;
    lumivex::RefPtr<WqCoreLayer> _planeLayer;
    // Members, held by the member map.
    WqCoreLayer* _statusPanel = nullptr;
    WqCoreLayer* _starsPanel = nullptr;
    QXButton* _equipButton = nullptr;
    QXButton* _upgradeButton = nullptr;
    PLANETYPE _equipPlane = 0;
    PLANETYPE _currentPlane = 0;
    lumivex::RefPtr<PlaneScrollView> _planeScrollView;
};

class HangarViewLoader : public LayerLoader {
public:
    static HangarViewLoader* loader();
    ~HangarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
