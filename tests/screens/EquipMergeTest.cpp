// Merging, level-down and their result popups over the built sample content: the merge rule,
// the grid's sorts, locks and picks, one merge and merge all with their refunds, the refund
// popup, the level-down popup, the rarity rows and the unlock screen's button. A copy of the
// sample game database, a 640 x 1280 screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "engine/Control.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/engine.h"
#include "scene/RefPtr.h"
#include "scene/QORAnimationManager.h"
#include "screens/DownBarView.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipLevelDownView.h"
#include "screens/EquipManager.h"
#include "screens/EquipMergeScrollView.h"
#include "screens/EquipMergeView.h"
#include "screens/MergeAllSuccessView.h"
#include "screens/MergeSuccessView.h"
#include "screens/RarityInfoLayer.h"
#include "screens/ResRecoupedView.h"
#include "screens/RewardView.h"
#include "screens/UnLockView.h"
#include "support/BuiltContentTest.h"
#include "support/MenuScreenTest.h"
#include "support/ModelTest.h"
#include "support/ScreenTest.h"
#include "support/TouchPress.h"
#include "ui/WqClassLoader.h"

namespace {

using apptest::press;
using apptest::tapAt;

// Drives the merge and level-down screens as a player would, by pressing named buttons and tapping
// cells, and then compares what is left: table rows, coins, designs, counted events, running
// animations and label texts. A test first replaces the player's items with setItems(), then opens
// the screen, since the grid is built from the rows it finds at opening. Cells are found by row
// id, and popups by their type among a parent's children, so it matters which node a popup is
// added to. The level-down fixture builds on the merge fixture and opens its popup from the item's
// detail popup.
DataManager* data() {
    return DataManager::getInstance();
}

size_t events(const char* name) {
    return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
}

// A missing layer, manager or running timeline reads as an empty name, so a comparison fails with
// a message and a null pointer never reaches std::string.
std::string playing(WqCoreLayer* layer) {
    QORAnimationManager* manager = layer ? layer->getAnimationManager() : nullptr;
    const char* name = manager ? manager->getRunningSequenceName() : nullptr;
    return name ? name : "";
}

// updateData answers 0 for success. The script may hold several statements, which setItems()
// relies on.
bool sql(const std::string& script) {
    return QXSQLiteManager::getInstance()->updateData(script) == 0;
}

// The row callback of SQLite, called once for each result row. A NULL column arrives as a null
// pointer and is written out as a word, as adding the pointer to a string would be undefined.
int appendRow(void* user, int columns, char** values, char**) {
    auto* out = static_cast<std::string*>(user);
    for (int c = 0; c < columns; ++c)
        *out += std::string(c ? "|" : "") + (values[c] ? values[c] : "NULL");
    *out += "\n";
    return 0;
}

// "id|equipId|level|rarity|isEquipped" lines in id order.
std::string itemRows() {
    std::string out;
    QXSQLiteManager::getInstance()->getDataInfo(
        "SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData ORDER BY id", appendRow, &out);
    return out;
}

// The player's items replaced by these rows "(id, equipId, level, rarity, isEquipped)".
void setItems(const std::string& values) {
    // The INSERT names no columns, so each tuple has to give all five in table order. ASSERT here
    // leaves only this helper; the test itself runs on after a failure.
    ASSERT_TRUE(sql("DELETE FROM UsrEquipData; INSERT INTO UsrEquipData VALUES" + values + ";"));
}

// A missing label has a text of its own, which keeps it apart from a label that is present but
// empty.
std::string text(WqCoreLayer* layer, const char* name) {
    engine::Label* label = layer ? layer->getLabel(name) : nullptr;
    return label ? label->getString() : "<none>";
}

// A missing node also reads as not shown, so a test that rests on a node being hidden should know
// that it exists.
bool shown(WqCoreLayer* layer, const std::string& name) {
    engine::Node* node = layer ? layer->getNode(name) : nullptr;
    return node && node->isVisible();
}

// Searches direct children only and returns the first match; a popup added to the scene is not
// found through the merge screen, nor the other way round.
template <typename T> T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

class EquipMergeTest : public screenstest::MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // This static outlives a test, so it is reset here; otherwise a merge in one test would
        // leave its notice for the next.
        DownBarView::equipNoticeState = DownBarView::kNoticeNone;
    }

    // EXPECT with a null return is used because ASSERT does not compile in a function that returns
    // a value; callers assert the pointer themselves. The frame after addChild lets the screen run
    // once before it is inspected.
    EquipMergeView* openMerge() {
        auto* merge = dynamic_cast<EquipMergeView*>(loadFromCCB("euip_merge", nullptr));
        EXPECT_NE(merge, nullptr);
        if (!merge) return nullptr;
        scene->addChild(merge);
        frame();
        EXPECT_NE(merge->getGrid(), nullptr);
        return merge;
    }
    // The grid's cell of the item with that row id.
    static EquipLayer* cellOf(EquipMergeView* merge, int id) {
        // Null also for an item the grid leaves out, as it does with rarity 8.
        for (EquipLayer* cell : merge->getGrid()->getCells())
            if (cell->getEquip() && cell->getEquip()->id == id) return cell;
        return nullptr;
    }
    // A tap on the cell, as its button gives it.
    static void tap(EquipMergeView* merge, int id) {
        EquipLayer* cell = cellOf(merge, id);
        ASSERT_NE(cell, nullptr) << id;
        press(cell, "onClick");
    }
    static std::vector<int> gridIds(EquipMergeView* merge) {
        std::vector<int> ids;
        for (EquipLayer* cell : merge->getGrid()->getCells())
            ids.push_back(cell->getEquip()->id);
        return ids;
    }
    static bool mergeAllEnabled(EquipMergeView* merge) {
        auto* button = dynamic_cast<engine::Control*>(merge->getNode("btn_mergeAll"));
        return button && button->isEnabled();
    }
};

// Both sides of a comparison get row id 1 and level 1, so only equipId, rarity and kind can decide
// whether they are partners.
Equip* item(int equipId, int rarity, WeaponType type) {
    return Equip::createWithData(1, equipId, 1, rarity, type, {}, {});
}

// --- the merge rule ------------------------------------------------------------------------

TEST(MergeRule, PartnersShareTheRarityAndTheIdOrAtFourAndSixTheKind) {
    using W = WeaponType;
    // The rarity has to match in each case. At 4 and 6 a shared kind is enough, while at 5 and 7
    // two ids of one kind are refused as at 1.
    const struct {
        const char* name;
        int idA, rarityA;
        W typeA;
        int idB, rarityB;
        W typeB;
        bool partners;
    } rows[] = {
        {"one id at rarity 1", 101, 1, W::MainGun, 101, 1, W::MainGun, true},
        {"two ids at rarity 1", 101, 1, W::MainGun, 102, 1, W::MainGun, false},
        {"one id, two rarities", 101, 1, W::MainGun, 101, 2, W::MainGun, false},
        {"one kind at rarity 4", 101, 4, W::MainGun, 102, 4, W::MainGun, true},
        {"two kinds at rarity 4", 101, 4, W::MainGun, 201, 4, W::WingGun, false},
        {"one kind at rarity 5", 101, 5, W::MainGun, 102, 5, W::MainGun, false},
        {"one id at rarity 5", 101, 5, W::MainGun, 101, 5, W::MainGun, true},
        {"one kind at rarity 6", 301, 6, W::Missile, 302, 6, W::Missile, true},
        {"one kind at rarity 7", 301, 7, W::Missile, 302, 7, W::Missile, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(
            EquipMergeScrollView::isPartner(item(r.idA, r.rarityA, r.typeA), item(r.idB, r.rarityB, r.typeB)),
            r.partners);
    }
    // Pairs of rarity and number of items needed: three up to rarity 3, two from 4 to 7. Rarity 8
    // is the top and has nothing to merge into.
    const int counts[][2] = {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {5, 2}, {6, 2}, {7, 2}};
    for (const auto& c : counts)
        EXPECT_EQ(EquipMergeScrollView::mergeCount(c[0]), c[1]) << c[0];
    // This test runs no frames, so the items made by item() wait in the pool until it is cleared
    // here.
    engine::AutoreleasePool::getInstance()->clear();
}

// --- the grid -------------------------------------------------------------------------------

TEST_F(EquipMergeTest, TheGridLeavesOutRarityEightAndLaysFiveToARowFromTheTop) {
    // Seven rows with one at rarity 8 leave six cells, just enough to start a second row of five.
    setItems("(1,101,1,1,1),(2,102,1,8,0),(3,103,1,1,0),(4,104,1,1,0),(5,105,1,1,0),(6,106,1,1,0),"
             "(7,201,1,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    EquipMergeScrollView* grid = merge->getGrid();
    ASSERT_EQ(grid->getItems().size(), 6u);
    for (const Equip* e : grid->getItems())
        EXPECT_NE(e->rarity, 8);
    const float height = grid->getContainer()->getContentSize().height;
    // 0.35 of the visible height at least: 448, plus 150.
    EXPECT_FLOAT_EQ(height, 448 + 150);
    // Cells sit 120 apart, starting 80 in from the left and from the top: the fifth is at 80 + 4 *
    // 120 = 560, and the sixth drops to the next row at 80 + 120 = 200 from the top.
    EXPECT_EQ(grid->getCellPos(0), engine::Vec2(80, height - 80));
    EXPECT_EQ(grid->getCellPos(4), engine::Vec2(560, height - 80));
    EXPECT_EQ(grid->getCellPos(5), engine::Vec2(80, height - 200));
    EXPECT_FLOAT_EQ(grid->getViewSize().height, 1280 * 0.65f - 100);
    // The view is 732 high and the content 598, so an offset of 832 - 698 = 134 puts the top edge
    // of the content at the top of the view. With 0 the short list would sit at the bottom.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, 1280 * 0.65f - (448 + 250));
    // The view hangs from "node_scroll", and the first row sits at the top of the view.
    const engine::Rect view = grid->getViewRect();
    const engine::Vec2 top = merge->getNode("node_scroll")->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(view.origin.y + view.size.height, top.y);
    const engine::Vec2 first = grid->getCells().at(0)->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(first.y, top.y - 80);
}

TEST_F(EquipMergeTest, TheThreeSortsOrderByTheirKeysAndTheButtonCyclesThem) {
    // level, rarity, id, kind: each key puts a different item first.
    setItems("(1,101,9,1,0),(2,201,1,3,0),(3,401,2,2,0),(4,102,2,2,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    auto* sort = dynamic_cast<engine::ControlButton*>(merge->getNode("btn_sort"));
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getTitleForState(engine::Control::State::NORMAL), "By Rarity");
    // Items 3 and 4 tie on rarity 2 and level 2 in the first two modes; 4 comes first there
    // because a main gun is a lower kind than armour.
    const struct {
        int mode;
        const char* title;
        std::vector<int> ids;
    } rows[] = {
        // rarity first, then level, the lower kind and id first
        {EquipMergeScrollView::kSortRarity, "By Rarity", {2, 4, 3, 1}},
        // level first
        {EquipMergeScrollView::kSortLevel, "By Level", {1, 4, 3, 2}},
        // the lower kind first, then rarity
        {EquipMergeScrollView::kSortPart, "By Part", {4, 1, 2, 3}},
    };
    EXPECT_EQ(gridIds(merge), rows[0].ids);
    // The screen opens in the first mode, so the first press leads to the second, and the third
    // press returns to the start. View and grid each report the mode, and they have to agree.
    for (const auto& r : {rows[1], rows[2], rows[0]}) {
        SCOPED_TRACE(r.title);
        press(merge, "onRarity");
        EXPECT_EQ(merge->getSortMode(), r.mode);
        EXPECT_EQ(merge->getGrid()->getSortMode(), r.mode);
        EXPECT_EQ(sort->getTitleForState(engine::Control::State::NORMAL), r.title);
        EXPECT_EQ(gridIds(merge), r.ids);
    }
}

TEST_F(EquipMergeTest, EqualSortKeysKeepTheirDatabaseOrder) {
    // The rows go in as 5, 2, 9, 3. The first three tie on level, rarity and equipId and must keep
    // that order, which asks for a stable sort; 3 comes last because its equipId 102 is higher.
    setItems("(5,101,1,1,0),(2,101,1,1,0),(9,101,1,1,0),(3,102,1,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(gridIds(merge), (std::vector<int>{5, 2, 9, 3}));
}

TEST_F(EquipMergeTest, BadgesShowWhatCanMergeAndWhatIsEquipped) {
    // Three of 101 can merge, and the equipped one counts among them. Two of 102 are one short,
    // and 103 with 104 share only the kind, which does not count at rarity 5.
    setItems("(1,101,1,1,1),(2,101,1,1,0),(3,101,1,1,0),(4,102,1,1,0),(5,102,1,1,0),(6,103,1,5,0),"
             "(7,104,1,5,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    for (int id : {1, 2, 3})
        EXPECT_TRUE(shown(cellOf(merge, id), "node_notice")) << id;
    for (int id : {4, 5, 6, 7})
        EXPECT_FALSE(shown(cellOf(merge, id), "node_notice"))
            << "two of three, or two ids at rarity 5: " << id;
    EXPECT_TRUE(shown(cellOf(merge, 1), "node_equipped"));
    EXPECT_FALSE(shown(cellOf(merge, 2), "node_equipped"));
    EXPECT_TRUE(merge->getGrid()->canMergeAll());
}

// --- picking --------------------------------------------------------------------------------

TEST_F(EquipMergeTest, ARarityOnePickLocksAllButItsIdAndTheButtonShowsAtTheThirdPick) {
    // Item 4 differs from pick 1 in its id and item 5 in its rarity, one lock for each reason.
    // Item 2 has a higher level and stays free, as the level does not matter for a partner.
    setItems("(1,101,1,1,0),(2,101,2,1,0),(3,101,1,1,0),(4,102,1,1,0),(5,101,1,2,0),(6,101,1,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    tap(merge, 1);
    // The double form is for a rarity that needs two more items; a rarity 4 pick plays the single
    // form.
    EXPECT_EQ(playing(merge), "selected_double_open");
    EXPECT_FALSE(mergeAllEnabled(merge));
    for (int id : {4, 5})
        EXPECT_TRUE(cellOf(merge, id)->getIsMergeLocked()) << id;
    for (int id : {1, 2, 3, 6})
        EXPECT_FALSE(cellOf(merge, id)->getIsMergeLocked()) << id;
    EXPECT_TRUE(shown(cellOf(merge, 1), "node_check"));
    EXPECT_FALSE(shown(merge, "btn_merge"));

    tap(merge, 4); // locked: nothing
    EXPECT_EQ(merge->getPickCount(), 1u);
    tap(merge, 2);
    EXPECT_FALSE(shown(merge, "btn_merge"));
    // The result is the highest level of the picks.
    auto* finish = dynamic_cast<EquipLayer*>(merge->getWqCoreLayer("ccb_mergeFinish"));
    ASSERT_NE(finish, nullptr);
    // Level 2 beats the level 1 of pick 1, so the item picked second is the one shown as the
    // result.
    EXPECT_EQ(finish->getEquip()->id, 2);
    tap(merge, 3);
    EXPECT_TRUE(shown(merge, "btn_merge"));
    tap(merge, 6); // a fourth pick changes nothing
    EXPECT_EQ(merge->getPickCount(), 3u);
    EXPECT_EQ(merge->getPick(3)->id, 3);
    // The panel of the result: rarity 1, level 2, ATK 24 with 10 % more at the next rarity.
    EXPECT_EQ(text(merge, "label_currentMaxLevel"), "10 ");
    EXPECT_EQ(text(merge, "label_nextMaxLevel"), " 20");
    EXPECT_EQ(text(merge, "label_atkAndHp"), "ATK");
    EXPECT_EQ(text(merge, "label_currentValue"), "24 ");
    EXPECT_EQ(text(merge, "label_nextValue"), " 26.4");
}

TEST_F(EquipMergeTest, UnpickingPickOneDropsAllAndUnpickingPickTwoKeepsOneAndThree) {
    setItems("(1,101,1,1,0),(2,101,1,1,0),(3,101,1,1,0),(4,102,1,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    for (int id : {1, 2, 3})
        tap(merge, id);
    ASSERT_EQ(merge->getPickCount(), 3u);
    tap(merge, 2); // a picked item: unpicked
    // Picks are numbered places: freeing 2 does not move 3 down, so the count is 2 while place 3
    // is still filled and place 2 is null.
    EXPECT_EQ(merge->getPickCount(), 2u);
    EXPECT_EQ(merge->getPick(1)->id, 1);
    EXPECT_EQ(merge->getPick(2), nullptr);
    EXPECT_EQ(merge->getPick(3)->id, 3);
    EXPECT_FALSE(shown(cellOf(merge, 2), "node_check"));
    EXPECT_FALSE(shown(merge, "btn_merge"));
    tap(merge, 2); // back into the free place
    EXPECT_EQ(merge->getPick(2)->id, 2);
    EXPECT_TRUE(shown(merge, "btn_merge"));

    // Pick 1 through its pick cell: every pick goes, nothing is locked.
    auto* first = dynamic_cast<EquipLayer*>(merge->getWqCoreLayer("ccb_merge1"));
    ASSERT_NE(first, nullptr);
    // The other picks were chosen as partners of pick 1, so giving it up drops them too and lifts
    // the lock on item 4.
    press(first, "onClick");
    EXPECT_EQ(merge->getPickCount(), 0u);
    EXPECT_EQ(playing(merge), "default");
    EXPECT_TRUE(mergeAllEnabled(merge));
    for (EquipLayer* cell : merge->getGrid()->getCells()) {
        EXPECT_FALSE(cell->getIsMergeLocked());
        EXPECT_FALSE(cell->getEquip()->isMergeChosen);
    }
}

TEST_F(EquipMergeTest, TwoEpicsOfOneKindMergeAndPerfectEpicsNeedOneId) {
    setItems("(1,101,1,4,0),(2,102,1,4,0),(3,101,1,5,0),(4,102,1,5,0),(5,101,1,5,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    tap(merge, 1);
    EXPECT_EQ(playing(merge), "selected_single_open");
    EXPECT_FALSE(cellOf(merge, 2)->getIsMergeLocked());
    tap(merge, 2);
    EXPECT_TRUE(shown(merge, "btn_merge"));
    tap(merge, 1); // unpick all
    tap(merge, 3);
    // At rarity 5 the id decides: 102 is locked although it is the same kind as 101, and the tap
    // on it below leaves the count at 1.
    EXPECT_TRUE(cellOf(merge, 4)->getIsMergeLocked());
    EXPECT_FALSE(cellOf(merge, 5)->getIsMergeLocked());
    tap(merge, 4);
    EXPECT_EQ(merge->getPickCount(), 1u);
    tap(merge, 5);
    tap(merge, 1); // no third pick above rarity 3
    EXPECT_EQ(merge->getPickCount(), 2u);
    EXPECT_TRUE(shown(merge, "btn_merge"));
}

// --- one merge ------------------------------------------------------------------------------

TEST_F(EquipMergeTest, AMergeRaisesTheKeptItemAndRefundsTheConsumedLevelsOnceAsOneStep) {
    // Item 2 (level 5, equipped) stays; 1 (level 2) and 3 (level 4) refund 100 and
    // 100 + 200 + 300 coins, 1 and 1 + 1 + 1 designs.
    setItems("(1,101,2,1,0),(2,101,5,1,1),(3,101,4,1,0),(4,201,1,1,0)");
    // Balances that are not zero show that the refund is added to what the player has and does not
    // replace it.
    data()->setCoinNum(1000);
    data()->setDesignNum(WeaponType::MainGun, 10);
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    for (int id : {1, 2, 3})
        tap(merge, id);
    press(merge, "onMerge");
    // Item 2 was picked second but stays because its level 5 is the highest. It rises to rarity 2
    // at its level and comes back unequipped; item 4 was no pick and is untouched.
    EXPECT_EQ(itemRows(), "2|101|5|2|0\n4|201|1|1|0\n");
    EXPECT_EQ(data()->getCoinNum(), 1000 + 700) << "credited with the merge";
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 10 + 4);
    EXPECT_EQ(events("TA_onMerge"), 1u);
    // One event for the merge as a whole, although two items were consumed.
    EXPECT_EQ(events("TA_onConsumeEquip"), 1u);
    EXPECT_EQ(events("TA_OnRarityUpEquip"), 1u);
    EXPECT_TRUE(merge->getIsMerged());
    EXPECT_EQ(merge->getPickCount(), 0u);
    EXPECT_FALSE(shown(merge, "btn_merge"));
    EXPECT_EQ(merge->getGrid()->getItems().size(), 2u);

    // The result popup hangs on the merge screen, and its Continue opens the refund popup there in
    // turn.
    auto* success = childOf<MergeSuccessView>(merge);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(text(success, "label_rarityName"), "GREAT");
    EXPECT_EQ(text(success, "label_currentMaxLevel"), "10");
    EXPECT_EQ(text(success, "label_nextMaxLevel"), "20");
    EXPECT_EQ(text(success, "label_atkAndHp"), "ATK");
    // Level 5: ATK 36, 10 % more at rarity 2.
    EXPECT_EQ(text(success, "label_currentValue"), "36");
    EXPECT_EQ(text(success, "label_nextValue"), "39.6");
    press(success, "onContinue");
    frame();
    EXPECT_EQ(childOf<MergeSuccessView>(merge), nullptr);
    auto* refund = childOf<ResRecoupedView>(merge);
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(text(refund->getWqCoreLayer("ccb_coin"), "label_num"), "x" + changeToK(700));
    EXPECT_EQ(text(refund->getWqCoreLayer("ccb_design1"), "label_num"), "x" + changeToK(4));
    press(refund, "onContinue");
    frame();
    EXPECT_EQ(childOf<ResRecoupedView>(merge), nullptr);
    EXPECT_EQ(data()->getCoinNum(), 1700) << "the popups only show the refund";
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 14);

    int backs = 0;
    merge->backCallback = [&backs] { ++backs; };
    const lumivex::RefPtr<EquipMergeView> held = merge; // past its removal
    press(merge, "onBack");
    EXPECT_EQ(backs, 1);
    // Leaving hands the news on: the view's own flag is cleared and the down bar's notice state
    // takes its place.
    EXPECT_FALSE(merge->getIsMerged());
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
    EXPECT_EQ(merge->getParent(), nullptr);
}

TEST_F(EquipMergeTest, TheMergeButtonDoesNothingWithoutTheFullPicks) {
    setItems("(1,101,2,1,0),(2,101,5,1,0),(3,101,4,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    tap(merge, 1);
    tap(merge, 2);
    // Its button stays hidden: a tap where it would be merges nothing.
    ASSERT_NE(apptest::boundControl(merge, "onMerge"), nullptr);
    EXPECT_FALSE(shown(merge, "btn_merge"));
    // A touch at the button's place goes by position, as a player's finger would, and a hidden
    // button must not take it.
    apptest::tapAt(apptest::centreOf(apptest::boundControl(merge, "onMerge")));
    EXPECT_EQ(itemRows(), "1|101|2|1|0\n2|101|5|1|0\n3|101|4|1|0\n");
    EXPECT_EQ(events("TA_onMerge"), 0u);
    press(merge, "onBack");
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNone) << "nothing merged";
}

TEST_F(EquipMergeTest, AMergeThatCannotBeSavedChangesNothing) {
    setItems("(1,101,2,1,0),(2,101,5,1,0),(3,101,4,1,0)");
    data()->setCoinNum(1000);
    // The trigger aborts each DELETE on the item table, so the merge fails at removing the
    // consumed rows; the rarity step and the refund must then be undone or never made.
    ASSERT_TRUE(
        sql("CREATE TRIGGER refuse BEFORE DELETE ON UsrEquipData BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    for (int id : {1, 2, 3})
        tap(merge, id);
    Equip* kept = merge->getPick(2);
    ASSERT_NE(kept, nullptr);
    // Called directly for its return value. The object in memory has to stay at rarity 1 too, or
    // the screen would show a merge the table does not have.
    EXPECT_FALSE(merge->merge());
    EXPECT_EQ(itemRows(), "1|101|2|1|0\n2|101|5|1|0\n3|101|4|1|0\n");
    EXPECT_EQ(kept->rarity, 1);
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(events("TA_onMerge"), 0u);
    EXPECT_EQ(childOf<MergeSuccessView>(merge), nullptr);
    EXPECT_FALSE(merge->getIsMerged());

    // The picks given back (merge all waits for an empty row), merge all fails the same way.
    press(merge->getWqCoreLayer("ccb_merge1"), "onClick");
    ASSERT_EQ(merge->getPickCount(), 0u);
    // The three items form a full group, so merge all has something to do here and is stopped by
    // the same trigger.
    press(merge, "onMergeAll");
    EXPECT_EQ(itemRows(), "1|101|2|1|0\n2|101|5|1|0\n3|101|4|1|0\n");
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(childOf<MergeAllSuccessView>(scene), nullptr);
    EXPECT_EQ(events("TA_onMergeAll"), 0u);
}

TEST_F(EquipMergeTest, ThePanelOfArmourShowsItsHp) {
    // Armour 401 at level 3: HP 140, and 8 x 100 more at rarity 2.
    setItems("(1,401,3,1,0),(2,401,1,1,0),(3,401,1,1,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    tap(merge, 1);
    EXPECT_EQ(text(merge, "label_atkAndHp"), "HP");
    EXPECT_EQ(text(merge, "label_currentValue"), "140 ");
    EXPECT_EQ(text(merge, "label_nextValue"), " 140");
    tap(merge, 2);
    tap(merge, 3);
    ASSERT_TRUE(merge->merge());
    auto* success = childOf<MergeSuccessView>(merge);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(text(success, "label_atkAndHp"), "HP");
    EXPECT_EQ(text(success, "label_currentValue"), "140");
    EXPECT_EQ(text(success, "label_nextValue"), "940");
}

// --- merge all ------------------------------------------------------------------------------

TEST_F(EquipMergeTest, MergeAllTakesThreeFromTheFrontOfEachGroupAndLeavesTheRest) {
    // Five of 101 at rarity 1: the first three merge into their highest level (id 3), two stay.
    setItems("(1,101,1,1,0),(2,101,2,1,0),(3,101,3,1,0),(4,101,4,1,0),(5,101,1,1,0),(6,102,1,4,0),"
             "(7,103,1,4,0)");
    // Grouping follows the grid's order, so the highest level comes first in its group: 4, 3 and 2
    // are taken, and 4, the highest of them, is the one that stays.
    data()->setCoinNum(0);
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    // The grid's order by rarity: the epics, then 101 by level.
    press(merge, "onMergeAll");
    EXPECT_TRUE(merge->getIsMerged());
    // The group in screen order: 4 (level 4), 3, 2, 1, 5: 4 stays, 3 and 2 go.
    EXPECT_EQ(itemRows(), "1|101|1|1|0\n4|101|4|2|0\n5|101|1|1|0\n6|102|1|4|0\n7|103|1|4|0\n")
        << "rarity 4 is not merged all";
    // Levels 3 and 2: 100 + 200 and 100 coins, 1 + 1 and 1 designs.
    EXPECT_EQ(data()->getCoinNum(), 400);
    // The design count was not set in this test: 3 means that the new save starts with none.
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 3);
    EXPECT_EQ(events("TA_onMergeAll"), 1u);
    EXPECT_EQ(events("TA_OnRarityUpEquip"), 1u);
    // Merge all puts its popups on the scene, while a single merge uses the merge screen; childOf
    // needs the right parent.
    auto* popup = childOf<MergeAllSuccessView>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "label_info"), "You've got 1 items.");
    press(popup, "onContinue");
    auto* refund = childOf<ResRecoupedView>(scene);
    ASSERT_NE(refund, nullptr);
    // The number in the name counts the cells shown: coins and one kind of design make 2.
    EXPECT_EQ(playing(refund), "resources_recouped_2");
    EXPECT_EQ(data()->getCoinNum(), 400);
}

TEST_F(EquipMergeTest, MergeAllOfFifteenTriplesShowsFifteenAndFillsTwelveCells) {
    std::string rows;
    for (int id = 1; id <= 45; ++id)
        rows += std::string(id > 1 ? "," : "") + "(" + std::to_string(id) + ",101,1,1,0)";
    setItems(rows);
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    press(merge, "onMergeAll");
    auto* popup = childOf<MergeAllSuccessView>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "label_info"), "You've got 15 items.");
    // The label counts all 15 results, though the popup has cells for 12 only.
    ASSERT_EQ(popup->getCells().size(), 12u);
    for (EquipLayer* cell : popup->getCells()) {
        EXPECT_TRUE(cell->isVisible());
        ASSERT_NE(cell->getEquip(), nullptr);
        EXPECT_EQ(cell->getEquip()->rarity, 2);
    }
    // One press makes one pass. The 15 results share an id and rarity 2 and could form five new
    // groups, yet they are left for another press.
    EXPECT_EQ(merge->getGrid()->getItems().size(), 15u);
    press(popup, "onContinue");
    auto* refund = childOf<ResRecoupedView>(scene);
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(playing(refund), "resources_recouped_0") << "level-1 items refund nothing";
}

TEST_F(EquipMergeTest, MergeAllWithNothingToMergeOnlyShowsTheNotice) {
    // Two of three at rarity 1, and a pair of epics that could merge by hand: merge all passes
    // over rarity 4, so neither group helps.
    setItems("(1,101,1,1,0),(2,101,1,1,0),(3,102,1,4,0),(4,103,1,4,0)");
    EquipMergeView* merge = openMerge();
    ASSERT_NE(merge, nullptr);
    EXPECT_FALSE(merge->getGrid()->canMergeAll()) << "the epics merge, but not all at once";
    press(merge, "onMergeAll");
    EXPECT_EQ(playing(merge->getWqCoreLayer("ccb_notice")), "notice_inconformity");
    EXPECT_EQ(itemRows(), "1|101|1|1|0\n2|101|1|1|0\n3|102|1|4|0\n4|103|1|4|0\n");
    EXPECT_FALSE(merge->getIsMerged());
    EXPECT_EQ(childOf<MergeAllSuccessView>(scene), nullptr);
}

// --- the refund popup -----------------------------------------------------------------------

TEST_F(EquipMergeTest, TheRefundPopupShowsTheCoinsAndEachKindInOrder) {
    auto open = [this] {
        auto* view = dynamic_cast<ResRecoupedView*>(loadFromCCB("equip_popup_merge_recoupe", nullptr));
        EXPECT_NE(view, nullptr);
        if (view) scene->addChild(view);
        return view;
    };
    ResRecoupedView* three = open();
    ASSERT_NE(three, nullptr);
    // The kinds are given as 5, 1, 3, but a std::map runs in key order, so the cells fill with
    // kinds 1, 3 and 5. Coins and three kinds make four cells, hence the timeline ending in 4.
    three->setInfo(1500, std::map<int, int>{{5, 7}, {1, 3}, {3, 1200}});
    EXPECT_EQ(playing(three), "resources_recouped_4");
    EXPECT_EQ(text(three->getWqCoreLayer("ccb_coin"), "label_num"), "x" + changeToK(1500));
    const struct {
        const char* cell;
        int count;
        const char* picture;
    } cells[] = {{"ccb_design1", 3, "equip_icon_mini_mg_dark.png"},
                 {"ccb_design2", 1200, "equip_icon_mini_rocket_dark.png"},
                 {"ccb_design3", 7, "equip_icon_mini_sheild_dark.png"}};
    for (const auto& c : cells) {
        WqCoreLayer* cell = three->getWqCoreLayer(c.cell);
        ASSERT_NE(cell, nullptr) << c.cell;
        EXPECT_EQ(text(cell, "label_num"), "x" + changeToK(c.count)) << c.cell;
        EXPECT_EQ(cell->getSprite("img_weaponType")->getSpriteFrameName(), c.picture) << c.cell;
    }
    // Some frames of the timeline run before the visibility of the cells is read.
    frames(30);
    EXPECT_TRUE(shown(three, "ccb_design3"));
    EXPECT_FALSE(shown(three, "ccb_design4"));

    // With no coins the popup shows nothing, whether there are 0 designs or 9; both forms of
    // setInfo, by map and by one kind, have to agree.
    for (int designs : {0, 9}) {
        ResRecoupedView* none = open();
        ASSERT_NE(none, nullptr);
        none->setInfo(0, std::map<int, int>{{1, designs}});
        EXPECT_EQ(playing(none), "resources_recouped_0") << designs;
        ResRecoupedView* single = open();
        single->setInfo(0, designs, 2);
        EXPECT_EQ(playing(single), "resources_recouped_0") << designs;
        EXPECT_EQ(text(single->getWqCoreLayer("ccb_coin"), "label_num"), "") << "nothing else shown";
        none->removeFromParent();
        single->removeFromParent();
    }

    // Kinds run from 1 to 5; the values just outside, 0 and 6, and -1 give an empty name.
    const struct {
        int type;
        const char* picture;
    } pictures[] = {{1, "equip_icon_mini_mg_dark.png"},
                    {2, "equip_icon_mini_wg_dark.png"},
                    {3, "equip_icon_mini_rocket_dark.png"},
                    {4, "equip_icon_mini_drone_dark.png"},
                    {5, "equip_icon_mini_sheild_dark.png"},
                    {0, ""},
                    {6, ""},
                    {-1, ""}};
    for (const auto& p : pictures)
        EXPECT_EQ(getImgFromType(p.type), p.picture) << p.type;

    const lumivex::RefPtr<ResRecoupedView> held = three; // past its removal
    press(three, "onContinue");
    EXPECT_EQ(three->getParent(), nullptr);
    EXPECT_EQ(sound->posts.back(), "equip_equipment_btn");
}

// --- level-down -----------------------------------------------------------------------------

class LevelDownTest : public EquipMergeTest {
protected:
    // The detail popup of the item.
    EquipInfoView* openInfo(int id) {
        info = dynamic_cast<EquipInfoView*>(loadFromCCB("equip_detail_popup", nullptr));
        EXPECT_NE(info, nullptr);
        if (!info) return nullptr;
        scene->addChild(info);
        for (Equip* e : EquipManager::getInstance()->getUsrEquipListFromDB())
            if (e->id == id) info->setEquip(e);
        frame();
        return info;
    }
    // The detail popup of the item with its level-down popup opened from it.
    EquipLevelDownView* openLevelDown(int id) {
        if (!openInfo(id)) return nullptr;
        press(info, "onShowEquipLevelDown");
        return childOf<EquipLevelDownView>(info);
    }
    // Set by openInfo() and not owned: a test that closes the popup holds a RefPtr first, or this
    // pointer could dangle.
    EquipInfoView* info = nullptr;
};

TEST_F(LevelDownTest, ALevelDownCreditsCoinsAndDesignsWithTheResetOnce) {
    // Level 5 of 101: 100 + 200 + 300 + 400 coins, 1 + 1 + 1 + 2 designs.
    setItems("(1,101,5,1,1)");
    data()->setCoinNum(50);
    data()->setDesignNum(WeaponType::MainGun, 2);
    EquipLevelDownView* down = openLevelDown(1);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->getRefundedCoins(), 1000);
    EXPECT_EQ(down->getRefundedDesigns(), 5);
    EXPECT_EQ(text(down->getWqCoreLayer("ccb_coin"), "label_num"), "x 1000");
    EXPECT_EQ(text(down->getWqCoreLayer("ccb_design"), "label_num"), "x 5");

    ASSERT_NE(apptest::boundControl(down, "onLevelDown"), nullptr);
    // Taken before the press, because the button is hidden afterwards and the second tap still has
    // to land on the same spot.
    const engine::Vec2 levelDown = apptest::centreOf(apptest::boundControl(down, "onLevelDown"));
    ASSERT_TRUE(press(down, "onLevelDown"));
    // Unlike a merge, a level-down leaves the equipped mark in place.
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n");
    EXPECT_EQ(data()->getCoinNum(), 1050) << "with the designs, not at the fly's end";
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 7);
    EXPECT_EQ(playing(down), "recycle");
    EXPECT_EQ(events("TA_RES_GET_COIN"), 1u);
    tapAt(levelDown); // "recycle" has hidden the button
    EXPECT_EQ(data()->getCoinNum(), 1050);
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 7);
    EXPECT_EQ(events("TA_RES_GET_COIN"), 1u);

    const lumivex::RefPtr<EquipInfoView> held = info;                     // past its removal
    // The timeline's length in seconds becomes frames at 60 a second, with one more to be past its
    // end.
    frames(static_cast<int>(down->getAnimationTime("recycle") * 60) + 1); // shows the close button
    press(down, "onCloseRefundedView");
    EXPECT_EQ(info->getParent(), nullptr) << "the detail popup closes with it";
    auto* fly = childOf<RewardView>(scene);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(playing(fly), "leveldown");
    frames(120);
    EXPECT_EQ(data()->getCoinNum(), 1050) << "the fly only shows the coins";
}

TEST_F(LevelDownTest, ALevelOneItemShowsNothingToGiveBackAndStillWritesLevelOne) {
    setItems("(1,101,1,1,0)");
    data()->setCoinNum(50);
    // A level-1 item's detail popup hides its level-down button; the popup is opened as the
    // button would open it.
    ASSERT_NE(openInfo(1), nullptr);
    ASSERT_NE(info->getNode("btn_equipLevelDown"), nullptr);
    EXPECT_FALSE(shown(info, "btn_equipLevelDown"));
    info->onShowEquipLevelDown(nullptr, 0);
    EquipLevelDownView* down = childOf<EquipLevelDownView>(info);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(text(down->getWqCoreLayer("ccb_coin"), "label_num"), "x 0");
    EXPECT_EQ(text(down->getWqCoreLayer("ccb_design"), "label_num"), "x 0");
    // Writing level 1 over level 1 leaves no trace in the row, so the trigger marks the write with
    // 7. Its own UPDATE touches isEquipped and not level, so it does not fire itself.
    ASSERT_TRUE(sql("CREATE TRIGGER seen AFTER UPDATE OF level ON UsrEquipData BEGIN "
                    "UPDATE UsrEquipData SET isEquipped = 7 WHERE id = NEW.id; END;"));
    press(down, "onLevelDown");
    EXPECT_EQ(itemRows(), "1|101|1|1|7\n") << "the row was written";
    EXPECT_EQ(data()->getCoinNum(), 50);
}

TEST_F(LevelDownTest, ClosingAfterTheLevelDownShowsTheRefundAndBeforeItChangesNothing) {
    setItems("(1,101,3,1,0)");
    EquipLevelDownView* down = openLevelDown(1);
    ASSERT_NE(down, nullptr);
    const lumivex::RefPtr<EquipLevelDownView> heldDown = down; // past its removal
    press(down, "onClose");
    EXPECT_EQ(down->getParent(), nullptr);
    EXPECT_NE(info->getParent(), nullptr) << "the detail popup stays";
    EXPECT_EQ(itemRows(), "1|101|3|1|0\n");

    // openLevelDown() loads a second detail popup and points info at it; the first one is still in
    // the scene.
    down = openLevelDown(1);
    ASSERT_NE(down, nullptr);
    press(down, "onLevelDown");
    const lumivex::RefPtr<EquipInfoView> heldInfo = info;
    // The same button as before now takes the other way: with the level already given back, both
    // popups close and the fly starts.
    press(down, "onClose");
    EXPECT_EQ(info->getParent(), nullptr);
    EXPECT_NE(childOf<RewardView>(scene), nullptr);
    EXPECT_EQ(itemRows(), "1|101|1|1|0\n");
}

TEST_F(LevelDownTest, ALevelDownThatCannotBeSavedChangesNothingAndCanBeTriedAgain) {
    setItems("(1,101,3,1,0)");
    data()->setCoinNum(50);
    ASSERT_TRUE(
        sql("CREATE TRIGGER refuse BEFORE UPDATE ON UsrEquipData BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EquipLevelDownView* down = openLevelDown(1);
    ASSERT_NE(down, nullptr);
    // Called directly for its result. A refused write has to leave the object at level 3, the
    // coins at 50 and the timeline unstarted, or a second try would start from wrong numbers.
    EXPECT_FALSE(down->levelDown());
    EXPECT_EQ(down->getEquip()->level, 3);
    EXPECT_EQ(data()->getCoinNum(), 50);
    EXPECT_EQ(itemRows(), "1|101|3|1|0\n");
    EXPECT_NE(playing(down), "recycle");
    ASSERT_TRUE(sql("DROP TRIGGER refuse;"));
    // The same popup works once the table accepts the write: level 3 gives back 100 + 200 = 300
    // coins.
    EXPECT_TRUE(down->levelDown());
    EXPECT_EQ(data()->getCoinNum(), 50 + 300);
}

// --- the rarity row -------------------------------------------------------------------------

TEST(RarityPoints, EachRarityHasItsPointsAndFiveHasNone) {
    // Rarities 1 and 2 share one picture, and 5 has none although it lies inside the range, so an
    // empty name does not by itself mean an unknown rarity.
    const struct {
        int rarity;
        const char* picture;
        const char* locked;
    } rows[] = {
        {1, "rarity_point_great.png", "rarity_point_great_lock.png"},
        {2, "rarity_point_great.png", "rarity_point_great_lock.png"},
        {3, "rarity_point_rare.png", "rarity_point_rare_lock.png"},
        {4, "rarity_point_epic.png", "rarity_point_epic_lock.png"},
        {5, "", ""},
        {6, "rarity_point_legendary.png", "rarity_point_legendary_lock.png"},
        {7, "rarity_point_ancient_legendary.png", "rarity_point_ancient_legendary_lock.png"},
        {8, "rarity_point_mythic.png", "rarity_point_mythic_lock.png"},
        {0, "", ""},
        {9, "", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(getRarityPointImg(r.rarity), r.picture) << r.rarity;
        EXPECT_EQ(getRarityPointLockImg(r.rarity), r.locked) << r.rarity;
    }
}

TEST_F(EquipMergeTest, ARarityRowLaysOutItsLinesAndSegmentsAndLocksAboveTheItemsRarity) {
    auto* row = dynamic_cast<RarityInfoLayer*>(loadFromCCB("equip_rarity_row", nullptr));
    ASSERT_NE(row, nullptr);
    scene->addChild(row);
    // The arguments are the item's rarity, the rarity this row describes and its text. In the text
    // a # switches the green colour on and off and a ? starts a new line, so this string splits
    // into three segments on each of two lines.
    row->setInfo(3, 4, "ATK #+10%# now?Fire #faster# too");
    engine::Node* text = row->getNode("node_avalible");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->getChildrenCount(), 6u);
    const engine::Color3B green(165, 255, 0);
    const engine::Color3B white(255, 255, 255);
    const char* words[] = {"ATK ", "+10%", " now", "Fire ", "faster", " too"};
    for (size_t k = 0; k < 6; ++k) {
        auto* label = dynamic_cast<engine::Label*>(text->getChildren().at(k));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), words[k]);
        EXPECT_EQ(label->getColor(), k % 3 == 1 ? green : white) << words[k];
        EXPECT_FLOAT_EQ(label->getFontSize(), 20.36f);
    }
    // Left to right inside a line, the second line one line height lower.
    auto at = [text](size_t k) { return text->getChildren().at(k); };
    const float w0 = at(0)->getContentSize().width;
    // Labels are placed by their centre, so the first one sits at half its own width and the next
    // after the whole first width plus half its own.
    EXPECT_FLOAT_EQ(at(0)->getPositionX(), w0 / 2);
    EXPECT_FLOAT_EQ(at(1)->getPositionX(), w0 + at(1)->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(at(0)->getPositionY(), 0);
    EXPECT_FLOAT_EQ(at(3)->getPositionY(), -at(3)->getContentSize().height);
    // The locked label is one plain string: the # signs are dropped and the ? is kept as it is.
    EXPECT_EQ(row->getLabel("label_rairtyInfo_lock")->getString(), "ATK +10% now?Fire faster too");
    EXPECT_EQ(playing(row), "skill_locked");
    EXPECT_EQ(row->getSprite("sprite_rarityInfoDefault")->getSpriteFrameName(), "rarity_point_epic.png");
    EXPECT_EQ(row->getSprite("sprite_rarityInfoLock")->getSpriteFrameName(), "rarity_point_epic_lock.png");

    // An item rarity equal to the row's is enough to unlock it.
    row->setInfo(3, 3, "Spread #+1#");
    EXPECT_EQ(playing(row), "skill_avaliable");
    // "Spread ", "+1" and the empty segment after the last "#", drawn once.
    EXPECT_EQ(text->getChildrenCount(), 3u) << "a refreshed row draws its text once";
    row->setInfo(3, 5, "x");
    EXPECT_EQ(playing(row), "skill_locked");
}

// --- the unlock screen ----------------------------------------------------------------------

TEST_F(EquipMergeTest, TheUnlockScreenGoesOnOnceAtItsButtonNotAtTheEndOfItsTimeline) {
    UnLockView* view = UnLockView::Layer();
    ASSERT_NE(view, nullptr);
    int completions = 0;
    view->_onClick = [&] { ++completions; };
    scene->addChild(view);
    view->playAnimation("unlock_equip");
    frame();
    EXPECT_FALSE(shown(view, "btn_continue"));
    // Long enough for the timeline to end, which shows the button but must not count as going on.
    frames(100);
    EXPECT_EQ(completions, 0) << "the timeline has ended";
    EXPECT_TRUE(shown(view, "btn_continue"));
    press(view, "onClickBtn");
    // A quick second press must neither call the callback again nor post another sound.
    press(view, "onClickBtn");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(view->getIsCompleted());
    EXPECT_EQ(sound->posts, std::vector<std::string>{"equip_equipment_btn"});
}

} // namespace
