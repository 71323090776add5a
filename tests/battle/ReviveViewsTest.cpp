/*
 * Exercises the revive offer shown after the player's plane is destroyed, and the defeat summary
 * with its three ways out. An offer ends by giving up or by reviving, through the countdown, a
 * button, coins or a video, and the tests count both callbacks to show that the first outcome
 * wins. Videos come from a simulated network that is told in advance what to report and is moved
 * forward by hand. One test runs the offer inside a real battle to check the state the director
 * keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "battle/BasePlane.h"
#include "battle/GameDeadView.h"
#include "battle/GameReviveView.h"
#include "BattleInput.h"
#include "sdk/ads/AdUtils.h"
#include "support/ResultsTest.h"
#include "support/TouchPress.h"
#include "support/VideoNetwork.h"

namespace {

using apptest::press;
using apptest::VideoNetwork;
using battletest::ResultsTest;

class ReviveViewsTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        VideoNetwork::start();
        // Tests start with no video on the revive page; those that want one call readyVideo.
        ASSERT_EQ(VideoNetwork::command(std::string("ad ") + GameReviveView::kVideoPage + " none"), "");
    }
    void TearDown() override {
        // Stopped before the base cleans up, in the reverse order of SetUp.
        VideoNetwork::stop();
        ResultsTest::TearDown();
    }
    // The revive video's page has its video loaded; the next video show reports as told.
    static void readyVideo(const char* next) {
        ASSERT_EQ(VideoNetwork::command(std::string("ad ") + GameReviveView::kVideoPage + " ready"), "");
        // The answer is ignored: the call is made because it starts the load. Time then has to
        // pass before the video is there, which the second call confirms.
        ad::AdUtils::shared()->video->hasVideo(GameReviveView::kVideoPage); // its reload
        VideoNetwork::advance(1.5);
        ASSERT_TRUE(ad::AdUtils::shared()->video->hasVideo(GameReviveView::kVideoPage));
        ASSERT_EQ(VideoNetwork::command(std::string("ad next ") + next), "");
    }
    static ad::AdUtilsVideo* video() { return ad::AdUtils::shared()->video; }

    // An offer on the running scene whose callbacks count.
    GameReviveView* offer(int offerNum, int coins) {
        auto* view = dynamic_cast<GameReviveView*>(show("outGame_save"));
        if (!view) return nullptr;
        view->show(offerNum, coins);
        // Giving up leaves the removal to this callback, whereas after a revive the offer takes
        // itself off the scene. Removing the view may free it, so a test that uses it afterwards
        // must retain it.
        view->_onGiveUp = [this, view] {
            ++giveUps;
            view->removeFromParent();
        };
        view->_onRevive = [this] { ++revives; };
        return view;
    }
    // Compares addresses without touching the view, so it can be asked about an offer that has
    // already been freed.
    bool onScene(const GameReviveView* view) const {
        for (engine::Node* child : scene->getChildren())
            if (child == view) return true;
        return false;
    }

    int giveUps = 0;
    int revives = 0;
};

TEST_F(ReviveViewsTest, TheOfferShowsTheButtonOfItsKind) {
    const struct {
        int offerNum, coins;
        bool ad, coin, noCoin;
    } cases[] = {{1, 5000, true, false, false}, {2, 1000, false, true, false}, {2, 999, false, false, true}};
    // The first offer shows the video button however many coins there are. The second asks for
    // 1000 coins: exactly 1000 is enough, while 999 shows the button for too few.
    for (const auto& c : cases) {
        GameReviveView* view = offer(c.offerNum, c.coins);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(text(view, "label_coin"), std::to_string(c.coins));
        EXPECT_EQ(visible(view, "btn_ad"), c.ad) << c.offerNum << " " << c.coins;
        EXPECT_EQ(visible(view, "btn_coin"), c.coin) << c.offerNum << " " << c.coins;
        EXPECT_EQ(visible(view, "btn_noCoin"), c.noCoin) << c.offerNum << " " << c.coins;
        EXPECT_EQ(playing(view), "on");
        view->removeFromParent();
    }
}

TEST_F(ReviveViewsTest, TheCountdownGivesUpOnce) {
    GameReviveView* view = offer(1, 0);
    view->retain(); // kept past its removal for the late call below
    const float countdown = view->getAnimationTime("on");
    ASSERT_GT(countdown, 0);
    // Stops just short of the end, so the next run of 0.2 seconds crosses it and the give-up can
    // be pinned to the countdown.
    run(countdown - 0.1f);
    EXPECT_EQ(giveUps, 0);
    run(0.2f);
    EXPECT_EQ(giveUps, 1);
    // A second failure report after the offer has ended must not count again.
    view->revive_fail();
    run(countdown);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(revives, 0);
    view->release();
}

TEST_F(ReviveViewsTest, ACoinReviveIgnoresLaterPressesAndChargesOnce) {
    DataManager::getInstance()->setCoinNum(1500);
    GameReviveView* view = offer(2, 1500);
    ASSERT_NE(view, nullptr);
    // The first press settles the outcome. The close and the second coin press arrive while
    // "ready" plays and must be dropped, or the offer would both revive and give up, or charge
    // twice.
    ASSERT_TRUE(press(view, "OnRevive_Coin"));
    ASSERT_TRUE(press(view, "OnCloseView"));
    ASSERT_TRUE(press(view, "OnRevive_Coin"));
    EXPECT_EQ(playing(view), "ready");
    // The revive is reported once "ready" has played through, not at the press.
    run(view->getAnimationTime("ready") + 0.05f);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(giveUps, 0);
    EXPECT_FALSE(onScene(view));
    // 1500 minus a single price of 1000.
    EXPECT_EQ(DataManager::getInstance()->getCoinNum(), 500);
    EXPECT_EQ(posted("outGame_save_continue"), 1u);
    EXPECT_EQ(posted("outGame_save_close"), 0u);
    EXPECT_EQ(eventCount("TA_RES_CONSUME_COIN"), 1u);
}

TEST_F(ReviveViewsTest, WithoutTheCoinsTheCoinReviveIsIgnoredAndTheOfferStays) {
    DataManager::getInstance()->setCoinNum(999);
    GameReviveView* view = offer(2, 999);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(press(view, "OnRevive_Coin")); // "btn_noCoin", the one shown
    // A refused press must not leave the offer busy, or the player could no longer close it.
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(DataManager::getInstance()->getCoinNum(), 999);
    EXPECT_EQ(posted("outGame_save_continue"), 0u);
    // The offer is still open: giving up works, and so does the countdown.
    ASSERT_TRUE(press(view, "OnCloseView"));
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(revives, 0);
}

TEST_F(ReviveViewsTest, AVideoEndsTheOfferByItsFirstOutcome) {
    const struct {
        const char* outcome; // how the network's video show reports
        int revives, giveUps;
    } cases[] = {
        {"reward-close", 1, 0},
        {"reward", 1, 0},
        {"close", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        // The outcome is set before the video is shown, because the network reports by itself as
        // time advances.
        readyVideo(c.outcome);
        // The counters belong to the fixture and would otherwise carry over from the previous
        // outcome.
        revives = giveUps = 0;
        GameReviveView* view = offer(1, 0);
        ASSERT_TRUE(battleharness::BattleInput::press("OnRevive_Ad"));
        battleharness::BattleInput::press("OnRevive_Ad"); // a second press while the video shows
        EXPECT_TRUE(video()->isShowing());
        EXPECT_EQ(video()->getCurrentShowingPageName(), GameReviveView::kVideoPage);
        // The video's reports, "ready", and past the countdown.
        VideoNetwork::advance(view->getAnimationTime("on") + 2.5f);
        EXPECT_EQ(revives, c.revives);
        EXPECT_EQ(giveUps, c.giveUps);
        EXPECT_FALSE(onScene(view));
    }
}

TEST_F(ReviveViewsTest, ALateVideoReportAfterTheOfferIsGoneDoesNothing) {
    // With "defer" the network holds its reports back until the test delivers them one at a time.
    readyVideo("defer");
    GameReviveView* view = offer(1, 0);
    ASSERT_TRUE(battleharness::BattleInput::press("OnRevive_Ad"));
    ASSERT_EQ(VideoNetwork::command("ad deliver reward"), "");
    run(view->getAnimationTime("ready") + 0.05f);
    // The pool may still hold a reference to the removed view. Clearing it makes the close below
    // arrive when the offer no longer exists, which is the case being tested.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(VideoNetwork::command("ad deliver close"), ""); // the offer has been freed
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(giveUps, 0);
}

TEST_F(ReviveViewsTest, WithoutAVideoTheNoticeTurnsTheOfferIntoTheCoinOfferThatRevivesAsTheSecond) {
    DataManager::getInstance()->setCoinNum(1500);
    LevelManager* director = startResultsBattle();
    director->getPlayerPlane()->destroy();
    // One step is enough for the director to notice the loss, count the first death and put up the
    // offer.
    director->update(LevelManager::kStep);
    auto* view = dynamic_cast<GameReviveView*>(director->getBattleScene()->getChildByName("outGame_save"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(director->getDeadNum(), 1);
    EXPECT_TRUE(visible(view, "btn_ad"));
    const float countdown = view->getAnimationTime("on");

    run(countdown / 2);
    ASSERT_TRUE(press(view, "OnRevive_Ad"));
    // The revive page has no video since SetUp, so the press brings up this notice instead of a
    // video.
    auto* notice = dynamic_cast<WqCoreLayer*>(view->getChildByName("adFail"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->clickCallback);
    // Half the countdown had already passed, so a timer still running would have given up during
    // this wait.
    run(countdown); // the countdown stopped with the press
    EXPECT_EQ(director->getState(), BattleState::Dead);
    ASSERT_TRUE(press(notice, "OnClickCCBButton"));
    EXPECT_EQ(view->getChildByName("adFail"), nullptr);
    // Closing the notice makes this the second offer with its own countdown, although the player
    // has died just once. Reviving from it therefore sets the death count to 2.
    EXPECT_EQ(view->getOfferNum(), 2);
    EXPECT_TRUE(visible(view, "btn_coin"));
    EXPECT_FALSE(visible(view, "btn_ad"));
    EXPECT_EQ(playing(view), "on");

    ASSERT_TRUE(press(view, "OnRevive_Coin"));
    run(view->getAnimationTime("ready") + 0.05f);
    EXPECT_EQ(director->getDeadNum(), 2);
    EXPECT_EQ(director->getState(), BattleState::Fighting);
    EXPECT_EQ(director->getBattleScene()->getChildByName("outGame_save"), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getCoinNum(), 500);
}

TEST_F(ReviveViewsTest, TheDefeatSummaryShowsItsLevelAndSwitchesScreensOnce) {
    struct Case {
        const char* name;
        const char* handler;
        const char* event;
    } cases[] = {
        {"map", "OnShowMapView", "outGame_dead_home"},
        {"hangar", "OnShowUpgradeView", "outGame_dead_again"},
        {"replay", "OnShowReplay", "outGame_dead_hangar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These recorders are emptied for each row, so the sum below counts the screens opened by
        // this view alone.
        mapViews.clear();
        hangarViews = 0;
        levelViews.clear();
        auto* view = dynamic_cast<GameDeadView*>(show("a39_outGame_dead"));
        ASSERT_NE(view, nullptr);
        view->show(3, 250);
        WqCoreLayer* level = view->getWqCoreLayer("gameLevel");
        EXPECT_EQ(text(level, "level_num"), "3");
        EXPECT_EQ(level->getLabel("level_num")->getTTFConfig().fontFilePath, "BalooBhai-Gujarati.ttf");
        EXPECT_EQ(level->getLabel("const_level")->getTTFConfig().fontSize, 28);
        EXPECT_EQ(text(view, "ccb_coin"), "+250");
        EXPECT_EQ(playing(view), "on");
        ASSERT_TRUE(press(view, c.handler));
        // Whichever handler came first has already chosen the screen, so these two presses must
        // change nothing. In the map row the first of them also repeats the same button.
        ASSERT_TRUE(press(view, "OnShowMapView"));
        ASSERT_TRUE(press(view, "OnShowReplay"));
        EXPECT_EQ(mapViews.size() + hangarViews + levelViews.size(), 1u);
        EXPECT_EQ(posted(c.event), 1u);
        view->removeFromParent();
        sound->posts.clear();
    }
    // The replay row has to stay last, because the loop clears this list at the start of each row.
    // The event count is not cleared, so 1 means that the other two rows logged no replay.
    EXPECT_EQ(levelViews, std::vector<int>{3});
    EXPECT_EQ(eventCount("TA_LevelReplay"), 1u);
}

} // namespace
