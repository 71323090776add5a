// The talent page over the built sample content ("outGame_talent_bg"): the rows of the list and
// their looks, the list's offset and background, the bubble and the unlock with its payment, the
// tutorial on the first node and the shop's unlock chain. A copy of the sample game database, a
// 640 x 1280 screen, the page in a holder node as the tab bar holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "engine/engine.h"
#include "screens/ClippingNodeManager.h"
#include "screens/TalentCell.h"
#include "screens/TalentCellLayer.h"
#include "screens/TalentInfoLayer.h"
#include "screens/TalentManager.h"
#include "screens/TalentView.h"
#include "support/MenuScreenTest.h"
#include "support/TouchPress.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

namespace {

using namespace screenstest;
using apptest::press;
using apptest::tapAt;

DataManager* data() {
    return DataManager::getInstance();
}

// The scene graph keeps the holder and the page alive, so the raw pointers here are borrowed and
// valid for one test. The shop route is replaced by a counter, which lets a test see the chained
// unlock without opening a shop.
class TalentViewTest : public screenstest::MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // The frames have to be registered before open() builds the page, because rows look up
        // their pictures by frame name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("outGame_talent.plist");
        // Turns the tutorial off by default, so its mask doesn't cover the page; the tutorial test
        // switches it on itself.
        data()->setUsrTech_Talent(false);
        ScreenRoutes::Table routes;
        routes.runUnLockShopView = [this] { ++shopUnlocks; };
        ScreenRoutes::set(routes);
    }
    void TearDown() override {
        // The route's lambda captures this fixture, so it is cleared before the fixture goes away.
        ScreenRoutes::clear();
        MenuScreenTest::TearDown();
    }

    // The learned index is set first because rows, scroll offset and background are derived from
    // it. A null return lets the caller stop with ASSERT_TRUE(open(n)); the checks inside are
    // EXPECT because gtest's fatal assertions can't be used in a function that returns a value.
    TalentView* open(int unlocked) {
        data()->setUnlockTalentIdx(unlocked);
        holder = engine::Node::create();
        scene->addChild(holder);
        page = dynamic_cast<TalentView*>(loadFromCCB("outGame_talent_bg", nullptr));
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        holder->addChild(page);
        page->updateView();
        frame();
        EXPECT_NE(page->getTableView(), nullptr);
        return page;
    }
    // The layer of a row the list shows now.
    TalentCellLayer* row(int idx) const {
        // A row scrolled out of view has no live cell, so the result may be null; tests that move
        // the list check it before use.
        auto* cell = dynamic_cast<TalentCell*>(page->getTableView()->cellAtIndex(idx));
        return cell ? cell->getLayer() : nullptr;
    }
    // Goes from the row through its talent icon to the bubble nested in it, and gives null if a
    // step is missing.
    static TalentInfoLayer* bubble(TalentCellLayer* layer) {
        WqCoreLayer* talent = layer ? layer->getWqCoreLayer("ccb_talent") : nullptr;
        return talent ? dynamic_cast<TalentInfoLayer*>(talent->getNode("ccb_info")) : nullptr;
    }

    engine::Node* holder = nullptr;
    TalentView* page = nullptr;
    int shopUnlocks = 0;
};

// Rows are 200 points high and the offset is -(unlocked - 2) * 200, held at 0 for the first two
// nodes. For 10 that is -1600, for 240 it is 238 * 200 = 47600 downwards.
TEST(TalentRules, TheListKeepsTheLastLearnedNodeTwoRowsUp) {
    const struct {
        int unlocked;
        float y;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, -200}, {10, -1600}, {240, -47600}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TalentView::listOffsetY(c.unlocked), c.y) << c.unlocked;
}

// The count is the learned height divided by 1280, rounded down and capped at 23. Node 6 reaches
// 1200 points and gives 0, node 7 reaches 1400 and gives 1, node 13 reaches 2600 and gives 2; node
// 154 reaches 30800, which would give 24 without the cap.
TEST(TalentRules, MoreBackgroundLayersShowOnePer1280Points) {
    const struct {
        int unlocked, layers;
    } cases[] = {{0, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {153, 23}, {154, 23}, {240, 23}};
    for (const auto& c : cases)
        EXPECT_EQ(TalentView::moreBackgroundCount(c.unlocked), c.layers) << c.unlocked;
    // For node 7 the first background sits at 320 and the further ones at -960 and -2240, each one
    // screen height below the one before, so they join without a gap.
    EXPECT_FLOAT_EQ(TalentView::firstBackgroundY(7), 1400 - 1280 + 200);
    EXPECT_FLOAT_EQ(TalentView::moreBackgroundY(7, 0), 1400 - 1280 - 1280 + 200);
    EXPECT_FLOAT_EQ(TalentView::moreBackgroundY(7, 1), 1400 - 1280 - 2 * 1280 + 200);
}

// The 243 rows are the 240 nodes plus empty rows 0, 241 and 242, which pad the ends of the list.
// Row index and node index are therefore equal, with no shift between them.
TEST_F(TalentViewTest, RowsZeroAndAbove240AreEmptyAndRowOneHasNoLinkBelow) {
    ASSERT_TRUE(open(0));
    engine::TableView* table = page->getTableView();
    EXPECT_EQ(page->numberOfCellsInTableView(table), 243);
    EXPECT_EQ(page->tableCellSizeForIndex(table, 7), engine::Size(640, 200));
    EXPECT_EQ(table->getViewSize(), engine::Size(640, 1380));
    EXPECT_EQ(table->getContainer()->getContentSize().height, 243 * 200);
    const struct {
        int idx;
        bool shown, link;
    } rows[] = {{0, false, true},  {1, true, false},   {2, true, true},
                {240, true, true}, {241, false, true}, {242, false, true}};
    for (const auto& r : rows) {
        // Asks the data source directly, since a row such as 240 is far outside the view and row()
        // would not find it.
        auto* cell = dynamic_cast<TalentCell*>(page->tableCellAtIndex(table, r.idx));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getLayer(), nullptr);
        EXPECT_EQ(cell->getLayer()->isVisible(), r.shown) << r.idx;
        // Lower rows get the higher order and are drawn over the ones above them; row 242 ends up
        // at -2.
        EXPECT_EQ(cell->getLocalZOrder(), 240 - r.idx) << r.idx;
        if (r.shown) {
            EXPECT_EQ(cell->getLayer()->getNode("node_tree")->isVisible(), r.link) << r.idx;
            EXPECT_EQ(cell->getLayer()->getTalent().idx, r.idx);
        }
    }
}

TEST_F(TalentViewTest, TheListOpensWithTheLastLearnedNodeTwoRowsUp) {
    ASSERT_TRUE(open(0));
    EXPECT_EQ(page->getTableView()->getContentOffset(), engine::Vec2(0, 0));
    // Changing the index alone moves nothing; updateView() recomputes the offset and the looks of
    // the rows. Row 10 is then the last one lit and row 11 the first dark one.
    data()->setUnlockTalentIdx(10);
    page->updateView();
    EXPECT_EQ(page->getTableView()->getContentOffset(), engine::Vec2(0, -1600));
    ASSERT_NE(row(10), nullptr);
    EXPECT_EQ(playing(row(10)), "on");
    ASSERT_NE(row(11), nullptr);
    EXPECT_EQ(playing(row(11)), "off");
}

TEST_F(TalentViewTest, LearnedNodesShowTheirIconAndTheOthersTheLockedOne) {
    ASSERT_TRUE(open(2));
    for (int idx : {2, 3}) {
        TalentCellLayer* layer = row(idx);
        ASSERT_NE(layer, nullptr);
        WqCoreLayer* icon = layer->getWqCoreLayer("ccb_talent");
        const std::string picture = TalentManager::getInstance()->getTalentDataFromIdx(idx).icon;
        EXPECT_EQ(icon->getSprite("img_icon")->getSpriteFrameName(), picture);
        // Both sprites get their pictures whether or not the node is learned; the state shows only
        // in the visibility of the lock picture. With two nodes learned, node 2 hides it and node
        // 3 shows it.
        EXPECT_EQ(icon->getSprite("img_icon_lock")->getSpriteFrameName(), "un_" + picture);
        EXPECT_EQ(icon->getNode("img_icon_lock")->isVisible(), idx == 3) << idx;
    }
}

// The flag compares the node's level with the player's: below it plays "on", equal to it
// "on_flag", above it "off". At level 2, node 3 (level 1) is "on" and node 6 (level 2) is
// "on_flag"; at level 1 the same nodes become "on_flag" and "off".
TEST_F(TalentViewTest, EveryThirdNodeCarriesTheLevelItNeeds) {
    data()->setUsrLevel(2);
    ASSERT_TRUE(open(0));
    // Sample levels: nodes 1 to 3 need level 1, 4 to 6 level 2, 7 to 9 level 3.
    const struct {
        int idx;
        const char* flag;
    } cases[] = {{1, "none"}, {2, "none"}, {3, "on"}, {4, "none"}, {6, "on_flag"}};
    for (const auto& c : cases) {
        ASSERT_NE(row(c.idx), nullptr) << c.idx;
        EXPECT_EQ(shows(row(c.idx)->getWqCoreLayer("ccb_usrlevel")), c.flag) << c.idx;
    }
    EXPECT_EQ(text(row(6)->getWqCoreLayer("ccb_usrlevel"), "label_levelNum"), "2");
    data()->setUsrLevel(1);
    page->updateView();
    EXPECT_EQ(shows(row(3)->getWqCoreLayer("ccb_usrlevel")), "on_flag");
    EXPECT_EQ(shows(row(6)->getWqCoreLayer("ccb_usrlevel")), "off");
}

TEST_F(TalentViewTest, OnlyTheNextNodeOffersTheUnlockAndOneConfirmPaysOnce) {
    data()->setCoinNum(10000);
    ASSERT_TRUE(open(2));
    const TalentData next = TalentManager::getInstance()->getTalentDataFromIdx(3);
    // Read before the unlock, so that the later check measures what node 3 adds and not the total
    // of its kind.
    const int before = TalentManager::getInstance()->getUsrTalentValueFromDB(next.type);
    EXPECT_TRUE(row(3)->getNode("node_notice")->isVisible());
    EXPECT_FALSE(row(5)->getNode("node_notice")->isVisible());

    // Node 5 is not the next one: the plain bubble, no unlock.
    press(row(5), "onClick");
    EXPECT_EQ(playing(bubble(row(5))), "normal");
    // The bubble's callback is left empty for a node that is not next, so there is nothing for its
    // button to call.
    EXPECT_FALSE(bubble(row(5))->_onUnLock);
    // Gives the bubble's opening time to finish; the shown flag is checked after that.
    run(0.3f);
    EXPECT_TRUE(row(5)->getIsInfoShown());

    // Node 3: the bubble with its price and button.
    press(row(3), "onClick");
    TalentInfoLayer* offer = bubble(row(3));
    EXPECT_EQ(playing(offer), "btn");
    EXPECT_EQ(text(offer, "label_unlockCoin"), "x" + std::to_string(next.unlockCoin));
    EXPECT_EQ(text(offer, "label_title"), next.title);
    EXPECT_EQ(offer->getNode("label_unlockCoin")->getColor(), engine::Color3B(255, 255, 255));
    run(0.3f);
    ASSERT_NE(apptest::boundControl(offer, "onUnLock"), nullptr);
    // The button's position is taken while it is still open, because the second tap further down
    // must hit the same spot after the bubble has closed.
    const engine::Vec2 confirm = apptest::centreOf(apptest::boundControl(offer, "onUnLock"));
    ASSERT_TRUE(press(offer, "onUnLock"));
    EXPECT_EQ(data()->getUnlockTalentIdx(), 3);
    // Node, coins and event are checked together: one confirm must learn one node, take its price
    // once and report it once.
    EXPECT_EQ(data()->getCoinNum(), 10000 - next.unlockCoin);
    EXPECT_EQ(playing(row(3)), "active");
    EXPECT_EQ(TalentManager::getInstance()->getUsrTalentValueFromDB(next.type) - before, 2)
        << "the sample's bonus of node 3";
    EXPECT_EQ(events("TA_RES_CONSUME_COIN"), 1u);

    // The bubble stays bound behind its closed button: a second tap there spends nothing.
    tapAt(confirm);
    EXPECT_EQ(data()->getUnlockTalentIdx(), 3);
    EXPECT_EQ(data()->getCoinNum(), 10000 - next.unlockCoin);
    EXPECT_EQ(events("TA_RES_CONSUME_COIN"), 1u);
}

TEST_F(TalentViewTest, AShortPurseOpensTheTipBeforeTheShopAndTheNotEnoughPopupAfter) {
    data()->setCoinNum(10);
    ASSERT_TRUE(open(0));
    const int price = TalentManager::getInstance()->getTalentDataFromIdx(1).unlockCoin;
    ASSERT_GT(price, 10);
    press(row(1), "onClick");
    // Red marks a price above the player's coins; the unlock test sees white with enough of them.
    // The button can still be pressed, and the press leads to a popup instead of a purchase.
    EXPECT_EQ(bubble(row(1))->getNode("label_unlockCoin")->getColor(), engine::Color3B(255, 0, 0));

    // The passed level picks the popup: 7 still gives the general tip, 8 the one that names the
    // amount. A null timeline marks the case that is checked by its label instead.
    const struct {
        int levelPass;
        const char* file;
        const char* timeline;
    } cases[] = {{7, "shop_tips", "NotCoins"}, {8, "shop_insufficient", nullptr}};
    for (const auto& c : cases) {
        data()->setLevelPass(c.levelPass);
        const size_t children = scene->getChildrenCount();
        press(bubble(row(1)), "onUnLock");
        EXPECT_EQ(data()->getUnlockTalentIdx(), 0);
        EXPECT_EQ(data()->getCoinNum(), 10);
        // Exactly one new child proves that a popup was opened, and as the newest child it is the
        // last in the list.
        ASSERT_EQ(scene->getChildrenCount(), children + 1) << c.file;
        auto* popup = dynamic_cast<WqCoreLayer*>(scene->getChildren().back());
        ASSERT_NE(popup, nullptr);
        if (c.timeline) {
            EXPECT_EQ(playing(popup), c.timeline);
        } else {
            // The label names the full price, not the part that is missing: with 10 coins against
            // a price of 100 it reads 100.
            EXPECT_EQ(text(popup, "label_resNum"), std::to_string(price));
        }
        // Removed so that the second case starts from a clear scene and its press and child count
        // aren't affected by the first popup.
        popup->removeFromParent();
    }
}

TEST_F(TalentViewTest, ATouchBeginningOnTheListClosesAnOpenBubble) {
    ASSERT_TRUE(open(0));
    press(row(1), "onClick");
    run(0.3f);
    ASSERT_TRUE(row(1)->getIsInfoShown());
    // The point lies well above the first node, which the tutorial test finds at (210, 400), so
    // the touch reaches the list and not the open bubble.
    tapAt(engine::Vec2(320, 1000));
    EXPECT_FALSE(row(1)->getIsInfoShown());
    EXPECT_EQ(playing(bubble(row(1))), "default");
}

TEST_F(TalentViewTest, TheBackgroundFollowsTheLastLearnedNode) {
    ASSERT_TRUE(open(6));
    // The 23 layers exist from the start and are only shown or hidden later, so at() is valid for
    // the indices below whatever the progress.
    ASSERT_EQ(page->getMoreBackgrounds().size(), 23u);
    EXPECT_FLOAT_EQ(page->getFirstBackground()->getPositionY(), 1200 - 1280 + 200);
    for (WqCoreLayer* layer : page->getMoreBackgrounds())
        EXPECT_FALSE(layer->isVisible());
    // As a child of the list's container the background scrolls along with the rows.
    EXPECT_EQ(page->getFirstBackground()->getParent(), page->getTableView()->getContainer());

    data()->setUnlockTalentIdx(7);
    // Called without an unlock, updateBg() applies the new state at once with no flash to wait
    // for. Node 7 reaches 1400 points, so the first extra layer appears at -960 and the second
    // stays hidden.
    page->updateBg();
    EXPECT_TRUE(page->getMoreBackgrounds().at(0)->isVisible());
    EXPECT_FLOAT_EQ(page->getMoreBackgrounds().at(0)->getPositionY(), 1400 - 2560 + 200);
    EXPECT_FALSE(page->getMoreBackgrounds().at(1)->isVisible());
}

TEST_F(TalentViewTest, AnUnlockMovesTheBackgroundAfterItsFlashAndChainsTheShopUnlock) {
    data()->setCoinNum(10000);
    data()->setUsrLevel(10);
    // The shop chain needs this pair: the shop is unlocked but its introduction has not been
    // given. The last check sees the second flag turned on by the chain.
    data()->setUsrUnlock_Shop(true);
    data()->setUsrTech_Shop(false);
    ASSERT_TRUE(open(6));
    press(row(7), "onClick");
    run(0.3f);
    press(bubble(row(7)), "onUnLock");
    EXPECT_EQ(playing(page->getFirstBackground()), "active");
    EXPECT_FALSE(page->getMoreBackgrounds().at(0)->isVisible()) << "waits for the flash";
    // The duration is read from the timeline itself, so the test follows the content if the flash
    // gets longer or shorter.
    const float flash = page->getFirstBackground()->getAnimationTime("active");
    run(flash + 0.05f);
    EXPECT_TRUE(page->getMoreBackgrounds().at(0)->isVisible());
    // The order is flash, background, shop: 0.05 s after the flash the layer is up but the shop
    // route has not run, and 0.55 s later it has run once.
    EXPECT_EQ(shopUnlocks, 0);
    run(0.55f);
    EXPECT_EQ(shopUnlocks, 1);
    EXPECT_TRUE(data()->getUsrTech_Shop());
}

TEST_F(TalentViewTest, TheTutorialPointsAtTheFirstNodeThenAtTheBubblesButton) {
    data()->setCoinNum(10000);
    data()->setUsrTech_Talent(true);
    // Cleared first, so that finding it set at the end shows the tutorial did it.
    data()->setIsShowMapNotice(false);
    ASSERT_TRUE(open(0));
    page->addTech();
    page->addTech(); // shown again: still one mask
    auto* mask = dynamic_cast<ClippingNodeManager*>(scene->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    // The hole is centred on the pointer: 135 + 150 / 2 = 210 and 325 + 150 / 2 = 400. The second
    // step keeps the rule with 360 + 100 = 460 and 292 + 50 = 342.
    EXPECT_EQ(mask->getHoleRect(), engine::Rect(135, 325, 150, 150));
    EXPECT_EQ(scene->getChildByName("ccb_mut")->getPosition(), engine::Vec2(210, 400));
    // Lookup by name returns a single match and would hide a duplicate, so the masks are counted.
    size_t masks = 0;
    for (engine::Node* child : scene->getChildren())
        masks += child->getName() == "cnm";
    EXPECT_EQ(masks, 1u);

    // The player taps the node through the hole: the pointer moves onto the bubble's button.
    tapAt(engine::Vec2(210, 400));
    // During the tutorial the bubble plays "free", where a normal offer plays "btn".
    EXPECT_EQ(playing(bubble(row(1))), "free");
    // Looked up again by name, because the pointer from the first step need not be the mask that
    // is in the scene now.
    mask = dynamic_cast<ClippingNodeManager*>(scene->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getHoleRect(), engine::Rect(360, 292, 200, 100));
    EXPECT_EQ(scene->getChildByName("ccb_mut")->getPosition(), engine::Vec2(460, 342));
    EXPECT_EQ(events("TA_Tech_TalentClick"), 1u);
    // The bubble needs time to open before a tap at its button's final place can land.
    run(0.3f);

    // And the button through its hole: learned, the tutorial over, the map's notice on.
    tapAt(engine::Vec2(460, 342));
    EXPECT_EQ(data()->getUnlockTalentIdx(), 1);
    EXPECT_FALSE(data()->getUsrTech_Talent());
    EXPECT_TRUE(data()->getIsShowMapNotice());
    EXPECT_EQ(scene->getChildByName("cnm"), nullptr);
    EXPECT_EQ(scene->getChildByName("ccb_mut"), nullptr);
    EXPECT_EQ(events("TA_Tech_TalentUnlock"), 1u);
    EXPECT_EQ(events("TA_OnTalentUnlock"), 1u);
}

// The page is loaded but not added to a parent, so the cleanup that comes with leaving a scene
// can't be relied on; its timelines have to end with the page itself.
TEST_F(TalentViewTest, APageDroppedWithoutBeingShownLeavesNoActionsBehind) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    frame();
    const ssize_t before = actions->getNumberOfRunningActions();
    {
        // As the tab bar reads it and drops it with the bar when another tab was shown.
        lumivex::RefPtr<engine::Node> unshown(loadFromCCB("outGame_talent_bg", nullptr));
        ASSERT_NE(dynamic_cast<TalentView*>(unshown.get()), nullptr);
        // Shows that loading alone already starts actions; without this the equal counts at the
        // end would prove nothing.
        EXPECT_GT(actions->getNumberOfRunningActions(), before); // its backgrounds' timelines
    }
    // One frame passes after the reference is given up, so that work the engine puts off until
    // then is done before counting.
    frame();
    EXPECT_EQ(actions->getNumberOfRunningActions(), before);
}

} // namespace
