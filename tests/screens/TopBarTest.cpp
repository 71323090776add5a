// The top bar's cells and the popups they open, over a copy of the sample game database with
// the wall clock fixed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/GameClock.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "BattleInput.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "scene/QORAnimationManager.h"
#include "screens/EnergyCellView.h"
#include "screens/GemCellView.h"
#include "screens/GiftEnergyView.h"
#include "screens/GoldCellView.h"
#include "screens/TopBarView.h"
#include "screens/UsrLevelUpView.h"
#include "screens/UsrLvlCellView.h"
#include "support/AppTest.h"
#include "support/ScreenTest.h"
#include "support/TouchPress.h"
#include "support/VideoNetwork.h"

namespace {

using apptest::memberNode;
using apptest::memberSubScene;
using apptest::press;
using apptest::sceneSource;

// Fits a 32-bit int, so the casts to int in the tests lose nothing.
constexpr time_t kNow = 1700000000;

DataManager* data() {
    return DataManager::getInstance();
}

std::string label(const std::string& name) {
    return memberNode("CCLabelTTF", name);
}

// A button of the popup bound to its handler, as the sample scene file binds it.
std::string boundButton(const std::string& memberName, const std::string& handler, int x = 320, int y = 640) {
    // The JSON is spliced from raw strings, so names and coordinates go in unescaped. The default
    // position is 320, 640. A scene with a second button must give it a place of its own:
    // btn_close sits at 560, 1000, clear of the 200 x 80 btn_ad.
    return R"({ "className": "CCControlButton", "memberVarAssignmentType": 1, "memberVarAssignmentName": ")" +
           memberName + R"(", "properties": [
             { "name": "position", "type": "Position", "value": { "position": { "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"( } } },
             { "name": "preferedSize", "type": "Size", "value": { "size": { "width": 200, "height": 80 } } },
             { "name": "ccControl", "type": "BlockControl", "value": { "block_control": { "selectorName": ")" +
           handler + R"(", "selectorTarget": 1, "controlEvents": 32 } } } ] })";
}

using apptest::VideoNetwork;

// Fixture that builds small scenes in code instead of loading the shipped ones. Cells are opened
// by scene name, the player's values are set through data() before opening, and time passes in two
// independent ways: now moves the game clock, while run() moves frames and animations.
class TopBarTest : public apptest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        now = kNow;
        // The source reads the member at each call, so a test moves the game clock by changing
        // now. It captures this, which is why TearDown must drop it before the fixture is gone.
        GameClock::setSource([this] { return now; });
        const std::string dbPath = base + "/PlaneDB.db";
        // A fatal failure here makes gtest skip the test body but still call TearDown.
        ASSERT_TRUE(apptest::openSampleDatabase(dbPath));
        VideoNetwork::start(); // a video ready for every page
        // lastPlayTime is static and the analytics object is a singleton, so both would carry
        // values over from the test before.
        TopBarView::lastPlayTime.clear();
        analytics::AnalyticsKit::getInstance()->reset();

        // Each pair is a sequence name and its length in seconds. The tests' run() times are
        // chosen to outlast them, for example 0.5 s against the gift's 0.3 s "off".
        putScene("EnergyCell", sceneSource("EnergyCellView", {{"full", 0.1f}, {"refill", 0.1f}},
                                           {label("label_time"), label("label_energy"),
                                            boundButton("btn_energy", "onClickBtn")}));
        putScene("GoldCell", sceneSource("GoldCellView", {{"Get", 0.2f}}, {label("label_coin")}));
        putScene("GemCell", sceneSource("GemCellView", {{"Get", 0.2f}}, {label("label_gem")}));
        putScene("LevelCell", sceneSource("UsrLvlCellView", {},
                                          {label("label_usrLevel"), label("label_usrExp"),
                                           label("label_bonusNum"), memberNode("CCNode", "node_expBar")}));
        // The sub scenes are referred to by the names stored just above; a renamed cell scene must
        // be renamed here too.
        putScene(
            "TopBar",
            sceneSource("TopBarView", {},
                        {memberSubScene("EnergyCell", "ccb_energy"), memberSubScene("GoldCell", "ccb_coin"),
                         memberSubScene("GemCell", "ccb_gem"), memberSubScene("LevelCell", "ccb_usrLvl")}));
        putScene("RewardCell", sceneSource("WqCoreLayer", {}, {label("label_num")}));
        // Both rewards use the same RewardCell scene under two member names, so label_num has to
        // be looked up inside ccb_gem or ccb_energy and not in the popup itself.
        putScene(
            "outgame_LevelUp",
            sceneSource("UsrLevelUpView", {{"out", 0.3f}},
                        {memberNode("CCLayerColor", "colorback"), label("label_userlevel1"),
                         label("label_userlevel2"), memberSubScene("RewardCell", "ccb_gem"),
                         memberSubScene("RewardCell", "ccb_energy"), boundButton("btn_ok", "onClickBtn")}));
        putScene("outGame_buyEnergy", sceneSource("GiftEnergyView", {{"init", 0.1f}, {"off", 0.3f}},
                                                  {memberNode("CCLayerColor", "colorback"),
                                                   label("label_giftNum"), boundButton("btn_ad", "onShowAD"),
                                                   boundButton("btn_close", "onClose", 560, 1000)}));
    }
    void TearDown() override {
        // The fixture's own services are taken down in front of the base class, the reverse of the
        // order in SetUp.
        VideoNetwork::stop();
        QXSQLiteManager::getInstance()->closeDB();
        GameClock::setSource(nullptr);
        ScreenTest::TearDown();
    }

    // Gives null when the scene is missing or its root is of another class, so tests check the
    // result before relying on it.
    template <class T> T* open(const std::string& name) { return dynamic_cast<T*>(show(name)); }
    static std::string text(WqCoreLayer* layer, const std::string& name) {
        engine::Label* l = layer ? layer->getLabel(name) : nullptr;
        return l ? l->getString() : "<none>";
    }
    static std::string playing(WqCoreLayer* layer) {
        // The running name may be null, and building a std::string from a null pointer is
        // undefined, hence the empty string when nothing plays. The layer itself must not be null.
        const char* name =
            layer->getAnimationManager() ? layer->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Popups of that class in the running scene.
    template <class T> std::vector<T*> popups() {
        std::vector<T*> found;
        // Looks at direct children of the scene only; a popup nested under a cell would not be
        // found.
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<T*>(child)) found.push_back(popup);
        return found;
    }
    // The player's touch on the gift's video button.
    static void watchVideo() { ASSERT_TRUE(battleharness::BattleInput::press("onShowAD")); }
    static bool adEnabled(WqCoreLayer* gift) {
        // A missing button and one of another class both count as disabled.
        auto* button = dynamic_cast<engine::Control*>(gift->getNode("btn_ad"));
        return button && button->isEnabled();
    }

    time_t now = kNow;
};

// --- energy --------------------------------------------------------------------------------

TEST_F(TopBarTest, NinetyFiveWithAStartThousandSecondsAgoGainsTwoAndShowsTheFrameBefore) {
    // One energy takes 420 s. 1000 s hold two whole units (840 s) with 160 s left over, so 95
    // becomes 97, the start moves to 160 s ago, and 420 - 160 = 260 s remain, shown as 04:20.
    data()->setEnergyNum(95);
    data()->setEnergyStartTime(static_cast<int>(kNow - 1000));
    auto* cell = open<EnergyCellView>("EnergyCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(data()->getEnergyNum(), 97);
    EXPECT_EQ(data()->getEnergyStartTime(), static_cast<int>(kNow - 160));
    EXPECT_EQ(text(cell, "label_time"), "04:20");
    // The label still has the amount from before the gain although 97 is already saved; the next
    // updateLabel catches up, and with the clock unmoved it adds nothing more.
    EXPECT_EQ(text(cell, "label_energy"), "95/100");
    EXPECT_EQ(playing(cell), "refill");
    cell->updateLabel();
    EXPECT_EQ(text(cell, "label_energy"), "97/100");
    EXPECT_EQ(data()->getEnergyNum(), 97);
}

TEST_F(TopBarTest, AFullBarNeverRegeneratesAndAWaitForALevelIsShownToTheMap) {
    data()->setEnergyNum(100);
    // At 420 s a unit, 100000 s would be worth 238 energy, so a full bar that did not ignore its
    // start time would show up here.
    data()->setEnergyStartTime(static_cast<int>(kNow - 100000));
    auto* cell = open<EnergyCellView>("EnergyCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(data()->getEnergyNum(), 100);
    EXPECT_EQ(text(cell, "label_time"), "00:00");
    EXPECT_EQ(playing(cell), "full");
    EXPECT_EQ(TopBarView::lastPlayTime, "");
    // A level's spend from the full bar starts the countdown.
    data()->addEnergyNum(-97);
    // The spend left 3 energy. Reaching 10 takes seven units, 7 x 420 = 2940 s, and 100 s of them
    // have passed, which leaves 2840 s, or 47:20.
    data()->setEnergyStartTime(static_cast<int>(kNow - 100));
    cell->updateLabel();
    EXPECT_EQ(playing(cell), "refill");
    EXPECT_EQ(TopBarView::lastPlayTime, "47:20");
    // With 10 energy there is nothing to wait for, so the shared text must be emptied again and
    // not keep the old countdown.
    data()->setEnergyNum(10);
    cell->updateLabel();
    EXPECT_EQ(TopBarView::lastPlayTime, "");
}

// --- coins and gems --------------------------------------------------------------------------

TEST_F(TopBarTest, CoinsCountUpFrom500To2300In37FramesAndALossSettlesAtOnce) {
    // Set before the cell opens, so 500 is its starting amount and shows without counting.
    data()->setCoinNum(500);
    auto* cell = open<GoldCellView>("GoldCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell, "label_coin"), changeToK(500));
    data()->setCoinNum(2300);
    cell->updateLabel();
    EXPECT_FALSE(cell->isIdle());
    EXPECT_EQ(playing(cell), "Get");
    std::vector<std::string> shown;
    // The limit of 40 ends the loop if the cell never becomes idle; the size check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 40 && !cell->isIdle(); ++frame) {
        run(1.0f / 60.0f);
        shown.push_back(text(cell, "label_coin"));
        cell->updateLabel(); // the top bar's refresh, ignored while counting
    }
    EXPECT_TRUE(cell->isIdle());
    // The first frame still shows 500 and the second 551. At 51 a frame, 35 steps reach 2285 and
    // the 36th is cut short at 2300, which makes 37 frames in all.
    ASSERT_EQ(shown.size(), 37u);
    EXPECT_EQ(shown[0], changeToK(500));
    EXPECT_EQ(shown[1], changeToK(551));
    EXPECT_EQ(shown.back(), changeToK(2300));
    EXPECT_EQ(cell->getShownAmount(), 2300);
    // No frame is run between the loss and the check: a smaller amount is shown by updateLabel
    // itself, without counting down.
    data()->setCoinNum(40);
    cell->updateLabel();
    EXPECT_EQ(text(cell, "label_coin"), changeToK(40));
}

TEST_F(TopBarTest, TheTopBarRefreshesEveryCellEachFrameWhileVisible) {
    data()->setGemNum(5);
    data()->setEnergyNum(50);
    // Starting the wait at the present moment makes the 420 s added below worth exactly one
    // energy.
    data()->setEnergyStartTime(static_cast<int>(kNow));
    auto* bar = open<TopBarView>("TopBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getEnergyCell(), nullptr);
    ASSERT_NE(bar->getGemCell(), nullptr);
    ASSERT_NE(bar->getUsrLvlCell(), nullptr);
    now += 420;
    run(1.0f / 60.0f);
    EXPECT_EQ(data()->getEnergyNum(), 51);
    // A gem gain is counted up over frames like coins, so a full second is run before the final
    // text is read.
    data()->setGemNum(9);
    run(1.0f);
    EXPECT_EQ(text(bar->getGemCell(), "label_gem"), changeToK(9));
    bar->setVisible(false);
    // Worth ten more energy if the hidden bar were still refreshing its cells.
    now += 4200;
    run(1.0f / 60.0f);
    EXPECT_EQ(data()->getEnergyNum(), 51) << "hidden, nothing runs";
}

// --- player level ----------------------------------------------------------------------------

TEST_F(TopBarTest, TheLevelCellShowsTheLevelsNeedAndBonus) {
    // Level 2 needs 172 experience, so 86 fills half the bar.
    data()->setUsrLevel(2);
    data()->setUsrExp(86);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell, "label_usrLevel"), "2");
    EXPECT_EQ(text(cell, "label_usrExp"), "86/172");
    EXPECT_EQ(text(cell, "label_bonusNum"), "x10");
    EXPECT_FLOAT_EQ(cell->getNode("node_expBar")->getScaleX(), 0.5f);
    EXPECT_EQ(UsrLvlCellView::getUsrLevelUpExp(79), 4792);
    EXPECT_EQ(UsrLvlCellView::getUsrLevelUpGem(10), 15);
    // Level 80 has no next level: the cell shows the need of level 79 on both sides, though the
    // saved experience is still 86.
    data()->setUsrLevel(80);
    cell->updateLabel();
    EXPECT_EQ(text(cell, "label_usrExp"), "4792/4792");
}

TEST_F(TopBarTest, ALevelWithoutItsBonusRowShowsAFullBar) {
    // Takes away level 4's row so that its need and gem bonus both read as 0. The bar's share
    // would then be 0/0, and the cell has to settle on a full bar instead.
    ASSERT_EQ(QXSQLiteManager::getInstance()->updateData("DELETE FROM UsrLevelUpBonus WHERE usrLevel = 4"),
              0);
    EXPECT_EQ(UsrLvlCellView::getUsrLevelUpExp(4), 0);
    EXPECT_EQ(UsrLvlCellView::getUsrLevelUpGem(4), 0);
    data()->setUsrLevel(4);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell, "label_usrExp"), "0/0");
    EXPECT_FLOAT_EQ(cell->getNode("node_expBar")->getScaleX(), 1.0f);
    // Any experience leaves it.
    int done = 0;
    cell->completion = [&done] { ++done; };
    // A need of 0 uses up nothing, so all 5 points carry over into level 5.
    cell->addExp(5);
    EXPECT_EQ(data()->getUsrLevel(), 5);
    EXPECT_EQ(data()->getUsrExp(), 5);
}

TEST_F(TopBarTest, ExperienceWithinTheLevelFillsTheBarAndCompletesAtOnce) {
    // 12 + 44 = 56 is half of the 112 that level 1 needs, so no level is gained.
    data()->setUsrLevel(1);
    data()->setUsrExp(12);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    int done = 0;
    cell->completion = [&done] { ++done; };
    cell->addExp(44);
    // Completion has already run before a single frame passes, while the bar is still to fill;
    // callers must not take it as the end of the animation.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data()->getUsrExp(), 56);
    EXPECT_EQ(sound->posts, std::vector<std::string>{"level_up_progress_bar_play"});
    // Long enough for the bar to fill, which is when the stop sound is posted.
    run(0.7f);
    EXPECT_FLOAT_EQ(cell->getNode("node_expBar")->getScaleX(), 0.5f);
    EXPECT_EQ(sound->posts.back(), "level_up_progress_bar_stop");
    EXPECT_TRUE(popups<UsrLevelUpView>().empty());
}

TEST_F(TopBarTest, TwoLevelsShowTwoPopupsInTurnAndThenComplete) {
    // 100 of level 1's 112 are already there, which is why the sum below starts with 12.
    data()->setUsrLevel(1);
    data()->setUsrExp(100);
    data()->setEnergyNum(20);
    data()->setGemNum(0);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    int done = 0;
    cell->completion = [&done] { ++done; };
    // 12 to leave level 1, 172 to leave level 2, 30 into level 3.
    cell->addExp(12 + 172 + 30);
    // Saved at once, before any popup.
    EXPECT_EQ(data()->getUsrLevel(), 3);
    EXPECT_EQ(data()->getUsrExp(), 30);
    // Each of the two levels gives 10 energy and 10 gems: 20 + 2 x 10 = 40 and 0 + 2 x 10 = 20.
    EXPECT_EQ(data()->getEnergyNum(), 40);
    EXPECT_EQ(data()->getGemNum(), 20);
    EXPECT_TRUE(popups<UsrLevelUpView>().empty()) << "the bar fills first";
    run(0.7f);
    auto first = popups<UsrLevelUpView>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getLocalZOrder(), UsrLvlCellView::kLevelUpPopupZ);
    EXPECT_EQ(text(first[0], "label_userlevel1"), "1");
    EXPECT_EQ(text(first[0], "label_userlevel2"), "2");
    EXPECT_EQ(text(first[0]->getWqCoreLayer("ccb_gem"), "label_num"), "x10");
    EXPECT_EQ(text(first[0]->getWqCoreLayer("ccb_energy"), "label_num"), "x10");
    // The first press starts the "out" sequence, and the popup stays in the scene until that ends,
    // so it can still be pressed again.
    ASSERT_TRUE(press(first[0], "onClickBtn"));
    ASSERT_TRUE(press(first[0], "onClickBtn")); // a second press does nothing
    // Covers the 0.3 s "out" of the first popup and the arrival of the second.
    run(1.0f);
    auto second = popups<UsrLevelUpView>();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(text(second[0], "label_userlevel1"), "2");
    // Completion waits for the last popup, not the first.
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(press(second[0], "onClickBtn"));
    run(1.5f);
    EXPECT_TRUE(popups<UsrLevelUpView>().empty());
    EXPECT_EQ(done, 1);
    // Checked again to show that closing the popups grants nothing a second time.
    EXPECT_EQ(data()->getUsrLevel(), 3);
    EXPECT_EQ(data()->getUsrExp(), 30);
    int continues = 0;
    for (const std::string& p : sound->posts)
        continues += p == "continue_btn";
    // One sound for each popup, so the repeated press was ignored.
    EXPECT_EQ(continues, 2);
}

TEST_F(TopBarTest, AtLevelEightyOnlyTheCompletionRuns) {
    data()->setUsrLevel(80);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    int done = 0;
    cell->completion = [&done] { ++done; };
    // 5000 is more than the 4792 of level 79, yet at the top level the experience is dropped and
    // not saved.
    cell->addExp(5000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(data()->getUsrLevel(), 80);
    EXPECT_EQ(data()->getUsrExp(), 0);
    run(1.0f);
    EXPECT_TRUE(popups<UsrLevelUpView>().empty());
}

TEST_F(TopBarTest, AKillWhileTheFirstOfTwoLevelUpPopupsIsOpenKeepsBothLevels) {
    data()->setUsrLevel(1);
    data()->setUsrExp(0);
    data()->setEnergyNum(5);
    data()->setGemNum(3);
    auto* cell = open<UsrLvlCellView>("LevelCell");
    cell->completion = [] {};
    // The level-up runs in a forked child so that it can be killed for real while the parent
    // checks what reached storage.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 112 leaves level 1, 172 leaves level 2 and 7 remain in level 3.
        cell->addExp(112 + 172 + 7);
        run(0.7f);
        // SIGKILL can't be caught, so no destructor, exit handler or late save gets to run. It is
        // raised only once the first popup is open.
        if (popups<UsrLevelUpView>().size() == 1) raise(SIGKILL);
        // Reached only if the popup was not there. _exit keeps the child from returning into gtest
        // and running the remaining tests; the parent then sees a normal exit and fails.
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first popup was open";
    // The parent's memory still holds the values from before the fork, so it must read the child's
    // saved ones back from storage.
    engine::UserDefault::getInstance()->reload();
    EXPECT_EQ(data()->getUsrLevel(), 3);
    EXPECT_EQ(data()->getUsrExp(), 7);
    // Two levels of 10 each on top of the starting 5 energy and 3 gems.
    EXPECT_EQ(data()->getEnergyNum(), 25);
    EXPECT_EQ(data()->getGemNum(), 23);
}

// --- the energy gift ---------------------------------------------------------------------------

TEST_F(TopBarTest, TheFirstOpeningResetsTheGiftsAndTheFirstGiftStartsThePeriod) {
    data()->setEnergyNum(3);
    auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(data()->getGiftEnergyNum(), 10);
    // -1 stands for no period running; opening the popup fills the count but does not start the
    // day.
    EXPECT_EQ(data()->getGiftEnergyStartTime(), -1);
    EXPECT_EQ(text(gift, "label_giftNum"), "10");
    EXPECT_TRUE(adEnabled(gift));
    // An empty reply means the command was accepted.
    ASSERT_EQ(VideoNetwork::command("ad next reward-close"), "");
    watchVideo();
    EXPECT_EQ(sound->posts.back(), "btn_quit_no");
    VideoNetwork::advance(2.5); // the reward, then the close, of one showing
    EXPECT_EQ(data()->getEnergyNum(), 53) << "one gift";
    EXPECT_EQ(data()->getGiftEnergyNum(), 9);
    // advance() moves the video network and not the game clock, so the start is still exactly
    // kNow.
    EXPECT_EQ(data()->getGiftEnergyStartTime(), static_cast<int>(kNow));
    EXPECT_EQ(text(gift, "label_giftNum"), "9");
    const auto& events = analytics::AnalyticsKit::getInstance()->getEvents();
    // Must be fatal, since front() and back() on an empty list are undefined.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front().name, "TA_View_EnergyGift");
    EXPECT_EQ(events.back().name, "TA_EnergyGain");
}

TEST_F(TopBarTest, EachOutcomeOfAShowingGrantsExactlyOneGift) {
    struct Row {
        const char* word;
        int energy;
    } rows[] = {{"reward", 50}, {"close", 50}, {"reward-close", 50}, {"refuse", 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        data()->setEnergyNum(0);
        auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
        ASSERT_EQ(VideoNetwork::command(std::string("ad next ") + r.word), "");
        watchVideo();
        VideoNetwork::advance(2.5);
        EXPECT_EQ(data()->getEnergyNum(), r.energy);
        // The old popup must go before the next round, because watchVideo finds its button by
        // handler name alone. Four rounds use four of the ten gifts, so the count never gets in
        // the way.
        gift->removeFromParent();
        VideoNetwork::advance(1.5); // the video loads again
    }
}

TEST_F(TopBarTest, AGiftReportedAfterThePopupClosedStillCountsOnce) {
    data()->setEnergyNum(0);
    auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
    // Holds back the outcome until the "ad deliver" commands, which lets the popup close first.
    ASSERT_EQ(VideoNetwork::command("ad next defer"), "");
    watchVideo();
    ASSERT_TRUE(press(gift, "onClose"));
    ASSERT_TRUE(press(gift, "onClose")); // during "off": nothing
    run(0.5f);
    EXPECT_TRUE(popups<GiftEnergyView>().empty());
    EXPECT_EQ(VideoNetwork::command("ad deliver reward"), "");
    // The second report belongs to the same showing, so energy stays at 50 and the count at 9.
    EXPECT_EQ(VideoNetwork::command("ad deliver close"), "");
    EXPECT_EQ(data()->getEnergyNum(), 50);
    EXPECT_EQ(data()->getGiftEnergyNum(), 9);
    int closes = 0;
    for (const std::string& p : sound->posts)
        closes += p == "btn_setting_close";
    EXPECT_EQ(closes, 1);
}

TEST_F(TopBarTest, TheTenthGiftEmptiesTheCountAndDisablesTheButton) {
    data()->setGiftEnergyNum(1);
    // A period is already under way, so this gift must leave its start alone, unlike a first gift,
    // which sets it.
    data()->setGiftEnergyTiming(static_cast<int>(kNow - 5));
    auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
    EXPECT_TRUE(adEnabled(gift));
    ASSERT_EQ(VideoNetwork::command("ad next reward-close"), "");
    watchVideo();
    VideoNetwork::advance(2.5);
    EXPECT_EQ(text(gift, "label_giftNum"), "0");
    EXPECT_FALSE(adEnabled(gift));
    EXPECT_EQ(data()->getGiftEnergyStartTime(), static_cast<int>(kNow - 5)) << "the period goes on";
}

TEST_F(TopBarTest, ThePeriodEndsAtItsFullDayAndAMissingVideoDisablesTheButton) {
    struct Row {
        const char* name;
        long long since;
        int gifts;
    } rows[] = {{"86399 s after the start", 86399, 0}, {"86400 s after", 86400, 10}, {"no period", -1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        data()->setGiftEnergyNum(0);
        data()->setGiftEnergyTiming(r.since < 0 ? -1 : static_cast<int>(kNow - r.since));
        auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
        EXPECT_EQ(data()->getGiftEnergyNum(), r.gifts);
        EXPECT_EQ(adEnabled(gift), r.gifts > 0);
        gift->removeFromParent();
    }
    // Gifts alone are not enough: with four left but no video to show, the button stays disabled.
    ASSERT_EQ(VideoNetwork::command("ad buyEnergy none"), "");
    data()->setGiftEnergyNum(4);
    auto* gift = open<GiftEnergyView>("outGame_buyEnergy");
    EXPECT_FALSE(adEnabled(gift));
}

TEST_F(TopBarTest, TheEnergyCellOpensTheGiftOnTheRunningScene) {
    auto* cell = open<EnergyCellView>("EnergyCell");
    ASSERT_TRUE(press(cell, "onClickBtn"));
    // popups() sees only direct children of the scene, so this also proves that the gift is not
    // placed under the cell.
    EXPECT_EQ(popups<GiftEnergyView>().size(), 1u);
}

} // namespace
