// The equipment page over the built sample content: the grid's layout, sorts and badges, the
// slots with their totals and equip timing, and the detail popup's level-up. A copy of the
// sample game database, a 640 x 1280 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "base/DataManager.h"
#include "base/QXSQLiteManager.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "screens/ClippingNodeManager.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipInventoryView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/EquipScrollView.h"
#include "screens/EquipView.h"
#include "screens/EquippedView.h"
#include "screens/RarityInfoLayer.h"
#include "screens/TalentManager.h"
#include "support/BuiltContentTest.h"
#include "support/MenuScreenTest.h"
#include "support/ModelTest.h"
#include "support/ScreenTest.h"
#include "support/TouchPress.h"
#include "ui/WqClassLoader.h"

namespace {

using screenstest::playing;

DataManager* data() {
    return DataManager::getInstance();
}

// Tests compare this count with exactly 1, so a report sent twice fails just as a missing one
// does.
size_t events(const char* name) {
    return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
}

// updateData answers 0 when the script ran, which becomes true here so that callers can assert on
// it.
bool sql(const std::string& script) {
    return QXSQLiteManager::getInstance()->updateData(script) == 0;
}

// The player's items replaced by these rows "(id, equipId, level, rarity, isEquipped)".
void setItems(const std::string& values) {
    // The old rows go in the same script, so ids can start at 1 again in every call. A failed
    // assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(sql("DELETE FROM UsrEquipData; INSERT INTO UsrEquipData VALUES" + values + ";"));
}

// Fetches the equipped list anew on each call, so it tells what has been stored at that moment,
// not what the slots display. Each comparison adds 0 or 1.
int equippedCount(WeaponType type) {
    int n = 0;
    for (Equip* item : EquipManager::getInstance()->getUsrEquippedListFromDB())
        n += item->weaponType == type;
    return n;
}

// Gives nullptr for an id without a row. Most callers dereference the result directly, so the id
// has to be among the rows passed to setItems.
Equip* owned(int id) {
    for (Equip* item : EquipManager::getInstance()->getUsrEquipListFromDB())
        if (item->id == id) return item;
    return nullptr;
}

class EquipPageTest : public screenstest::MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        // The tutorial flag is off by default, so the pointer and its mask stay out of every test
        // but the one that turns the flag on before opening the page.
        data()->setUsrTech_Equip(false);
    }

    // Leaves the grid unfilled: a test that needs cells calls updateView itself or uses showPage.
    // The checks are EXPECTs because a fatal assertion can't be used in a function that returns a
    // value, so callers must test the result for null.
    EquipScrollView* openPage() {
        page = EquipView::create();
        scene->addChild(page);
        frame();
        EquipScrollView* scroll = page->getScrollView();
        EXPECT_NE(scroll, nullptr);
        if (scroll) {
            EXPECT_NE(scroll->getInventory(), nullptr);
        }
        return scroll;
    }
    // The page as the tab bar shows it, the grid filled.
    EquipScrollView* showPage() {
        EquipScrollView* scroll = openPage();
        if (scroll) page->updateView();
        return scroll;
    }
    // Time passes in frames of 0.05 s instead of one long jump, so delayed steps that follow one
    // another each get their turn. A run of 0.5 is about ten frames.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            frame(0.05f);
    }
    // Opens the popup straight from its layout, without the page or a tap on the grid. It joins
    // the scene before it is given the item, and the item is read from the database at that
    // moment, so rows, coins and designs must be set before this call.
    EquipInfoView* openPopup(int id) {
        auto* popup = dynamic_cast<EquipInfoView*>(loadFromCCB("equip_detail_popup", nullptr));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setEquip(owned(id));
        return popup;
    }
    // The player's tap on the grid's cell of the item with that row id.
    static void tapItem(EquipScrollView* scroll, int id) {
        // Cells that hold no item are passed over. The loop ends right after the press, so it
        // doesn't go on walking the cell list once the click handler has run.
        for (EquipLayer* cell : scroll->getInventory()->getEquipCells())
            if (cell->getEquip() && cell->getEquip()->id == id) {
                apptest::press(cell, "onClick");
                return;
            }
        // Marks the test as failed but doesn't stop it; the popup checks that follow in the test
        // then fail too.
        ADD_FAILURE() << "no cell of item " << id;
    }
    // The detail popup in the running scene.
    EquipInfoView* popupShown() const {
        // Looks only at the scene's direct children. With several popups the last one added wins,
        // and without any the result is nullptr.
        EquipInfoView* popup = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<EquipInfoView*>(child)) popup = found;
        return popup;
    }
    // A name the layer doesn't know counts as not shown, the same as a hidden node.
    static bool shown(WqCoreLayer* layer, const char* name) {
        engine::Node* node = layer->getNode(name);
        return node && node->isVisible();
    }

    // Null until openPage sets it. The scene holds the page as a child, and tests use this pointer
    // to fill the page, to look up its tutorial nodes or to take it off the scene.
    EquipView* page = nullptr;
};

TEST(EquipLayout, GridHeightAndCellPositions) {
    // Five cells make a row and each row is 120 high, with a started row counted in full: 5 items
    // give 120, 6 give 240, 11 give 360, and none give 0.
    const struct {
        int n;
        int height;
    } heights[] = {{0, 0}, {1, 120}, {5, 120}, {6, 240}, {10, 240}, {11, 360}};
    for (const auto& c : heights)
        EXPECT_EQ(getHeight(c.n), c.height) << c.n;
    // Positions count from index 0. Index 4 is the last column, 4 * 120 = 480; index 5 wraps to
    // the first column one row lower, and y falls as rows go down.
    EXPECT_EQ(getCellPos(4), engine::Vec2(480, 0));
    EXPECT_EQ(getCellPos(5), engine::Vec2(0, -120));
}

TEST(EquipSlots, SlotByKind) {
    using S = EquippedView;
    // The two flags say whether each drone slot is already taken, so a drone gets the one still
    // free. With both taken the answer is kSlotCount, which is no slot at all. The flags are false
    // for the other kinds, and None falls back to the main gun slot.
    const struct {
        WeaponType type;
        bool drone1, drone2;
        S::Slot slot;
    } cases[] = {
        {WeaponType::MainGun, false, false, S::kMG},      {WeaponType::WingGun, false, false, S::kWG},
        {WeaponType::Missile, false, false, S::kMissile}, {WeaponType::Armour, false, false, S::kArmor},
        {WeaponType::None, false, false, S::kMG},         {WeaponType::Drone, false, true, S::kDrone1},
        {WeaponType::Drone, true, false, S::kDrone2},     {WeaponType::Drone, true, true, S::kSlotCount},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S::slotFor(c.type, c.drone1, c.drone2), c.slot)
            << static_cast<int>(c.type) << c.drone1 << c.drone2;
}

TEST_F(EquipPageTest, SixItemsFillARowAndOneCellAndNoItemsGiveTheLeastHeight) {
    setItems("(1,101,1,1,0),(2,102,1,1,0),(3,103,1,1,0),(4,201,1,1,0),(5,202,1,1,0),(6,301,1,1,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    EquipInventoryView* grid = scroll->getInventory();
    grid->updateView();
    ASSERT_EQ(grid->getEquipCells().size(), 6u);
    // The sixth item has index 5, the first cell of the second row.
    EXPECT_EQ(grid->getEquipCells().at(5)->getPosition(), engine::Vec2(0, -120));

    // The only item is now equipped, and equipped items are not listed in the grid, so designs are
    // all that is left to show.
    setItems("(1,101,1,1,1)");
    // Every kind gets a count so that nothing from the sample data remains. Only kind 2, the wing
    // gun, is above zero, and kinds with a count of 0 must not produce an entry.
    for (int type = 1; type <= 5; ++type)
        data()->setDesignNum(static_cast<WeaponType>(type), type == 2 ? 3 : 0);
    grid->updateView();
    ASSERT_EQ(grid->getDesigns().size(), 1u);
    EXPECT_EQ(grid->getDesigns()[0].type, WeaponType::WingGun);
    data()->setDesignNum(WeaponType::WingGun, 0);
    grid->updateView();
    EXPECT_TRUE(grid->getDesignCells().empty());
    // 1280 - 665 = 615 is more than the 337 of an empty grid.
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 615);
}

TEST_F(EquipPageTest, SortsKeepTiesInDatabaseOrderAndTheButtonCyclesBack) {
    // Rows 1 and 2 tie on every key; row 3 only differs by its smaller equipId.
    setItems("(1,102,1,1,0),(2,102,1,1,0),(3,101,1,1,0),(4,201,2,3,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    EquipInventoryView* grid = scroll->getInventory();
    grid->updateView();
    auto ids = [grid] {
        std::vector<int> list;
        for (Equip* item : grid->getShownList())
            list.push_back(item->id);
        return list;
    };
    // Item 4 leads with rarity 3. The rest share rarity and level, so equipId 101 puts item 3
    // ahead, and items 1 and 2, equal in everything, must keep their row order.
    EXPECT_EQ(ids(), (std::vector<int>{4, 3, 1, 2}));
    auto title = [grid] {
        auto* button = dynamic_cast<engine::ControlButton*>(grid->getNode("btn_sort"));
        // A missing button gives an empty title, which makes the comparison fail instead of
        // crashing.
        return button ? button->getTitleForState(engine::Control::State::NORMAL) : std::string();
    };
    EXPECT_EQ(title(), "By Rarity");
    // Three presses go once round the cycle, starting from "By Rarity" and ending there, so the
    // order checked afterwards has to match the first one.
    const char* titles[] = {"By Level", "By Part", "By Rarity"};
    for (const char* expected : titles) {
        grid->onSort();
        EXPECT_EQ(title(), expected);
    }
    EXPECT_EQ(grid->getSortType(), EquipInventoryView::kSortRarity);
    EXPECT_EQ(ids(), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(EquipPageTest, NewBadgeShowsOnceAndAThirdWeakerDroneIsNotWorthEquipping) {
    // Both drone slots hold rarity 3, while the spare drone has rarity 1 and so improves on
    // neither.
    setItems("(1,501,1,3,1),(2,502,1,3,1),(3,503,1,1,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    EquipInventoryView* grid = scroll->getInventory();
    // The item is added through the manager, not by SQL, and the returned row id is what finds its
    // cell later.
    const int added = EquipManager::getInstance()->addEquip(101, 1, 1);
    grid->updateView();
    // Looks the cell up anew on each call, so no cell pointer is kept across a refill of the grid.
    auto cellOf = [grid](int id) -> EquipLayer* {
        for (EquipLayer* cell : grid->getEquipCells())
            if (cell->getEquip() && cell->getEquip()->id == id) return cell;
        return nullptr;
    };
    ASSERT_NE(cellOf(added), nullptr);
    EXPECT_TRUE(cellOf(added)->getIsNewShown());
    ASSERT_NE(cellOf(3), nullptr);
    EXPECT_FALSE(shown(cellOf(3), "node_canequip"));
    // The first fill showed the badge and used it up; this second fill must bring the same item
    // without it.
    grid->updateView();
    EXPECT_FALSE(cellOf(added)->getIsNewShown());
}

TEST_F(EquipPageTest, NothingEquippedShowsZeroAttackAndBaseHpWithTheTalent) {
    setItems("(1,101,1,1,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getEquipped());
    // The talent's value is read from the player's data, so the expected HP is the base 200 plus
    // whatever the sample database holds.
    const int talent = TalentManager::getInstance()->getUsrTalentValueFromDB(TalentType::MaxHP);
    EXPECT_EQ(scroll->getEquipped()->getAtk(), 0);
    EXPECT_EQ(scroll->getEquipped()->getHp(), 200 + talent);
    EXPECT_EQ(scroll->getEquipped()->getLabel("label_hp")->getString(), std::to_string(200 + talent));
}

TEST_F(EquipPageTest, AMainGunOverAnotherComesInAfterTheOldOneLeaves) {
    setItems("(1,101,1,1,1),(2,102,1,1,0)");
    // The grid must be filled here, because the test goes through a tap on the new gun's cell.
    EquipScrollView* scroll = showPage();
    ASSERT_TRUE(scroll && scroll->getEquipped());
    EquippedView* slots = scroll->getEquipped();
    ASSERT_EQ(slots->getEquip(WeaponType::MainGun)->id, 1);
    tapItem(scroll, 2);
    EquipInfoView* popup = popupShown();
    ASSERT_NE(popup, nullptr);
    frame();
    apptest::press(popup, "onEquip");
    // The old gun is written as unequipped at once, while the new one is stored only later, so for
    // a while no main gun counts as equipped.
    EXPECT_EQ(equippedCount(WeaponType::MainGun), 0);
    run(0.5f);
    EXPECT_EQ(equippedCount(WeaponType::MainGun), 0);
    // About 0.5 s after the press the new gun is still out, and by about 0.9 s it must be in.
    // Changing the length of the slot animation can break either check.
    run(0.4f);
    EXPECT_EQ(equippedCount(WeaponType::MainGun), 1);
    ASSERT_NE(slots->getEquip(WeaponType::MainGun), nullptr);
    EXPECT_EQ(slots->getEquip(WeaponType::MainGun)->id, 2);
    EXPECT_EQ(events("TA_OnEquip"), 1u);
}

TEST_F(EquipPageTest, DronesFillFreeSlotsThenWaitForThePickAndNeverExceedTwo) {
    setItems("(1,501,1,1,0),(2,502,1,1,0),(3,503,1,1,0),(4,501,1,2,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getEquipped());
    EquippedView* slots = scroll->getEquipped();
    // Calls the page's handler directly, without a popup. The first two drones take the free slots
    // in order, drone 1 and then drone 2.
    scroll->onEquip(owned(1));
    EXPECT_EQ(slots->getSlot(EquippedView::kDrone1)->getEquip()->id, 1);
    scroll->onEquip(owned(2));
    EXPECT_EQ(slots->getSlot(EquippedView::kDrone2)->getEquip()->id, 2);
    // With both slots taken nothing is written yet: the view enters its selection state and the
    // stored count stays at 2 until a slot is tapped.
    scroll->onEquip(owned(3));
    EXPECT_TRUE(slots->isDroneSelect());
    EXPECT_EQ(equippedCount(WeaponType::Drone), 2);
    apptest::press(slots->getWqCoreLayer("ccb_drone2"), "onClick");
    EXPECT_FALSE(slots->isDroneSelect());
    // Unlike the main gun swap, where the count drops to 0, the count right after the pick is
    // still two.
    EXPECT_EQ(equippedCount(WeaponType::Drone), 2);
    run(0.8f);
    EXPECT_EQ(slots->getSlot(EquippedView::kDrone2)->getEquip()->id, 3);
    EXPECT_FALSE(owned(2)->isEquipped);

    // Leaving the page while a fourth drone waits keeps two equipped.
    scroll->onEquip(owned(4));
    EXPECT_TRUE(slots->isDroneSelect());
    // Removing the page ends the wait without a pick. The checks after it read only the database
    // and no longer touch the page's views.
    page->removeFromParent();
    frame();
    EXPECT_EQ(equippedCount(WeaponType::Drone), 2);
    EXPECT_FALSE(owned(4)->isEquipped);
}

TEST_F(EquipPageTest, UnequippingAnItemNoSlotShowsStillWritesIt) {
    setItems("(1,101,1,1,0)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    // Written behind the page's back, so the row is equipped while no slot displays it. The
    // unequip must reach the database even though there is nothing to take out of a slot.
    ASSERT_TRUE(sql("UPDATE UsrEquipData SET isEquipped = 1 WHERE id = 1;"));
    scroll->onCancelEquip(owned(1));
    EXPECT_FALSE(owned(1)->isEquipped);
    // The row is already stored as free, but the grid is refilled only in the following frame,
    // when the list grows from 0 to 1.
    EXPECT_TRUE(scroll->getInventory()->getShownList().empty()) << "the grid waits for the next frame";
    frame();
    EXPECT_EQ(scroll->getInventory()->getShownList().size(), 1u);
}

TEST_F(EquipPageTest, PopupLevelDownButtonRarityRowsAndStat) {
    setItems("(1,101,1,1,0),(2,101,2,1,0),(3,201,1,1,0),(4,401,1,1,0)");
    // Level 1 has nothing below it, so its level-down button is hidden, and level 2 shows it. The
    // rows list the rarities from the item's first one upwards: 101 starts at 2 and fills four
    // rows, 201 starts at 3 and fills three, leaving the fourth hidden.
    const struct {
        int id;
        bool levelDown;
        int rows;
        std::vector<int> rarities;
    } cases[] = {{1, false, 4, {2, 3, 4, 6}}, {2, true, 4, {2, 3, 4, 6}}, {3, false, 3, {3, 4, 6}}};
    for (const auto& c : cases) {
        EquipInfoView* popup = openPopup(c.id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shown(popup, "btn_equipLevelDown"), c.levelDown) << c.id;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "ccb_rarity" + std::to_string(i + 1);
            EXPECT_EQ(shown(popup, name.c_str()), i < c.rows) << c.id << name;
            auto* row = dynamic_cast<RarityInfoLayer*>(popup->getWqCoreLayer(name));
            // The rarity list has only as many entries as there are visible rows, so the index is
            // checked before it is used.
            if (i < c.rows && row) {
                EXPECT_EQ(row->getRowRarity(), c.rarities[static_cast<size_t>(i)]);
            }
        }
        // Each popup leaves the scene before the next one opens.
        popup->removeFromParent();
    }
    // Armour shows HP as its stat: the value comes from HP_view, and the arrow must play its "hp"
    // sequence.
    EquipInfoView* armour = openPopup(4);
    ASSERT_NE(armour, nullptr);
    WqCoreLayer* info = armour->getWqCoreLayer("ccb_equipLevelInfo");
    ASSERT_NE(info, nullptr);
    const EquipLevelUpInfo levels = EquipManager::getInstance()->getEquipLevelUpInfo(owned(4));
    EXPECT_EQ(info->getLabel("label_currentValue")->getString(), levels.HP_view);
    WqCoreLayer* arrow = info->getWqCoreLayer("ccb_arr");
    ASSERT_TRUE(arrow && arrow->getAnimationManager());
    const char* running = arrow->getAnimationManager()->getRunningSequenceName();
    EXPECT_STREQ(running ? running : "", "hp");
}

TEST_F(EquipPageTest, ExactCostShowsLevelUpAndOneStepSpendsItAndTheCoinTextIsTwoColoured) {
    setItems("(1,101,1,1,0)");
    // Costs are asked from the manager, so the test follows the content's numbers. Coins and
    // designs are then set to exactly one step's cost, the lowest amounts that still allow a
    // level-up.
    const EquipLevelUpInfo step = EquipManager::getInstance()->getEquipLevelUpInfo(owned(1));
    ASSERT_GT(step.coincost, 0);
    data()->setCoinNum(step.coincost);
    data()->setDesignNum(WeaponType::MainGun, step.designcost);
    EquipInfoView* popup = openPopup(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup, "node_btnLevelUp"));
    EXPECT_FALSE(shown(popup, "btn_unLevelUp"));
    engine::Node* coins = popup->getNode("node_coinLabel");
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->getChildrenCount(), 3u);
    // The player's own amount is the second of three labels. This local name hides the helper
    // owned(), which is why the calls further down are written ::owned.
    auto* owned = dynamic_cast<engine::Label*>(coins->getChildren().at(1));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->getString(), changeToK(step.coincost));
    EXPECT_EQ(owned->getColor(), engine::Color3B(165, 255, 0));

    frame();
    ASSERT_NE(apptest::boundControl(popup, "onLevelUp"), nullptr);
    // The place is noted before the press, because the level-up hides this button and the second
    // tap must land on the same spot.
    const engine::Vec2 levelUp = apptest::centreOf(apptest::boundControl(popup, "onLevelUp"));
    ASSERT_TRUE(apptest::press(popup, "onLevelUp"));
    EXPECT_EQ(data()->getCoinNum(), 0);
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 0);
    EXPECT_EQ(::owned(1)->level, 2);
    EXPECT_FALSE(shown(popup, "node_btnLevelUp"));
    // A second tap there meets the unaffordable button, which only tells why.
    apptest::tapAt(levelUp);
    EXPECT_EQ(playing(popup->getWqCoreLayer("ccb_notice")), "notice_unavailable");
    EXPECT_EQ(::owned(1)->level, 2);
    // Still one report after two taps, as the refused tap doesn't count as a level-up.
    EXPECT_EQ(events("TA_OnLevelUpEquip"), 1u);
    // The label is fetched again after the level-up instead of reusing the earlier pointer. With 0
    // coins left its colour turns from green to red.
    auto* shortNow = dynamic_cast<engine::Label*>(popup->getNode("node_coinLabel")->getChildren().at(1));
    ASSERT_NE(shortNow, nullptr);
    EXPECT_EQ(shortNow->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(EquipPageTest, MaxLevelStopsAtTheShorterResourceAndReportsOnce) {
    setItems("(1,101,1,1,0)");
    EquipManager* manager = EquipManager::getInstance();
    int coins = 0;
    int designs = 0;
    {
        Equip* item = owned(1);
        // Adds up coins for three steps but designs for only two. From level 1 the coins would
        // reach level 4 and the designs only level 3, so the run must stop at 3.
        for (int i = 0; i < 3; ++i) {
            const EquipLevelUpInfo step = manager->getEquipLevelUpInfo(item);
            coins += step.coincost;
            if (i < 2) designs += step.designcost;
            // Raises the level only in this object, so that the next pass gets the next step's
            // price. Nothing is written, and the popup below starts from the stored level 1.
            item->level += 1;
        }
    }
    data()->setCoinNum(coins);
    data()->setDesignNum(WeaponType::MainGun, designs);
    EquipInfoView* popup = openPopup(1);
    ASSERT_NE(popup, nullptr);
    frame();
    apptest::press(popup, "onMaxLevel");
    EXPECT_EQ(owned(1)->level, 3);
    // Two levels gained by one press give a single report.
    EXPECT_EQ(events("TA_OnMaxLevelUpEquip"), 1u);
}

TEST_F(EquipPageTest, AtTheTopLevelThePopupShowsMaxAndItsNotice) {
    setItems("(1,101,1,1,0)");
    const int top = EquipManager::getInstance()->getEquipLevelUpInfo(owned(1)).maxLevel;
    ASSERT_TRUE(sql("UPDATE UsrEquipData SET level = " + std::to_string(top) + " WHERE id = 1;"));
    // Coins and designs are plentiful, so the top level is the only thing left to block the
    // button.
    data()->setCoinNum(1000000);
    data()->setDesignNum(WeaponType::MainGun, 100000);
    EquipInfoView* popup = openPopup(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup, "btn_unLevelUp"));
    EXPECT_FALSE(shown(popup, "node_btnLevelUp"));
    frame();
    apptest::press(popup, "onUnLevelUp");
    WqCoreLayer* notice = popup->getWqCoreLayer("ccb_notice");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getAnimationManager(), nullptr);
    const char* running = notice->getAnimationManager()->getRunningSequenceName();
    EXPECT_STREQ(running ? running : "", "notice_max");
}

TEST_F(EquipPageTest, TheTutorialPointsAtTheGridThenAtTheEquipButtonAndEndsOnEquipping) {
    setItems("(1,101,1,1,1),(2,102,1,1,0)");
    // The flag has to be set before addTech is called.
    data()->setUsrTech_Equip(true);
    EquipScrollView* scroll = showPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    scroll->addTech();
    ASSERT_NE(page->getChildByName("cnm"), nullptr);
    EXPECT_NE(page->getChildByName("ccb_mut"), nullptr);
    tapItem(scroll, 2);
    EXPECT_EQ(events("TA_Tech_EquipEquipClick"), 1u);
    EXPECT_EQ(page->getChildByName("cnm"), nullptr) << "the page's pointer goes once the popup opens";
    EquipInfoView* popup = popupShown();
    ASSERT_NE(popup, nullptr);
    // The popup carries its own mask under the same name "cnm", so the parent decides which of the
    // two is meant. Its hole must be as wide as the equip button.
    auto* mask = dynamic_cast<ClippingNodeManager*>(popup->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    engine::Node* button = popup->getNode("btn_equip");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(mask->getHoleRect().size.width, button->getContentSize().width);
    frame();
    apptest::press(popup, "onEquip");
    // The tutorial ends with the press itself; the gun appears in its slot only after the wait
    // that follows.
    EXPECT_FALSE(data()->getUsrTech_Equip());
    run(0.8f);
    EXPECT_EQ(scroll->getEquipped()->getEquip(WeaponType::MainGun)->id, 2);
}

TEST_F(EquipPageTest, AnEmptyGridOnAShortScreenTakesItsOwnHeight) {
    // The screen is changed before the page is created, so the page is laid out for 900. Frame and
    // design size are equal, which leaves the visible height at 900, as asserted below.
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(640, 900);
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        640, 900, engine::ResolutionPolicy::FIXED_WIDTH);
    setItems("(1,101,1,1,1)");
    EquipScrollView* scroll = openPage();
    ASSERT_TRUE(scroll && scroll->getInventory());
    ASSERT_FLOAT_EQ(engine::Director::getInstance()->getVisibleSize().height, 900);
    scroll->getInventory()->updateView();
    // 105 + 32 + 120 + 80 beats 900 - 665.
    EXPECT_FLOAT_EQ(scroll->getInventory()->getContentSize().height, 337);
    // 900 - 585 = 315, which is less than the 337 the grid takes for itself.
    EXPECT_FLOAT_EQ(getHeight1(0), static_cast<float>(900 - 900 * 0.65));
}

} // namespace
