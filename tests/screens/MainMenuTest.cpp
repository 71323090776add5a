// The main menu over the built sample content: the tab bar and its badges, the level map with
// its markers, touches and start button, the reward popup, the tutorial mask and the debug
// panel. A copy of the sample game database, the sample crate table, a 640 x 1280 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/PlaneConfig.h"
#include "base/QXSQLiteManager.h"
#include "battle/DropManager.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "screens/ClippingNodeManager.h"
#include "screens/DebugView.h"
#include "screens/DownBarView.h"
#include "screens/EquipManager.h"
#include "screens/RewardView.h"
#include "screens/ShopView.h"
#include "screens/TZMap.h"
#include "screens/TalentManager.h"
#include "screens/TZMapScrollView.h"
#include "screens/TopBarView.h"
#include "support/BuiltContentTest.h"
#include "support/ModelTest.h"
#include "support/ScreenTest.h"
#include "support/TouchPress.h"
#include "ui/QXButton.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

namespace {

DataManager* data() {
    return DataManager::getInstance();
}

// Gives the name of the running timeline, or an empty string when the layer, its manager or a
// running timeline is missing. Tests use the empty string as an expected value, for instance for a
// marker without a crate key.
std::string playing(WqCoreLayer* layer) {
    QORAnimationManager* manager = layer ? layer->getAnimationManager() : nullptr;
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

// Counts from the reset in SetUp() on. Tests that open views before the step they look at compare
// the counts before and after it.
size_t events(const char* name) {
    return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
}

// Fixture for the menu tests. SetUp() prepares the content, the view, the database and the
// managers, then starts an empty scene to which tests add the map, the tab bar or a popup. Much of
// the state lives in singletons and static members that outlast a test, so it is cleared here or
// in TearDown() rather than left to the next test.
class MainMenuTest : public apptest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        registerNodeLoaderLibrary(gameClassLoaders());
        auto* view = engine::GLView::create("menus");
        view->setFrameSize(640, 1280);
        // The frame and the design size are equal, so the scale is 1 and touch points can be
        // written directly in design coordinates.
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
        const std::string dbPath = directory + "/PlaneDB.db";
        // The player tables are created in the database opened here, so the order of these two
        // lines matters. An ASSERT that fails in SetUp() keeps the test body from running.
        ASSERT_TRUE(apptest::openSampleDatabase(dbPath));
        ASSERT_TRUE(screenstest::createPlayerTables());
        EquipManager::getInstance()->clearNewEquipList();
        DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
        analytics::AnalyticsKit::getInstance()->reset();
        sound = apptest::RecordingSound::install();
        // These two are static and would carry a countdown or a badge over from an earlier test.
        TopBarView::lastPlayTime.clear();
        DownBarView::equipNoticeState = DownBarView::kNoticeNone;
        // Navigation is recorded instead of carried out, so a test can check which screen was
        // asked for and in what order. The functions capture this fixture, so TearDown() has to
        // clear them before it is gone.
        ScreenRoutes::set({[this] { routes.push_back("map"); }, [this] { routes.push_back("talent"); },
                           [this] { routes.push_back("shop"); }, [this] { routes.push_back("light"); },
                           []() -> engine::Node* { return nullptr; }, [this] { routes.push_back("equip"); }});
        menu = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(menu);
        frame();
        // The manager's count runs on across tests, so starts() reports the difference from this
        // value.
        startsBefore = LevelManager::getInstance()->getStartCount();
    }
    void TearDown() override {
        ScreenRoutes::clear();
        // The debug panel test switches this on and no button of the panel switches it off, so it
        // is taken back here.
        PlaneConfig::setPlaneSafe(false);
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setOpenGLView(nullptr);
        QorWise::destroyInstance();
        QXSQLiteManager::getInstance()->closeDB();
        BuiltContentTest::TearDown();
    }

    // A map page on the menu scene, built as it enters.
    TZMap* openMap(int levelPass) {
        // The level pass has to be stored before the page enters, because the markers are built
        // from it in the frame that follows.
        setLevelPass(levelPass);
        TZMap* map = TZMap::create();
        menu->addChild(map);
        frame();
        return map;
    }
    static void setLevelPass(int levelPass) {
        engine::UserDefault::getInstance()->setIntegerForKey("qx_a3", levelPass);
    }
    // Builds the tab bar for a given level pass and opens it on the map tab. Returns null when the
    // layer cannot be created, so callers assert on the result before using it.
    DownBarView* openBar(int levelPass) {
        setLevelPass(levelPass);
        DownBarView* bar = DownBarView::Layer();
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        menu->addChild(bar);
        bar->showMapView();
        frame();
        return bar;
    }
    // A press and a release at one point, through the scroll view's own handlers.
    static bool tap(TZMapScrollView* scroll, const engine::Vec2& at) {
        engine::Touch* touch = engine::Touch::create(1, at);
        // The result says whether the scroll view took the touch. A touch that is refused gets no
        // release, as with the engine's own dispatch of single touches.
        const bool taken = scroll->onTouchBegan(touch, nullptr);
        if (taken) scroll->onTouchEnded(touch, nullptr);
        return taken;
    }
    static engine::Vec2 worldOf(engine::Node* node) {
        // Depends on the scroll offset at the time of the call, so ask after setting the offset.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    int starts() const { return LevelManager::getInstance()->getStartCount() - startsBefore; }
    size_t posts(const std::string& event) const {
        size_t n = 0;
        // Adds the comparison itself, which counts as 1 for a match and 0 otherwise.
        for (const std::string& p : sound->posts)
            n += p == event;
        return n;
    }
    // Finds a direct child of the menu scene by its z-order, or null. The start tests use 998,
    // where the loading transition is put.
    engine::Node* menuChildAt(int zOrder) const {
        for (engine::Node* child : menu->getChildren())
            if (child->getLocalZOrder() == zOrder) return child;
        return nullptr;
    }

    engine::Scene* menu = nullptr;
    apptest::RecordingSound* sound = nullptr;
    std::vector<std::string> routes;
    int startsBefore = 0;
};

// --- level map -----------------------------------------------------------------------------

TEST_F(MainMenuTest, MarkersShowTheirStateFromTheLevelPassAndTheMapOpensAtTheCurrentOne) {
    // Four stages make up a map level, so the current one is the level pass over four, rounded
    // down, plus one: 20 and 23 both give 6, and 63 gives 16. A pass of -1 stands for nothing
    // passed and gives 1.
    struct Row {
        const char* name;
        int levelPass;
        int current;   // map level marked "now"
        int focus;     // marker index the map opens on
        float offsetY; // the content offset the map opens at
    } rows[] = {
        // Nothing passed: the scroll's own start offset.
        {"nothing passed", -1, 1, 1, 0},
        // Marker index 6 is page 1's "level_7": -(1136 - 786) - 860 + 568.
        {"level pass 20", 20, 6, 6, -642},
        {"level pass 23", 23, 6, 6, -642},
        // Map level 16: the focus stops at the last marker, page 2's "level_8": -1486 - 980 + 568.
        {"map level 16", 63, 16, 15, -1898},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TZMap* map = openMap(r.levelPass);
        TZMapScrollView* scroll = map->getScrollView();
        ASSERT_NE(scroll, nullptr);
        // Markers sit in a list counted from 0 while map levels count from 1, hence the i + 1
        // below.
        ASSERT_EQ(scroll->getMarkers().size(), 16u);
        EXPECT_EQ(scroll->getPages(), 3);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i + 1);
            WqCoreLayer* marker = scroll->getMarkers()[static_cast<size_t>(i)].get();
            // Three states in order along the map: levels before the current one are open, the
            // current one is marked, later ones are locked.
            const char* expected = i + 1 < r.current ? "unlock" : i + 1 == r.current ? "now" : "lock";
            EXPECT_EQ(playing(marker), expected);
            EXPECT_EQ(marker->getLabel("level_num")->getString(), std::to_string(i + 1));
        }
        EXPECT_EQ(scroll->getSelectedLevel(), r.current);
        // The focus index counts from 0, so index 6 is the marker after current level 6. At level
        // 16 that would be index 16, past the end, so it stays at 15.
        EXPECT_EQ(scroll->getFocusIndex(), r.focus);
        EXPECT_FLOAT_EQ(scroll->getContentOffset().y, r.offsetY);
        // The page is taken off before the next row, so that a new one is built from that row's
        // level pass.
        map->removeFromParent();
    }
}

TEST_F(MainMenuTest, AMarkerShowsTheCrateKeyOfTheStageThatEndsItsLevelUntilItIsCleared) {
    TZMap* map = openMap(-1);
    // Captures the map variable by reference, so after the page is replaced below the same helper
    // reads the new page's markers.
    auto key = [&](int mapLevel) {
        return playing(
            map->getScrollView()->getMarkers()[static_cast<size_t>(mapLevel - 1)]->getWqCoreLayer("ccb_key"));
    };
    // A map level ends with the stage four times its number. Stages 4 and 12, the ends of levels 1
    // and 3, carry no key.
    EXPECT_EQ(key(1), "");
    EXPECT_EQ(key(2), "key_0") << "stage 8, the shop tutorial's blue key";
    EXPECT_EQ(key(4), "key_1") << "stage 16";
    EXPECT_EQ(key(3), "");
    map->removeFromParent();

    data()->addLevelPass(8);
    // With stage 8 passed, a fresh page is built: level 2 loses its key and level 4, which ends
    // with stage 16, keeps its own.
    map = openMap(8);
    EXPECT_EQ(key(2), "") << "cleared once";
    EXPECT_EQ(key(4), "key_1");
}

TEST_F(MainMenuTest, OnlyTouchesInTheBandScrollAndSelectAndALockedMarkerKeepsTheSelection) {
    TZMap* map = openMap(20); // map level 6
    TZMapScrollView* scroll = map->getScrollView();
    // Placed by hand so that levels 4 and 8 lie inside the touch band and level 2 below it. The
    // ASSERTs check this first, because a marker that was out of place would make the later taps
    // meaningless.
    scroll->setContentOffset(engine::Vec2(0, -300));
    auto marker = [&](int mapLevel) { return scroll->getMarkers()[static_cast<size_t>(mapLevel - 1)].get(); };
    auto at = [&](int mapLevel) { return worldOf(marker(mapLevel)); };
    // This index is the map level itself, counted from 1, and 0 means that no marker was hit.
    ASSERT_EQ(scroll->indexFromPoint(at(4)), 4);
    ASSERT_EQ(scroll->indexFromPoint(at(8)), 8);
    ASSERT_EQ(scroll->indexFromPoint(engine::Vec2(5, 5)), 0);

    // Below the band (the start button's area), level 2's marker answers nothing.
    const engine::Vec2 low = at(2);
    // The lower limit is 0.337 * 1280 = 431.36. The point does hit marker 2, as the next line
    // shows, so the refusal comes from the band and not from a miss.
    ASSERT_LT(low.y, 0.337f * 1280);
    ASSERT_EQ(scroll->indexFromPoint(low), 2);
    EXPECT_FALSE(tap(scroll, low));
    // The upper limit is 0.9 * 1280 = 1152, so a point at 1200 lies above it.
    EXPECT_FALSE(tap(scroll, engine::Vec2(320, 1200))) << "above 90 %";
    EXPECT_EQ(scroll->getSelectedLevel(), 6);
    EXPECT_FALSE(scroll->isDragging());

    // A locked marker: the hint, its sound, the selection kept.
    EXPECT_TRUE(tap(scroll, at(8)));
    EXPECT_EQ(playing(marker(8)->getWqCoreLayer("ccb_hint")), "level_hint");
    EXPECT_EQ(posts("btn_level_locked"), 1u);
    EXPECT_EQ(scroll->getSelectedLevel(), 6);
    EXPECT_EQ(playing(marker(6)), "now");

    // An open one moves the selection.
    EXPECT_TRUE(tap(scroll, at(4)));
    EXPECT_EQ(scroll->getSelectedLevel(), 4);
    EXPECT_EQ(playing(marker(4)), "now");
    EXPECT_EQ(playing(marker(6)), "unlock");
    EXPECT_EQ(posts("btn_level"), 1u);

    // A press that misses the markers does not select the last one pressed on release.
    engine::Touch* touch = engine::Touch::create(2, engine::Vec2(40, 700));
    // The press has to begin on empty ground for this case to mean anything.
    ASSERT_EQ(scroll->indexFromPoint(touch->getLocation()), 0);
    scroll->onTouchBegan(touch, nullptr);
    touch->moveTo(at(4));
    scroll->onTouchEnded(touch, nullptr);
    // Level 4 is already selected, so the selection would look the same either way. The unchanged
    // sound count is what shows that nothing was picked.
    EXPECT_EQ(posts("btn_level"), 1u);
}

TEST_F(MainMenuTest, TheStartButtonStartsOnceForItsEnergyAfterTheTransition) {
    // One short of the 10 that a start costs. Nothing is spent and no transition appears.
    data()->setEnergyNum(9);
    TZMap* map = openMap(20);
    QXButton* button = map->getStartButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), map);
    map->getScrollView()->startGame();
    EXPECT_EQ(data()->getEnergyNum(), 9);
    EXPECT_EQ(menuChildAt(998), nullptr);

    // Enough for two starts, so a second press that got through would bring the energy down to 0
    // and be seen.
    data()->setEnergyNum(20);
    ASSERT_TRUE(apptest::press(button, "onClick")); // the press reaches "cf1" 0.15 s into its timeline
    // The cost is taken when the timeline reaches its click, not when the press begins.
    EXPECT_EQ(data()->getEnergyNum(), 20);
    // A frame is a sixtieth of a second, so 12 frames are 0.2 s, past the click at 0.15 s.
    frames(12);
    EXPECT_EQ(data()->getEnergyNum(), 10);
    EXPECT_FALSE(data()->getIsShowMapNotice());
    auto* loading = dynamic_cast<WqCoreLayer*>(menuChildAt(998));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(playing(loading), "anim_in");

    // A second press before the switch spends nothing and starts nothing.
    apptest::press(button, "onClick");
    frames(12);
    EXPECT_EQ(data()->getEnergyNum(), 10);
    frames(30); // past anim_in + 0.1 s
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(LevelManager::getInstance()->getMapLevel(), 6);
    // Half a second more, to catch a second start that came late.
    frames(30);
    EXPECT_EQ(starts(), 1);
}

TEST_F(MainMenuTest, WithoutTheTransitionTheLevelStartsAtOnceForTheEnergySpent) {
    // Exactly the cost of a start, so the energy ends at 0.
    data()->setEnergyNum(10);
    TZMap* map = openMap(-1);
    // Moved to an empty directory after the map has been built, so that the transition is what
    // fails to load. No frame runs between startGame() and the checks: without a transition the
    // level has to start within the call.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(apptest::freshDirectory("no-loading") + "/");
    engine::LogCapture log;
    map->getScrollView()->startGame();
    EXPECT_TRUE(log.contains("loading transition unavailable"));
    EXPECT_EQ(data()->getEnergyNum(), 0);
    EXPECT_EQ(starts(), 1);
}

TEST_F(MainMenuTest, TheStartButtonFollowsTheEnergyCountdownAndTheMainWeapon) {
    TZMap* map = openMap(-1);
    QXButton* button = map->getStartButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(map->getButtonState(), TZMap::kReady) << "the sample player has a main gun";
    // The top bar's countdown text is the signal: while it is not empty the button waits and shows
    // the same text, and once it is cleared the button is ready again. The map looks at it as
    // frames run, hence a frame after each change.
    TopBarView::lastPlayTime = "03:10";
    frame();
    EXPECT_EQ(map->getButtonState(), TZMap::kWaitingForEnergy);
    EXPECT_EQ(playing(button), "disableLoop");
    EXPECT_EQ(button->getLabel("label_timer")->getString(), "03:10");
    EXPECT_TRUE(button->getNode("btn_noEnergy")->isVisible());
    TopBarView::lastPlayTime.clear();
    frame();
    EXPECT_EQ(playing(button), "loop");
    EXPECT_TRUE(button->getNode("btn_start")->isVisible());
}

// --- tab bar -------------------------------------------------------------------------------

TEST_F(MainMenuTest, LockedTabsReactOnTheBarAndOnlyTheShopAndEventsReportTheLockedView) {
    // Each row names a handler, the timeline the bar plays when that tab is locked, and whether
    // the press is also reported to analytics.
    struct Row {
        const char* handler;
        const char* timeline;
        bool reported;
    } rows[] = {
        {"onShowShopView", "v3_Locked_shop", true},
        {"onShowHangarView", "Locked_hangar", false},
        {"onShowEventsView", "Locked_events", true},
        {"onShowTalentView", "Locked_talent", false},
    };
    // A level pass of 7 is one short of the 8 with which the later tests find the shop open.
    DownBarView* bar = openBar(7);
    ASSERT_NE(bar, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.handler);
        // Taken anew for each row, because the counts grow as the loop goes on.
        const size_t locked = posts("downbar_locked"), reports = events("TA_View_Locked");
        apptest::press(bar, r.handler);
        EXPECT_EQ(playing(bar), r.timeline);
        EXPECT_EQ(posts("downbar_locked"), locked + 1);
        EXPECT_EQ(events("TA_View_Locked"), reports + (r.reported ? 1 : 0));
        EXPECT_EQ(bar->getCurrentTab(), DownBarView::kTabMap);
        // A refused press must leave the highlight where it is; a running action would mean that a
        // switch had begun.
        EXPECT_EQ(bar->getHighlight()->getNumberOfRunningActions(), 0);
    }
    EXPECT_EQ(posts("downbar_cell_active"), 0u);
}

TEST_F(MainMenuTest, OpenTabsSwitchOnceTheHighlightHasMovedAndTheMapNeverLocks) {
    // The level pass of 8 does not open the talents by itself; they have their own flag, and this
    // test needs all the tabs it presses to be open.
    data()->setTalentUnlock(true);
    DownBarView* bar = openBar(8);
    ASSERT_NE(bar, nullptr);
    auto press = [bar](const char* handler) { apptest::press(bar, handler); };
    press("onShowMapView");
    // If the number of all sounds equals the number of music posts, then music is all that was
    // posted.
    EXPECT_EQ(sound->posts.size(), posts("BGM_OG1")) << "the current tab posts nothing";

    press("onShowShopView");
    EXPECT_EQ(bar->getCurrentTab(), DownBarView::kTabShop);
    EXPECT_TRUE(bar->getShopView()->isVisible());
    EXPECT_FALSE(bar->getMapView()->isVisible());
    // The shown page is at -1 and the map has dropped to -3, so the order of the pages agrees with
    // their visibility.
    EXPECT_EQ(bar->getShopView()->getLocalZOrder(), -1);
    EXPECT_EQ(bar->getMapView()->getLocalZOrder(), -3);
    EXPECT_EQ(posts("downbar_cell_active"), 1u);
    // Presses during the move are dropped, not queued: the tab and the sound count below stay as
    // they were.
    press("onShowHangarView"); // the highlight still moves
    press("onShowMapView");
    EXPECT_EQ(bar->getCurrentTab(), DownBarView::kTabShop);
    EXPECT_EQ(posts("downbar_cell_active"), 1u);

    // About 0.53 s, enough for the highlight to arrive.
    frames(32);
    EXPECT_EQ(bar->getHighlight()->getPosition(), bar->getNode("node_cell1")->getPosition());
    WqCoreLayer* active = bar->getWqCoreLayer("ccb_active");
    // The "a" parts show the tab that was left and the "b" parts the one now open.
    EXPECT_EQ(active->getLabel("label_a")->getString(), "ADVENTURE");
    EXPECT_EQ(active->getLabel("label_b")->getString(), "SHOP");
    EXPECT_EQ(active->getSprite("img_b")->getSpriteFrameName(), "db_icon_shop_active.png");
    EXPECT_EQ(active->getSprite("img_a")->getSpriteFrameName(), "db_icon_bf_active.png");
    // Each handler asks for a tab other than the current one, and the wait at the end of the loop
    // lets the highlight finish, so none of these presses is dropped.
    for (const auto& [handler, tab] :
         std::vector<std::pair<const char*, int>>{{"onShowHangarView", DownBarView::kTabHangar},
                                                  {"onShowTalentView", DownBarView::kTabTalent},
                                                  {"onShowMapView", DownBarView::kTabMap}}) {
        SCOPED_TRACE(handler);
        press(handler);
        EXPECT_EQ(bar->getCurrentTab(), tab);
        frames(32);
    }
    // One for the shop and three from the loop; the two presses made during the move added
    // nothing.
    EXPECT_EQ(posts("downbar_cell_active"), 4u);
    EXPECT_EQ(posts("downbar_locked"), 0u);
}

TEST_F(MainMenuTest, TheNewItemBadgeStaysUntilTheHangarHasBeenOpenThreeSeconds) {
    // Set after SetUp() has cleared it and before the bar opens, since the bar takes the state as
    // it is built.
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
    DownBarView* bar = openBar(8);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->getNode("sprite_new")->isVisible());
    EXPECT_TRUE(bar->isNewBadgeShown());
    // Four seconds, longer than the three the badge needs, but they do not count while the map is
    // open.
    frames(240); // on the map, the badge waits
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
    EXPECT_TRUE(bar->getNode("sprite_new")->isVisible());

    apptest::press(bar, "onShowHangarView");
    WqCoreLayer* active = bar->getWqCoreLayer("ccb_active");
    // The highlighted cell has a badge of its own besides the one on the bar, and the two have to
    // agree.
    EXPECT_TRUE(active->getNode("sprite_new")->isVisible());
    // The frames' refreshes let the badge's timeline play on.
    auto* badge = active->getWqCoreLayer("sprite_new");
    ASSERT_NE(badge->getAnimationManager(), nullptr);
    frames(10);
    EXPECT_EQ(playing(badge), "normal");
    EXPECT_GT(badge->getChildren().at(0)->getScale(), 1.05f) << "a sixth of its swell, not restarted";
    frames(160); // 2.83 s
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
    EXPECT_TRUE(bar->getNode("sprite_new")->isVisible());
    // With the 170 frames before, this makes 185, or 3.08 s, just past the limit.
    frames(15);
    EXPECT_FALSE(bar->isNewBadgeShown());
    // When the new-item notice ends, the badge falls back to whatever the player's equipment calls
    // for now, so the expected state is worked out and not written down.
    const int now = DownBarView::equipStateNow();
    EXPECT_EQ(DownBarView::equipNoticeState, now);
    // Indexed by the notice state, with 0 for no badge. The loop starts at 1 because there is no
    // node to look up for 0.
    const char* badges[] = {nullptr, "sprite_new", "sprite_equipped", "sprite_levelUp", "sprite_merge"};
    for (int state = 1; state <= 4; ++state)
        EXPECT_EQ(bar->getNode(badges[state])->isVisible(), state == now) << badges[state];
}

TEST_F(MainMenuTest, TheHangarBadgeAsksEquipBeforeLevelUpBeforeMerge) {
    // The rows build on one another: each adds a reason of higher rank while the earlier ones
    // still hold, so the expected badge shows which reason wins.
    struct Row {
        const char* name;
        const char* items;
        bool rich; // coins and designs for every level-up
        int state;
        const char* badge;
    } rows[] = {
        {"nothing to do", "(1,101,1,1,1)", false, DownBarView::kNoticeNone, nullptr},
        {"three great of one id", "(1,101,1,2,1),(2,101,5,2,0),(3,101,1,2,0)", false,
         DownBarView::kNoticeMerge, "sprite_merge"},
        {"and a level-up", "(1,101,1,2,1),(2,101,5,2,0),(3,101,1,2,0)", true, DownBarView::kNoticeLevelUp,
         "sprite_levelUp"},
        {"and a wing gun for its free slot", "(1,101,1,2,1),(2,101,5,2,0),(3,101,1,2,0),(4,201,1,1,0)", true,
         DownBarView::kNoticeEquip, "sprite_equipped"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears and refills the table in one script, so that a row does not inherit the items of
        // the one before.
        ASSERT_EQ(
            QXSQLiteManager::getInstance()->updateData(
                std::string("DELETE FROM UsrEquipData; INSERT INTO UsrEquipData VALUES") + r.items + ";"),
            0);
        engine::UserDefault::getInstance()->setIntegerForKey("qx_a1", r.rich ? 1000000 : 0);
        for (WeaponType type : {WeaponType::MainGun, WeaponType::WingGun})
            data()->setDesignNum(type, r.rich ? 100000 : 0);
        // Asked directly first. The static state is then cleared, so the bar must work out the
        // same answer by itself when it opens.
        EXPECT_EQ(DownBarView::equipStateNow(), r.state);
        DownBarView::equipNoticeState = DownBarView::kNoticeNone;
        DownBarView* bar = openBar(8);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(DownBarView::equipNoticeState, r.state);
        // The null test comes first in the comparison, because a string cannot be compared with a
        // null pointer. In the first row it makes every badge expected hidden.
        for (const char* badge : {"sprite_new", "sprite_equipped", "sprite_levelUp", "sprite_merge"})
            EXPECT_EQ(bar->getNode(badge)->isVisible(), r.badge && std::string(badge) == r.badge) << badge;
        bar->removeFromParent();
    }
}

TEST_F(MainMenuTest, TheTalentCellFollowsTheTalentEventsOnceTheTalentsAreUnlocked) {
    data()->setTalentUnlock(true);
    // With no coins no talent can be paid for, so the notice starts out hidden.
    engine::UserDefault::getInstance()->setIntegerForKey("qx_a1", 0);
    DownBarView* bar = openBar(8);
    ASSERT_NE(bar, nullptr);
    engine::Node* notice = bar->getNode("sprite_talent_notice");
    EXPECT_FALSE(notice->isVisible());
    data()->addCoinNum(1000000); // raises "updateTalentNotice"
    EXPECT_TRUE(TalentManager::getInstance()->isTalentCanUnlock());
    // No frame runs between the coin change and this check, so the event has to update the cell
    // within the call.
    EXPECT_TRUE(notice->isVisible());
    apptest::press(bar, "onShowTalentView");
    EXPECT_TRUE(bar->getWqCoreLayer("ccb_active")->getNode("sprite_levelUp")->isVisible());
    // Takes the coins back to 0. Both the bar's cell and the highlighted one must follow.
    data()->reduceCoinNum(1000000);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(bar->getWqCoreLayer("ccb_active")->getNode("sprite_levelUp")->isVisible());
}

TEST_F(MainMenuTest, TheShopBadgeWaitsForTheShopAndItsUnlockScreen) {
    // The key is held through all three rows, so the difference between them comes from the level
    // pass and the pending unlock screen alone.
    data()->addBlueKeyNum(1);
    struct Row {
        const char* name;
        int levelPass;
        bool unlockPending;
        bool shown;
    } rows[] = {
        {"shop locked", 7, false, false},
        {"unlock screen pending", 8, true, false},
        {"shop open", 8, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        data()->setUsrUnlock_Shop(r.unlockPending);
        DownBarView* bar = openBar(r.levelPass);
        ASSERT_NE(bar, nullptr);
        frame();
        EXPECT_EQ(bar->getNode("sprite_shop_notice")->isVisible(), r.shown);
        bar->removeFromParent();
    }
}

TEST_F(MainMenuTest, TheShopOpensAtTheCratesWhileItsTutorialIsPending) {
    // Runs the same steps with the tutorial pending and not pending, so the scroll offset and the
    // mask are shown to depend on that flag.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        data()->setUsrTech_Shop(tutorial);
        DownBarView* bar = openBar(8);
        ASSERT_NE(bar, nullptr);
        bar->showShopView();
        ASSERT_NE(bar->getShopView()->scrollview, nullptr);
        EXPECT_EQ(bar->getShopView()->scrollview->getContentOffset(),
                  engine::Vec2(0, tutorial ? -600 : -1120));
        // The tab's pointer went with the press; while the tutorial is pending the page points
        // at its crate instead.
        auto* mask = dynamic_cast<ClippingNodeManager*>(bar->getChildByName("cnm"));
        // The cast passes a null through, so a missing child and a missing mask both read as no
        // mask.
        EXPECT_EQ(mask != nullptr, tutorial);
        if (mask) {
            EXPECT_EQ(mask->getHoleRect().size, engine::Size(160, 90));
        }
        bar->removeFromParent();
    }
}

TEST_F(MainMenuTest, APendingTutorialPointsAtItsCellAndTheCellsPressTakesThePointerAway) {
    // The flags are set before the bar opens, because it puts up its pointer as it is built.
    data()->setUsrTech_Talent(true);
    data()->setTalentUnlock(true);
    DownBarView* bar = openBar(8);
    ASSERT_NE(bar, nullptr);
    auto* mask = dynamic_cast<ClippingNodeManager*>(bar->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    engine::Node* cell = bar->getNode("node_cell5");
    // The hole is 128 x 110 from the cell's left edge and the screen's bottom. Its middle is 64 to
    // the right and 55 up, which is where the pointer is expected below.
    EXPECT_EQ(mask->getHoleRect(), engine::Rect(cell->getPositionX(), 0, 128, 110));
    engine::Node* pointer = bar->getChildByName("ccb_mut");
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getPosition(), engine::Vec2(cell->getPositionX() + 64, 55));
    const size_t clicks = events("TA_Tech_TalentSystemClick");
    apptest::press(bar, "onShowTalentView");
    EXPECT_EQ(events("TA_Tech_TalentSystemClick"), clicks + 1);
    EXPECT_EQ(bar->getChildByName("cnm"), nullptr);
    EXPECT_EQ(bar->getChildByName("ccb_mut"), nullptr);
}

TEST_F(MainMenuTest, WithTheTalentAndShopTutorialsPendingOnePointerLeadsToTheOtherAndTheCellStaysTappable) {
    data()->setUsrTech_Talent(true);
    data()->setUsrTech_Shop(true);
    data()->setTalentUnlock(true);
    DownBarView* bar = openBar(8);
    ASSERT_NE(bar, nullptr);
    int masks = 0;
    // Counted by hand, because a lookup by name gives one child and would hide a second mask lying
    // on top of the first.
    for (engine::Node* child : bar->getChildren())
        masks += child->getName() == "cnm";
    EXPECT_EQ(masks, 1);
    auto* mask = dynamic_cast<ClippingNodeManager*>(bar->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getHoleRect().origin.x, bar->getNode("node_cell5")->getPositionX())
        << "the talent's first";

    // A real tap in the hole reaches the talent cell's button.
    const engine::Vec2 at = bar->getNode("node_cell5")->convertToWorldSpace(engine::Vec2(64, 55));
    // Sent through the engine's touch input rather than to a handler, so the mask has to let the
    // touch pass before the button can get it.
    engine::TouchInput::deliver(engine::TouchPhase::Began, {engine::TouchPoint{1, at}});
    engine::TouchInput::deliver(engine::TouchPhase::Ended, {engine::TouchPoint{1, at}});
    EXPECT_EQ(bar->getCurrentTab(), DownBarView::kTabTalent);
    // Looked up again: the press replaces the talent's mask, so the earlier pointer no longer
    // counts.
    mask = dynamic_cast<ClippingNodeManager*>(bar->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getHoleRect().origin.x, bar->getNode("node_cell1")->getPositionX()) << "then the shop's";
}

// --- reward popup --------------------------------------------------------------------------

TEST_F(MainMenuTest, TheRewardPopupShowsWhatWasCreditedAndCreditsNothingItself) {
    // Balances before the popup, to compare with afterwards: the amounts given to setInfo() are
    // for display.
    const int coins = data()->getCoinNum(), gems = data()->getGemNum();
    RewardView* reward = RewardView::Layer();
    ASSERT_NE(reward, nullptr);
    // The first number is the coins shown and the last the kind of key; -1 means none and gives
    // the plain "anim" timeline.
    reward->setInfo(500, 0, 2, 2, 2, -1);
    menu->addChild(reward, 999);
    frame();
    EXPECT_EQ(playing(reward), "anim");
    EXPECT_EQ(reward->getLabel("label_coin")->getString(), "500");
    EXPECT_FALSE(reward->getNode("node_design3")->isVisible()) << "as the file has it";
    EXPECT_EQ(reward->getWqCoreLayer("ccb_design4")->getSprite("img_weaponType")->getSpriteFrameName(),
              "equip_icon_mini_wg_light.png");
    // 70 frames are about 1.17 s, long enough for the timeline to end and for the bar's notice
    // state to be worked out again.
    frames(70);
    EXPECT_EQ(data()->getCoinNum(), coins);
    EXPECT_EQ(data()->getGemNum(), gems);
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::equipStateNow());
    EXPECT_TRUE(routes.empty());
}

TEST_F(MainMenuTest, OneUnlockScreenFollowsTheRewardTalentBeforeShop) {
    // Both screens are pending at once, so the test shows which one goes first and that the other
    // is kept.
    data()->setUsrUnlock_Talent(true);
    data()->setUsrUnlock_Shop(true);
    RewardView* reward = RewardView::Layer();
    ASSERT_NE(reward, nullptr);
    reward->setInfo(0, 0, 1, 2, 3, 0);
    menu->addChild(reward, 999);
    frame();
    EXPECT_EQ(playing(reward), "key_B");
    EXPECT_TRUE(reward->getNode("node_design3")->isVisible());
    frames(62); // the timeline's end
    EXPECT_TRUE(routes.empty());
    EXPECT_TRUE(data()->getUsrUnlock_Talent()) << "pending until its screen runs";
    // With the 62 frames before, about 1.55 s in all. The screen is opened after a pause that
    // follows the timeline's end, not at the end itself.
    frames(31);
    EXPECT_EQ(routes, std::vector<std::string>{"talent"});
    // Opening the unlock screen is what makes the talent tutorial pending. The shop's tutorial
    // stays off, because its screen has not been shown.
    EXPECT_TRUE(data()->getUsrTech_Talent());
    EXPECT_TRUE(data()->getUsrUnlock_Shop()) << "for a later popup";
    EXPECT_FALSE(data()->getUsrTech_Shop());
}

TEST_F(MainMenuTest, TheKeyKindChoosesTheRewardsTimeline) {
    struct Row {
        int kind;
        const char* timeline;
    } rows[] = {{0, "key_B"}, {1, "key_P"}, {2, "anim"}, {-1, "anim"}};
    // The popup is not added to the scene here, so the timeline must be started by setInfo()
    // itself. Kinds other than 0 and 1 fall back to "anim".
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        RewardView* reward = RewardView::Layer();
        ASSERT_NE(reward, nullptr);
        reward->setInfo(1, 1, 1, 1, 1, r.kind);
        EXPECT_EQ(playing(reward), r.timeline);
    }
}

// --- tutorial mask -------------------------------------------------------------------------

TEST_F(MainMenuTest, TheMaskSwallowsTouchesOutsideItsHoleAndPassesThoseOnItsEdge) {
    // Added before the mask, so it lies beneath it and its listener is asked later. The counter
    // goes up just for touches that the mask lets through.
    engine::Node* below = engine::Node::create();
    menu->addChild(below);
    int reached = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&reached](engine::Touch*, engine::Event*) {
        ++reached;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  below);
    ClippingNodeManager* mask = ClippingNodeManager::create();
    ASSERT_NE(mask, nullptr);
    menu->addChild(mask);
    frame();
    // Sends a whole press and release, so that the next touch with the same id starts afresh.
    auto touch = [](const engine::Vec2& at) {
        engine::TouchInput::deliver(engine::TouchPhase::Began, {engine::TouchPoint{1, at}});
        engine::TouchInput::deliver(engine::TouchPhase::Ended, {engine::TouchPoint{1, at}});
    };
    struct Row {
        const char* name;
        engine::Vec2 at;
        bool passes;
    };
    // The hole spans 100 to 300 across and 200 to 300 up, and its edges belong to it: the corner
    // (300, 300) passes, while half a point further out, at 99.5 or 300.5, the touch is held back.
    mask->forcedRect(engine::Rect(100, 200, 200, 100));
    for (const Row& r : {Row{"inside", {150, 250}, true}, Row{"on the left edge", {100, 250}, true},
                         Row{"on the top right corner", {300, 300}, true},
                         Row{"just left", {99.5f, 250}, false}, Row{"just above", {150, 300.5f}, false}}) {
        SCOPED_TRACE(r.name);
        const int before = reached;
        touch(r.at);
        EXPECT_EQ(reached - before, r.passes ? 1 : 0);
    }
    // The round hole replaces the rectangle. With radius 50 around x = 320, the point at 370 is
    // exactly on the circle and passes; 370.5 is 50.5 away and does not.
    mask->forcedRound(engine::Vec2(320, 640), 50);
    for (const Row& r : {Row{"on the circle", {370, 640}, true}, Row{"just outside", {370.5f, 640}, false}}) {
        SCOPED_TRACE(r.name);
        const int before = reached;
        touch(r.at);
        EXPECT_EQ(reached - before, r.passes ? 1 : 0);
    }
    EXPECT_EQ(mask->getMode(), ClippingNodeManager::kModeRound);
}

// --- debug panel ---------------------------------------------------------------------------

TEST_F(MainMenuTest, TheDebugPanelsButtonsReachTheirHandlers) {
    auto* panel = dynamic_cast<DebugView*>(loadFromCCB("qx_debug", nullptr));
    ASSERT_NE(panel, nullptr);
    menu->addChild(panel);
    frame();
    auto press = [panel](const char* handler) { apptest::press(panel, handler); };
    // Group 2 is pressed before group 1, so that both presses are seen to change the value.
    press("onChangeGroup2");
    EXPECT_EQ(data()->getUsrGroup(), 2);
    press("onChangeGroup1");
    EXPECT_EQ(data()->getUsrGroup(), 1);
    press("onShowCameraShake");
    EXPECT_TRUE(routes.empty());
    press("onShowLightShader");
    press("onPlay");
    // The camera shake asked for no screen, so the list holds just the two later requests, in the
    // order of the presses.
    EXPECT_EQ(routes, (std::vector<std::string>{"light", "map"}));
    press("onChangeSafe");
    EXPECT_TRUE(PlaneConfig::getPlaneSafe());
    // Presses the harmless buttons again to show that none of them resets the flag; TearDown()
    // does that for the next test.
    for (const char* h : {"onChangeGroup1", "onChangeGroup2", "onShowCameraShake"})
        press(h);
    EXPECT_TRUE(PlaneConfig::getPlaneSafe()) << "nothing on the panel takes it back";
    // Each button of the file is bound.
    for (const char* member : {"btn_ChangeGroup1", "btn_ChangeGroup2", "btn_ChangeSafe",
                               "btn_ShowLightShader", "btn_ShowCameraShake", "btn_Play"})
        EXPECT_NE(panel->getNode(member), nullptr) << member;
}

} // namespace
