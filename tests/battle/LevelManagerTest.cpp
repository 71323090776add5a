/*
 * Drives whole battles through the LevelManager singleton and checks what they leave in the scene
 * tree, the HUD, the sounds, the events and the log. Time moves in two ways: run lets the engine's
 * clock pass, so animations and delays go on, while step makes a single battle step. Many tests
 * first unschedule "level::update", so that only their own steps count. Views and plane report
 * back through callbacks, which the tests often call by hand in place of a player. The singletons
 * and the static enemy counters outlive a battle, so tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BasePlane.h"
#include "battle/GamePauseView.h"
#include "battle/GameReviveView.h"
#include "battle/InGameSelectSkillView.h"
#include "battle/InGameView.h"
#include "battle/SkillLaunchManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/inGameSelectTechView.h"
#include "support/BattleTest.h"
#include "support/TouchPress.h"

namespace {

using battletest::BattleTest;

class LevelManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
        // With the flag cleared, a stage five that was never passed opens the tutorial instead of
        // scheduling the battle step. Setting it here lets the other tests fight at once.
        DataManager::getInstance()->setUnlock3s1Tech(true);
    }

    // These accessors ask LevelManager each time and keep no pointer, because a new start builds a
    // new scene, HUD and plane.
    InGameView* hud() const { return LevelManager::getInstance()->getInGameView(); }
    WqCoreLayer* hudBar(const char* name) const { return hud() ? hud()->getWqCoreLayer(name) : nullptr; }
    BasePlane* plane() const { return LevelManager::getInstance()->getPlayerPlane(); }
    engine::Scene* battleScene() const { return LevelManager::getInstance()->getBattleScene(); }
    // One battle step, as the scheduler gives it.
    static void step() { LevelManager::getInstance()->update(1.0f / 60.0f); }
    // Experience points just past what the next draw needs (true) or exactly at it (false).
    void pointsForNextDraw(bool past) {
        // The points needed are those spent on earlier draws plus the current threshold. After one
        // draw that is 10 + 26 = 36, and past gives 37.
        const int n = LevelManager::getInstance()->get3s1Num();
        plane()->setExp(LevelManager::getSpentPoints(n) + LevelManager::getThreshold(n) + (past ? 1 : 0));
    }
    // A wave of one enemy that is still alive, as the current wave.
    SpawnEnemy* aliveWave(int index) {
        // Needs a started battle, since the wave goes into its waveLayer. The enemy is both a
        // child of the wave and entered in its enemy list, and the wave is registered under the
        // index that setWaveIndex refers to.
        SpawnEnemy* wave = SpawnEnemy::create();
        BaseEnemy* enemy = BaseEnemy::create();
        wave->addChild(enemy);
        wave->addEnemy(enemy);
        battleScene()->getChildByName("waveLayer")->addChild(wave);
        LevelManager::getInstance()->addWave(index, wave);
        return wave;
    }
    // Asks about this one node only: a paused scene says nothing about its children, so tests
    // check the scene, the waves and the HUD separately.
    static bool paused(engine::Node* node) { return node->getScheduler()->isTargetPaused(node); }
};

TEST_F(LevelManagerTest, AStartBuildsTheBattleSceneInItsLayers) {
    // The capture opens before the start, because the lines checked at the end of this test are
    // logged during it.
    engine::LogCapture logs;
    LevelManager* director = LevelManager::getInstance();
    director->startGame(0, 1, 1);
    engine::Scene* scene = battleScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "battle");

    // The ground: A, B and the two masks, in that order, B and mask 2 a tile (128) higher.
    engine::Node* waveLayer = scene->getChildByName("waveLayer");
    ASSERT_NE(waveLayer, nullptr);
    EXPECT_EQ(waveLayer->getLocalZOrder(), 300);
    EXPECT_EQ(waveLayer->getPosition(), engine::Vec2(320, 640));
    // Only the ground pieces are here at the start. Waves join the same layer later, so tests that
    // want ground A take child 0.
    ASSERT_EQ(waveLayer->getChildrenCount(), 4);
    const float tileY[] = {0, 128, 0, 128};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(waveLayer->getChildren().at(i)->getPosition(), engine::Vec2(0, tileY[i])) << i;
    EXPECT_FALSE(logs.contains("background picture"));

    auto* jetIn = dynamic_cast<WqCoreLayer*>(scene->getChildByName("inGame_jet_in"));
    ASSERT_NE(jetIn, nullptr);
    EXPECT_EQ(jetIn->getLocalZOrder(), 300);
    engine::Node* playerLayer = scene->getChildByName("playerLayer");
    ASSERT_NE(playerLayer, nullptr);
    EXPECT_EQ(playerLayer->getLocalZOrder(), 700);
    EXPECT_EQ(playerLayer->getPosition(), engine::Vec2(320, 640));
    ASSERT_NE(plane(), nullptr);
    EXPECT_EQ(plane()->getParent(), playerLayer);
    EXPECT_EQ(plane()->getName(), "host_1_0");
    // -0.8 * 1280 is -1024. With the layer at y 640 that is -384 in the scene, so the plane starts
    // below the screen.
    EXPECT_EQ(plane()->getPosition(), engine::Vec2(0, -0.8f * 1280));
    auto* loading = dynamic_cast<WqCoreLayer*>(scene->getChildByName("loading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLocalZOrder(), 999);
    EXPECT_EQ(playing(loading), "anim_out");

    ASSERT_NE(director->getNumberView(), nullptr);
    EXPECT_EQ(director->getNumberView()->getLocalZOrder(), 999);
    ASSERT_NE(hud(), nullptr);
    EXPECT_EQ(hud()->getParent(), scene);
    EXPECT_EQ(hud()->getLocalZOrder(), 999);
    ASSERT_NE(director->getTopBar(), nullptr);
    EXPECT_EQ(director->getTopBar()->getLocalZOrder(), 999);
    EXPECT_FALSE(director->getTopBar()->isVisible());
    ASSERT_NE(director->getSuperTimer(), nullptr);
    EXPECT_EQ(director->getSuperTimer()->getPercentage(), 100.0f);
    // The timer is drawn inside the super bar's own node, so it moves and hides along with that
    // bar.
    EXPECT_EQ(director->getSuperTimer()->getParent(), director->getSuperBar()->getNode("node_sbar"));

    // The start action ran at once: the trail plays "initial", the step waits 2 s.
    EXPECT_EQ(playing(jetIn), "initial");
    EXPECT_TRUE(scene->isScheduled("level::update"));
    EXPECT_EQ(sound->posts.front(), "BGM_IG1");
    EXPECT_EQ(eventCount("TA_LevelStart"), 1u);
    EXPECT_TRUE(logs.contains("DropManager::onLevelStart 1 "));
}

TEST_F(LevelManagerTest, ThePlaneFliesInAndTheFirstStepComesTwoSecondsAfterTheStart) {
    LevelManager* director = startBattle();
    run(1.5f);
    // -0.257 * 1280 is about -329, which is y 311 in the scene: the plane has arrived in the lower
    // part of the screen.
    EXPECT_NEAR(plane()->getPositionY(), -0.257f * 1280, 0.01f);
    EXPECT_EQ(plane()->getPositionX(), 0.0f);
    run(0.45f); // 1.95 s: the fighting step has not run yet
    // The super timer serves as the probe for the battle step. It is still full at 1.95 s and has
    // lost something at 2.05 s, which brackets the 2 s wait.
    EXPECT_EQ(director->getSuperTimer()->getPercentage(), 100.0f);
    run(0.1f);
    EXPECT_LT(director->getSuperTimer()->getPercentage(), 100.0f);
}

TEST_F(LevelManagerTest, ANeverPassedStageFiveShowsTheTutorialOnceTheTransitionHasPlayed) {
    DataManager* data = DataManager::getInstance();
    // Takes back what SetUp unlocked, so that this start meets a stage five that is still new.
    data->setUnlock3s1Tech(false);
    LevelManager* director = LevelManager::getInstance();
    director->startGame(0, 2, 1);
    // A frame of zero length lets the engine work without spending any of the transition time
    // measured below.
    engine::Director::getInstance()->step(0);
    EXPECT_EQ(director->getStageLevelId(), 5);
    // The flag is set by the start itself, before the tutorial has been shown or completed.
    EXPECT_TRUE(data->getUnlock3s1Tech());
    EXPECT_FALSE(battleScene()->isScheduled("level::update"));
    auto* loading = dynamic_cast<WqCoreLayer*>(battleScene()->getChildByName("loading"));
    const float d = loading->getAnimationTime("anim_out");
    ASSERT_GT(d, 0.0f);

    // The two runs end 0.05 s before and 0.05 s after the end of the transition, so the tutorial
    // must open in between.
    run(d - 0.05f);
    EXPECT_EQ(childAt<inGameSelectTechView>(battleScene(), 998), nullptr);
    run(0.1f);
    auto* tutorial = childAt<inGameSelectTechView>(battleScene(), 998);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(battleScene()->isScheduled("level::update"));
    // Completing the tutorial is what schedules the battle step. Until then the battle stands.
    tutorial->_onComplete(0);
    EXPECT_TRUE(battleScene()->isScheduled("level::update"));

    // The flag is set now: the next stage-five battle starts at once.
    director->startGame(0, 2, 1);
    EXPECT_TRUE(battleScene()->isScheduled("level::update"));
}

TEST_F(LevelManagerTest, AStageFiveAlreadyPassedStartsAtOnceWithoutTheTutorial) {
    DataManager::getInstance()->setUnlock3s1Tech(false);
    // A single recorded pass of stage 5 is enough to skip the tutorial, and the flag then stays
    // false.
    DataManager::getInstance()->setLevelPassNum(5, 1);
    LevelManager::getInstance()->startGame(0, 2, 1);
    EXPECT_TRUE(battleScene()->isScheduled("level::update"));
    EXPECT_FALSE(DataManager::getInstance()->getUnlock3s1Tech());
}

TEST_F(LevelManagerTest, TheThresholdsGrowBySixteenPointsADraw) {
    for (int n = 0; n < 200; ++n) {
        EXPECT_EQ(LevelManager::getThreshold(n), 10 + 16 * n) << n;
        // The spent points are the sum of the thresholds before n. For n = 3 that is 10 + 26 + 42
        // = 78, the same as 8 * 9 + 2 * 3.
        EXPECT_EQ(LevelManager::getSpentPoints(n), 8 * n * n + 2 * n) << n;
    }
}

TEST_F(LevelManagerTest, ADrawOpensPastItsThresholdOnlyOutsideBossWavesAndWhileTheBarRuns) {
    LevelManager* director = startBattle(2);
    // From here the battle moves only by the explicit step calls. The run below still plays the
    // bar's animation but makes no further draw.
    battleScene()->unschedule("level::update");

    // A draw needs the points beyond those spent to be strictly above the threshold, so exactly 10
    // is not enough.
    plane()->setExp(10); // 10 - 0 is not above 10
    step();
    EXPECT_EQ(director->get3s1Num(), 0);
    plane()->setExp(11);
    step();
    EXPECT_EQ(director->get3s1Num(), 1);
    EXPECT_FALSE(hud()->get3s1Flag());

    // Between the draw and its drop the bar is frozen: no draw however many points.
    plane()->setExp(1000);
    step();
    EXPECT_EQ(director->get3s1Num(), 1);
    run(hudBar("ccb_3s1Percent")->getAnimationTime("open") + 0.05f);
    EXPECT_TRUE(hud()->get3s1Flag());

    // The next draw needs 37 (37 - 10 > 26).
    plane()->setExp(36);
    // 36 - 10 = 26 equals the threshold and does not pass it.
    step();
    EXPECT_EQ(director->get3s1Num(), 1);
    director->setBossWave(true);
    // Again far more than needed, so that only the boss flag can stop this draw.
    plane()->setExp(1000);
    step();
    EXPECT_EQ(director->get3s1Num(), 1);
    director->setBossWave(false);
    plane()->setExp(37);
    step();
    EXPECT_EQ(director->get3s1Num(), 2);
}

TEST_F(LevelManagerTest, TheSuperTimerLosesAFixedShareInEveryFightingStep) {
    LevelManager* director = startBattle();
    battleScene()->unschedule("level::update");
    engine::ProgressTimer* timer = director->getSuperTimer();
    for (int i = 0; i < 16; ++i)
        step();
    // 16 steps cost 3 points, so a step takes 0.1875 whatever its delta time.
    EXPECT_FLOAT_EQ(timer->getPercentage(), 97.0f);

    // Paused, choosing or not started: the timer stands.
    for (BattleState state : {BattleState::Pause, BattleState::Select3s1, BattleState::None}) {
        // Each state gets a step of its own, so a timer that ran on in any of them would fall
        // below 97.
        director->setState(state);
        step();
        EXPECT_FLOAT_EQ(timer->getPercentage(), 97.0f);
    }
    // The super state sets it full again; a full bar empties in 533 and a third steps.
    director->setState(BattleState::Fighting);
    // Called by hand in place of the plane entering its super state.
    plane()->_superCallBack();
    EXPECT_EQ(timer->getPercentage(), 100.0f);
    EXPECT_EQ(playing(director->getSuperBar()), "normal");
    for (int i = 0; i < 533; ++i)
        step();
    // 533 * 0.1875 = 99.9375 leaves 0.0625. The next step would go below zero and must stop at
    // exactly 0.
    EXPECT_NEAR(timer->getPercentage(), 0.0625f, 1e-3f);
    step();
    EXPECT_EQ(timer->getPercentage(), 0.0f);
}

TEST_F(LevelManagerTest, FromStageFiveADrawDropsTheTriggerWhosePickupOpensTheView) {
    engine::LogCapture logs;
    // startBattle(2) is stage level 5, the first one whose draws drop a trigger instead of a fixed
    // skill.
    LevelManager* director = startBattle(2);
    battleScene()->unschedule("level::update");
    pointsForNextDraw(true);
    step();
    WqCoreLayer* bar = hudBar("ccb_3s1Percent");
    EXPECT_EQ(playing(bar), "open");
    EXPECT_FALSE(logs.contains("DropManager::dropItem"));
    // The drop waits for the bar's opening animation. From stage five on the HUD holds this delay,
    // while below it the battle scene does.
    EXPECT_TRUE(hud()->isScheduled("delayDropItem_1"));

    run(bar->getAnimationTime("open") + 0.05f);
    EXPECT_TRUE(hud()->get3s1Flag());
    EXPECT_TRUE(logs.contains("DropManager::dropItem 1 8 0"));
    // The bar shows the one point past the first draw's ten, out of the second's 26.
    EXPECT_NEAR(bar->getNode("node_percent")->getScaleX(), 1.0f / 26, 1e-6);
    // Calling an empty std::function throws, so this is asserted before the call.
    ASSERT_TRUE(plane()->_selectSkillCallBack);

    plane()->_selectSkillCallBack(); // the plane picks the trigger up
    EXPECT_EQ(playing(hud()), "3s1_in");
    // The pickup passes through two states: the battle pauses at once, and the choice state comes
    // with the view shortly after, although the scene itself is paused.
    EXPECT_EQ(director->getState(), BattleState::Pause);
    EXPECT_TRUE(paused(battleScene()));
    run(0.05f);
    EXPECT_EQ(director->getState(), BattleState::Select3s1);
    EXPECT_NE(childAt<ingameselectskillview::InGameSelectSkillView>(battleScene(), 998), nullptr);
    EXPECT_EQ(eventCount("TA_View_3s1"), 1u);

    director->onAfter3s1View();
    EXPECT_EQ(director->getState(), BattleState::Fighting);
    EXPECT_EQ(playing(hud()), "3s1_out");
    EXPECT_FALSE(paused(battleScene()));
    // The boss flag decides which animation brings the HUD back: "3s1_out" in a normal wave,
    // "boss_in" in a boss wave.
    director->setBossWave(true);
    director->onAfter3s1View();
    EXPECT_EQ(playing(hud()), "boss_in");
}

TEST_F(LevelManagerTest, BelowStageFiveADrawWithoutAFixedSkillDropsNothingAndTheBarRunsOn) {
    engine::LogCapture logs;
    LevelManager* director = startBattle(1);
    battleScene()->unschedule("level::update");
    WqCoreLayer* bar = hudBar("ccb_3s1Percent");
    pointsForNextDraw(true);
    step();
    EXPECT_EQ(playing(bar), "lv8_open");
    EXPECT_FALSE(hud()->get3s1Flag());
    // The animation name and the owner of the delay both differ from stage five, where the HUD
    // holds the delay.
    EXPECT_TRUE(battleScene()->isScheduled("delayDropItem_1"));
    run(bar->getAnimationTime("lv8_open") + 0.05f);

    // No main gun's fixed drops are in force here: logged, nothing dropped, the bar runs on.
    EXPECT_TRUE(logs.contains("no fixed skill drop 0 for stage level 1"));
    EXPECT_FALSE(logs.contains("DropManager::dropItem"));
    // Even when nothing can be dropped the flag must come back, or the bar would stay frozen and
    // no further draw could open.
    EXPECT_TRUE(hud()->get3s1Flag());
    // The first entry of the list: 11 - 10 out of 10.
    EXPECT_NEAR(bar->getNode("node_percent")->getScaleX(), 0.1f, 1e-6);
    EXPECT_EQ(director->getState(), BattleState::Fighting);
}

TEST_F(LevelManagerTest, BelowStageFiveTheTwelfthDrawShowsItsProgressByTheThresholds) {
    LevelManager* director = startBattle(1);
    battleScene()->unschedule("level::update");
    WqCoreLayer* bar = hudBar("ccb_3s1Percent");
    // A little longer than the animation, so that each draw's delayed drop is over before the next
    // points are set.
    const float open = bar->getAnimationTime("lv8_open") + 0.05f;
    for (int draw = 1; draw <= 12; ++draw) {
        // Uses the draws made so far, so in the loop's first round it gives 11 points and in the
        // second 37.
        pointsForNextDraw(true);
        step();
        ASSERT_EQ(director->get3s1Num(), draw);
        run(open);
        ASSERT_TRUE(hud()->get3s1Flag()) << draw;
        if (draw == 11) {
            // The last entry: the points past all eleven, out of 999.
            const int points = plane()->getExp() - 1359;
            EXPECT_NEAR(bar->getNode("node_percent")->getScaleX(), std::clamp(points / 999.0f, 0.0f, 1.0f),
                        1e-6);
        }
    }
    // Past the list: one point past S(12), out of t(12).
    EXPECT_NEAR(bar->getNode("node_percent")->getScaleX(), 1.0f / LevelManager::getThreshold(12), 1e-6);
}

TEST_F(LevelManagerTest, TheFirstTwoDeathsOfferARevive) {
    LevelManager* director = startBattle();
    battleScene()->unschedule("level::update");
    for (int death = 1; death <= 2; ++death) {
        // Destroying the plane changes no battle state by itself. The step after it notices the
        // death and counts it.
        plane()->destroy();
        step();
        EXPECT_EQ(director->getState(), BattleState::Dead);
        EXPECT_EQ(director->getDeadNum(), death);
        EXPECT_TRUE(director->getTopBar()->isVisible());
        EXPECT_EQ(playing(hud()), "off");
        auto* offer = dynamic_cast<GameReviveView*>(battleScene()->getChildByName("outGame_save"));
        ASSERT_NE(offer, nullptr) << death;
        EXPECT_EQ(offer->getLocalZOrder(), 998);
        EXPECT_EQ(offer->getOfferNum(), death);
        // Events add up over the battle, so the expected count equals the number of the death.
        EXPECT_EQ(eventCount("TA_PlayerDie"), static_cast<size_t>(death));

        offer->_onRevive();
        // Takes the answered offer away, so that the next round's lookup by name finds the new
        // one.
        offer->removeFromParent();
        EXPECT_EQ(director->getState(), BattleState::Fighting);
        EXPECT_FALSE(director->getTopBar()->isVisible());
        EXPECT_EQ(playing(hud()), "in");
        EXPECT_EQ(sound->posts.back(), "BGM_IG1");
        EXPECT_EQ(eventCount("TA_PlayerRevive"), static_cast<size_t>(death));
        plane()->setDestroyed(false); // the plane's own revive
    }

    // The third death goes straight to the defeat.
    engine::LogCapture logs;
    plane()->destroy();
    step();
    EXPECT_EQ(director->getDeadNum(), 3);
    EXPECT_EQ(battleScene()->getChildByName("outGame_save"), nullptr);
    EXPECT_TRUE(logs.contains("onGameFail_g2"));
}

TEST_F(LevelManagerTest, GivingUpTheFirstReviveEndsTheBattle) {
    startBattle();
    battleScene()->unschedule("level::update");
    plane()->destroy();
    step();
    auto* offer = dynamic_cast<GameReviveView*>(battleScene()->getChildByName("outGame_save"));
    ASSERT_NE(offer, nullptr);
    engine::LogCapture logs;
    offer->_onGiveUp();
    // Here the test does not remove the offer itself: giving up has to take it down before the
    // defeat.
    EXPECT_EQ(battleScene()->getChildByName("outGame_save"), nullptr);
    EXPECT_TRUE(logs.contains("onGameFail_g2"));
}

TEST_F(LevelManagerTest, PauseStopsTheWaveAndTheSceneWhileTheHudRunsOn) {
    LevelManager* director = startBattle(2);
    // Gives the battle a live current wave, so there is something besides the scene to pause and
    // resume.
    SpawnEnemy* wave = aliveWave(1);
    director->setWaveIndex(1);

    // While choosing or paused the button does nothing.
    for (BattleState state : {BattleState::Select3s1, BattleState::Pause}) {
        director->setState(state);
        // The button takes the press in these states too. It is the handler that must leave the
        // state alone and open no view.
        ASSERT_TRUE(apptest::press(hud(), "onPause"));
        EXPECT_EQ(childAt<GamePauseView>(battleScene(), 999), nullptr);
        EXPECT_EQ(director->getState(), state);
    }

    director->setState(BattleState::Fighting);
    ASSERT_TRUE(apptest::press(hud(), "onPause"));
    EXPECT_EQ(director->getState(), BattleState::Pause);
    auto* pauseView = childAt<GamePauseView>(battleScene(), 999);
    ASSERT_NE(pauseView, nullptr);
    EXPECT_EQ(pauseView->getLevel(), 5);
    EXPECT_TRUE(paused(battleScene()));
    EXPECT_TRUE(paused(wave));
    // The HUD is a child of the paused scene but keeps its own schedule, so its animations go on
    // behind the pause view.
    EXPECT_FALSE(paused(hud()));
    EXPECT_EQ(eventCount("TA_Pause"), 1u);

    pauseView->_onResume();
    EXPECT_EQ(director->getState(), BattleState::Fighting);
    EXPECT_FALSE(paused(battleScene()));
    EXPECT_FALSE(paused(wave));
    EXPECT_EQ(eventCount("TA_Resume"), 1u);
}

TEST_F(LevelManagerTest, ReturningFromTheBackgroundWaitsBehindTheOverlayOnlyWhileFighting) {
    LevelManager* director = startBattle(2);
    SpawnEnemy* current = aliveWave(1);
    // The next wave may already be in the scene, so it has to stop and resume with the current
    // one.
    SpawnEnemy* next = aliveWave(2);
    director->setWaveIndex(1);

    // None of these states is a running fight, so a return must neither add an overlay nor pause
    // the scene.
    for (BattleState state : {BattleState::None, BattleState::Pause, BattleState::Dead, BattleState::Win}) {
        director->setState(state);
        director->onAppEnterForeground();
        EXPECT_EQ(childAt<WqCoreLayer>(battleScene(), 998), nullptr);
        EXPECT_FALSE(paused(battleScene()));
    }

    director->setState(BattleState::Fighting);
    director->onAppEnterBackground();
    director->onAppEnterForeground();
    auto* overlay = childAt<WqCoreLayer>(battleScene(), 998);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(playing(overlay), "ready");
    EXPECT_TRUE(paused(battleScene()));
    EXPECT_TRUE(paused(current));
    EXPECT_TRUE(paused(next));
    // The state does not change behind the overlay, so it alone does not tell whether the battle
    // is moving. The paused nodes do.
    EXPECT_EQ(director->getState(), BattleState::Fighting);

    // The overlay plays on although the scene is paused. Its end removes it and resumes the scene
    // and both waves.
    run(overlay->getAnimationTime("ready") + 0.05f);
    EXPECT_EQ(childAt<WqCoreLayer>(battleScene(), 998), nullptr);
    EXPECT_FALSE(paused(battleScene()));
    EXPECT_FALSE(paused(current));
    EXPECT_FALSE(paused(next));
    EXPECT_EQ(director->getState(), BattleState::Fighting);
}

TEST_F(LevelManagerTest, TheBossBarFollowsTheHitPoints) {
    LevelManager* director = startBattle();
    WqCoreLayer* bar = hudBar("ccb_bossHp");
    ASSERT_NE(bar, nullptr);
    engine::Node* red = bar->getNode("hp_red");
    // The red bar jumps to 50 / 200 = 0.25 at once, and hp_exp is placed at its new end.
    director->reduceBossHp(50, 200);
    EXPECT_FLOAT_EQ(red->getScaleX(), 0.25f);
    EXPECT_EQ(bar->getNode("hp_exp")->getPosition(),
              engine::Vec2(red->getPositionX() + 0.25f * red->getContentSize().width, red->getPositionY()));
    // The yellow bar follows more slowly and has caught up within 1.05 s.
    run(1.05f);
    EXPECT_FLOAT_EQ(bar->getNode("hp_yellow")->getScaleX(), 0.25f);
    // A second hit restarts the yellow bar's follow; HP below 0 shows as 0.
    director->reduceBossHp(-10, 200);
    EXPECT_EQ(red->getScaleX(), 0.0f);
    run(1.05f);
    EXPECT_EQ(bar->getNode("hp_yellow")->getScaleX(), 0.0f);
}

TEST_F(LevelManagerTest, TheGroundSpeedSetDuringABattleActsAtTheNextStart) {
    startBattle();
    // Set after the start, so the ground already moving keeps its old speed.
    PlaneConfig::setGroundMoveSpd(1);
    engine::Node* groundA = battleScene()->getChildByName("waveLayer")->getChildren().at(0);
    run(1.0f);
    // Still at 60 s a tile: 1/60 of the way down from 0 to 4 - 128.
    EXPECT_NEAR(groundA->getPositionY(), -124.0f / 60, 0.1f);

    startBattle();
    // The new start built another scene, so ground A is fetched again. The earlier pointer belongs
    // to the battle before.
    groundA = battleScene()->getChildByName("waveLayer")->getChildren().at(0);
    run(1.0f);
    // At 1 s a tile the same second now covers the whole 124.
    EXPECT_NEAR(groundA->getPositionY(), -124.0f, 0.5f);
}

TEST_F(LevelManagerTest, NothingOfAFreedBattleSceneIsReadAgain) {
    LevelManager* director = startBattle();
    ASSERT_NE(SkillLaunchManager::getInstance()->getPlayer(), nullptr);
    // The scene goes in stages: the director swaps it on the next step, and clearing the pool
    // releases what was still waiting there. Only then can the accessors be expected to give null.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::Director::getInstance()->step(0);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(director->getBattleScene(), nullptr);
    EXPECT_EQ(director->getPlayerPlane(), nullptr);
    EXPECT_EQ(director->getInGameView(), nullptr);
    EXPECT_EQ(SkillLaunchManager::getInstance()->getPlayer(), nullptr);
    EXPECT_EQ(director->findWave(1), nullptr);
    // A step, a pause and a return from the background with nothing left.
    director->setState(BattleState::Fighting);
    step();
    director->onAppEnterForeground();
    director->onPauseButton();
    director->reduceBossHp(1, 2);
}

TEST_F(LevelManagerTest, AWaveThatIsNotThereIsNoWave) {
    LevelManager* director = startBattle();
    battleScene()->unschedule("level::update");
    // No wave was added under index 7, so the current wave is missing while the battle goes on.
    director->setWaveIndex(7);
    EXPECT_EQ(director->findWave(7), nullptr);
    EXPECT_FALSE(director->isNextWave());
    step();
    // A missing current wave must not count as a finished one, or this step could end the battle.
    EXPECT_EQ(director->getState(), BattleState::Fighting);
}

TEST_F(LevelManagerTest, TheHudShowsTheWaveKillsAndCoins) {
    LevelManager* director = startBattle();
    SpawnEnemy* wave = aliveWave(1);
    director->setWaveIndex(1);
    plane()->setCoin(12);
    plane()->setBonusCoin(3);
    // These counters are static and shared by all battles, so the test sets each one it reads.
    BaseEnemy::destroyWaveEnemy = 0;
    BaseEnemy::destroyEnemy = 4;
    SpawnEnemy::AllEnemyNum = 8;
    director->updateInGameView();
    EXPECT_EQ(hud()->getLabel("label_enemyNum")->getString(), "0/" + std::to_string(wave->getAllEnemyNum()));
    // The label shows coins and bonus coins together: 12 + 3.
    EXPECT_EQ(hud()->getLabel("label_coinNum")->getString(), "15");
    // The level bar counts the whole stage, 4 of 8, while the enemy label above counts only the
    // current wave.
    EXPECT_FLOAT_EQ(hudBar("ccb_levelPercent")->getNode("node_percent")->getScaleX(), 0.5f);
}

TEST_F(LevelManagerTest, AHitWithoutTheJavaSideVibrationGoesOnWithoutIt) {
    startBattle();
    ASSERT_TRUE(plane()->_hpReduceCallBack);
    // Both callbacks are called directly, in place of a hit for 30 and a heal for 10. Reaching the
    // state check shows that they returned.
    plane()->_hpReduceCallBack(30);
    plane()->_hpAddCallBack(10);
    EXPECT_EQ(LevelManager::getInstance()->getState(), BattleState::Fighting);
}

} // namespace
