// The screen switcher: whole screens in new scenes, popups on the running scene, the level start
// with its energy check and transition, and the unlock sequences.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "app/GameClassLoaders.h"
#include "app/TZController.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"
#include "battle/GameReviveView.h"
#include "battle/LevelManager.h"
#include "scene/QORAnimationManager.h"
#include "scene/RefPtr.h"
#include "engine/engine.h"
#include "screens/DownBarView.h"
#include "screens/RewardView.h"
#include "screens/ShopView.h"
#include "screens/UnLockView.h"
#include "support/BuiltContentTest.h"

namespace {

class TZControllerTest : public apptest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        registerNodeLoaderLibrary(gameClassLoaders());
        ctrl = new TZController();
        menu = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(menu);
        frame();
        startsBefore = LevelManager::getInstance()->getStartCount();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        ctrl->release();
        BuiltContentTest::TearDown();
    }
    // The one screen of the running scene.
    template <typename Screen> static Screen* runningScreen() {
        engine::Scene* scene = runningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().at(0));
    }
    int starts() const { return LevelManager::getInstance()->getStartCount() - startsBefore; }
    // The child of the menu scene at that z-order (none when there is none).
    engine::Node* menuChildAt(int zOrder) const {
        for (engine::Node* child : menu->getChildren())
            if (child->getLocalZOrder() == zOrder) return child;
        return nullptr;
    }

    TZController* ctrl = nullptr;
    engine::Scene* menu = nullptr;
    int startsBefore = 0;
};

TEST_F(TZControllerTest, ALevelWithExactlyTheCostSpendsItAllAndStartsAfterTheTransition) {
    DataManager* data = DataManager::getInstance();
    data->setEnergyNum(10);
    data->setEquipPlane(3);
    ctrl->runLevelView(2);
    EXPECT_EQ(data->getEnergyNum(), 0);
    auto* transition = dynamic_cast<WqCoreLayer*>(menuChildAt(TZController::kPopupZOrder));
    ASSERT_NE(transition, nullptr);
    const float duration = transition->getAnimationTime("anim_in");
    EXPECT_FLOAT_EQ(duration, 0.5f);
    ASSERT_NE(transition->getAnimationManager(), nullptr);
    const char* playing = transition->getAnimationManager()->getRunningSequenceName();
    EXPECT_STREQ(playing ? playing : "", "anim_in");

    // The battle starts once, d + 0.1 s later.
    frames(35); // 0.583 s
    EXPECT_EQ(starts(), 0);
    frames(2); // 0.617 s
    ASSERT_EQ(starts(), 1);
    LevelManager* battle = LevelManager::getInstance();
    EXPECT_EQ(battle->getPlane(), 3);
    EXPECT_EQ(battle->getMapLevel(), 2);
    EXPECT_EQ(battle->getStage(), 1);
    EXPECT_EQ(battle->getStageLevel(), 5);
    frames(60);
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(runningScene()->getName(), "battle");
}

TEST_F(TZControllerTest, ALevelWithoutEnoughEnergyShowsTheMapAgainAndSpendsNothing) {
    DataManager::getInstance()->setEnergyNum(9);
    engine::LogCapture log;
    ctrl->runLevelView(1);
    EXPECT_EQ(DataManager::getInstance()->getEnergyNum(), 9);
    EXPECT_EQ(menuChildAt(TZController::kPopupZOrder), nullptr);
    frames(60);
    EXPECT_EQ(starts(), 0);
    EXPECT_NE(runningScreen<DownBarView>(), nullptr);
    EXPECT_TRUE(log.contains("【界面】地图界面"));
}

TEST_F(TZControllerTest, AMissingTransitionStartsTheBattleAtOnceForTheEnergySpent) {
    // A resource root without the transition's scene file.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(apptest::freshDirectory("no-assets") + "/");
    DataManager::getInstance()->setEnergyNum(25);
    engine::LogCapture log;
    ctrl->runLevelView(1);
    EXPECT_TRUE(log.contains("loading transition unavailable"));
    EXPECT_EQ(DataManager::getInstance()->getEnergyNum(), 15);
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(LevelManager::getInstance()->getMapLevel(), 1);
}

TEST_F(TZControllerTest, TheRewardPopupIsOnTheTabBarBeforeTheMapIsShown) {
    ctrl->runMapView(1, 2, 3, 4, 5, 6);
    frame();
    auto* bar = runningScreen<DownBarView>();
    ASSERT_NE(bar, nullptr);
    RewardView* reward = nullptr;
    for (engine::Node* child : bar->getChildren())
        if (auto* r = dynamic_cast<RewardView*>(child)) reward = r;
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getLocalZOrder(), TZController::kPopupZOrder);
    EXPECT_EQ(reward->getCoins(), 1);
    EXPECT_EQ(reward->getGems(), 2);
    EXPECT_EQ(reward->getDesignType(1), 3);
    EXPECT_EQ(reward->getDesignType(2), 4);
    EXPECT_EQ(reward->getDesignType(3), 5);
}

TEST_F(TZControllerTest, TheShopSwitchHandsBackTheShopPage) {
    DataManager::getInstance()->setUsrTech_Shop(false);
    ShopView* shop = ctrl->runShopView();
    ASSERT_NE(shop, nullptr);
    frame();
    auto* bar = runningScreen<DownBarView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getShopView(), shop);
    EXPECT_EQ(bar->getCurrentTab(), DownBarView::kTabShop);
    EXPECT_TRUE(shop->isVisible());
}

TEST_F(TZControllerTest, ShopAndHangarShowTheTabBar) {
    struct Row {
        const char* name;
        std::function<void(TZController*)> run;
        const char* says;
    } rows[] = {
        {"map", [](TZController* c) { c->runMapView(); }, "【界面】地图界面"},
        {"shop", [](TZController* c) { c->runShopView(); }, "【界面】商店界面"},
        {"hangar", [](TZController* c) { c->runHangarView(); }, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        engine::LogCapture log;
        r.run(ctrl);
        frame();
        EXPECT_NE(runningScreen<DownBarView>(), nullptr);
        if (r.says)
            EXPECT_TRUE(log.contains(r.says));
        else
            EXPECT_FALSE(log.contains("【界面】"));
    }
}

TEST_F(TZControllerTest, UnlocksReportClearTheirFlagAndEndInTheirPage) {
    struct Row {
        const char* name;
        std::function<void(TZController*)> run;
        const char* event;
        bool (DataManager::*pending)() const;
        void (DataManager::*setPending)(bool);
        const char* endsIn;
    } rows[] = {
        {"shop", [](TZController* c) { c->runUnLockShopView(); }, "TA_Tech_ShopUnLock",
         &DataManager::getUsrUnlock_Shop, &DataManager::setUsrUnlock_Shop, "【界面】地图界面"},
        {"equipment", [](TZController* c) { c->runUnLockEquipView(); }, "TA_Tech_EquipUnLock",
         &DataManager::getUsrUnlock_Equip, &DataManager::setUsrUnlock_Equip, "【界面】商店界面"},
        {"talent", [](TZController* c) { c->runUnLockTalentView(); }, "TA_Tech_TalentSystemUnLock",
         &DataManager::getUsrUnlock_Talent, &DataManager::setUsrUnlock_Talent, "【界面】地图界面"},
    };
    auto* kit = analytics::AnalyticsKit::getInstance();
    DataManager* data = DataManager::getInstance();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        (data->*r.setPending)(true);
        const size_t reports = kit->getEvents(r.event).size();
        engine::LogCapture log;
        r.run(ctrl);
        EXPECT_EQ(kit->getEvents(r.event).size(), reports + 1);
        EXPECT_FALSE((data->*r.pending)());
        frame();
        UnLockView* unlock = runningScreen<UnLockView>();
        ASSERT_NE(unlock, nullptr);
        EXPECT_FALSE(log.contains(r.endsIn));
        // The unlock timeline plays 1.5 s and shows the button; the button moves on.
        frames(95);
        EXPECT_FALSE(log.contains(r.endsIn));
        engine::Node* button = unlock->getNode("btn_continue");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        QORControlHandler goOn = unlock->onResolveQORCCControlSelector(unlock, "onClickBtn");
        ASSERT_TRUE(goOn);
        const lumivex::RefPtr<UnLockView> held = unlock; // a second tap before the switch
        goOn(unlock, 32);
        goOn(unlock, 32);
        frame();
        EXPECT_TRUE(log.contains(r.endsIn));
        EXPECT_NE(runningScreen<DownBarView>(), nullptr);
    }
}

TEST_F(TZControllerTest, TheTalentUnlockMakesTheTalentSystemAvailable) {
    DataManager* data = DataManager::getInstance();
    data->setTalentUnlock(false);
    ctrl->runUnLockTalentView();
    EXPECT_TRUE(data->getTalentUnlock());
}

TEST_F(TZControllerTest, RevivePopupGoesOnTheRunningSceneOrStartsTheDirector) {
    ctrl->runGameReviveView();
    auto* revive = dynamic_cast<GameReviveView*>(menuChildAt(TZController::kRevivePopupZOrder));
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->getName(), "outGame_save");

    engine::Director::getInstance()->reset();
    ctrl->runGameReviveView();
    frame();
    ASSERT_NE(runningScreen<GameReviveView>(), nullptr);
}

TEST_F(TZControllerTest, TheEnemyTestLaysOutFiveHundredEnemiesOnAGrid) {
    ctrl->runTestEnemys();
    frame();
    engine::Scene* scene = runningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 500);
    const engine::Node* last = scene->getChildren().at(499);
    EXPECT_EQ(scene->getChildren().at(0)->getPosition(), engine::Vec2(50, 50));
    EXPECT_EQ(scene->getChildren().at(1)->getPosition(), engine::Vec2(95, 50));
    EXPECT_EQ(scene->getChildren().at(10)->getPosition(), engine::Vec2(50, 72));
    EXPECT_EQ(last->getPosition(), engine::Vec2(50 + 45 * 9, 50 + 22 * 49));
}

TEST_F(TZControllerTest, TheDebugPanelReopensTheGameDatabase) {
    ctrl->runDebugView();
    frame();
    engine::Scene* scene = runningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getChildByName("qx_debug"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(directory + "PlaneDB.db"));
}

} // namespace
