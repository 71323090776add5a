// The menus tour of content/scripts played by the built host on the sample content, with a
// fixed clock: the script itself is what is under test, so later tours extend it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;

// A line of the tree dump for the member, with that text.
bool treeShows(const HostOutput& run, const std::string& member, const std::string& text) {
    const std::regex line("member=\"" + member + "\"[^\n]* text=\"" + text + "\"");
    return std::regex_search(run.output, line);
}

// The tour from a fresh install with the fixed seed and clock.
HostOutput runTour(const hosttest::TempDir& writable) {
    return runHost({"--writable", writable.path(), "--fresh", "--seed", "3", "--clock", "1700000000",
                    "--script", std::string(MERIVAND_SOURCE_DIR) + "/content/scripts/menus-tour.txt"});
}

TEST(MenusTour, OpensTheGiftFromTheEnergyCellAndTakesOneGiftForAVideo) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The map's top bar, before the gift.
    EXPECT_TRUE(treeShows(run, "label_energy", "40/100")) << run.output;
    EXPECT_TRUE(treeShows(run, "label_usrExp", "0/112")) << "the level's row of the copied database";
    EXPECT_TRUE(run.has("tap \"ccb_topBar/ccb_energy/btn_energy\"")) << run.output;
    // One gift: nine left, 50 energy more, reported once.
    EXPECT_TRUE(treeShows(run, "label_giftNum", "9")) << run.output;
    EXPECT_TRUE(treeShows(run, "label_energy", "90/100")) << run.output;
    // Seven minutes on, one point more.
    EXPECT_TRUE(run.has("\"qx_a2\": \"91\"")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a13\": \"9\"")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a14\": \"1700000")) << run.output;
    EXPECT_TRUE(run.has("TA_View_EnergyGift ")) << run.output;
    const size_t gain = run.at("TA_EnergyGain ");
    ASSERT_NE(gain, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("TA_EnergyGain ", gain + 1), std::string::npos) << run.output;
    EXPECT_TRUE(run.has("\nbtn_quit_no\n")) << "the video button's sound";
}

TEST(MenusTour, VisitsEachTabComesBackToTheMapAndStartsTheSelectedLevel) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Five cells tapped: four switches with their sound, the events cell locked.
    const size_t shop = run.at("tap \"node_cell1\"");
    ASSERT_NE(shop, std::string::npos) << run.output;
    size_t switches = 0;
    for (size_t at = run.output.find("\ndownbar_cell_active\n"); at != std::string::npos;
         at = run.output.find("\ndownbar_cell_active\n", at + 1))
        ++switches;
    EXPECT_EQ(switches, 4u) << run.output;
    EXPECT_TRUE(run.has("\ndownbar_locked\n")) << run.output;
    // Map level 2 chosen on the map, then started for 10 of the 91 points.
    EXPECT_TRUE(run.has("【关卡点击】2")) << run.output;
    EXPECT_TRUE(run.has("startGame plane 0, map level 2")) << run.output;
    EXPECT_TRUE(run.has("\"qx_a2\": \"81\"")) << run.output;
}

TEST(MenusTour, InTheHangarUnequipsTheStarterGunEquipsItFromTheInventoryAndLevelsItUp) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t grid = run.at("tap \"node_cellList/btn_touch\"");
    ASSERT_NE(grid, std::string::npos) << "the unequipped gun shows in the inventory\n" << run.output;
    EXPECT_NE(run.output.find("tap \"btn_equip\"", grid), std::string::npos) << run.output;
    // Equipped again, one level up.
    EXPECT_TRUE(run.has("id|equipId|level|rarity|isEquipped\n1|101|2|1|1\n")) << run.output;
    EXPECT_TRUE(run.has("\nequip_Unequip_btn\n")) << run.output;
    EXPECT_TRUE(run.has("\nequip_equip_btn\n")) << run.output;
}

TEST(MenusTour, LearnsTheFirstTalentFromTheTalentTabAndGoesBackToTheMap) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t tab = run.at("tap \"node_cell5\"");
    ASSERT_NE(tab, std::string::npos) << run.output;
    const size_t confirm = run.output.find("tap \"btn_unLock\"", run.output.find("tap \"btn_click\"", tab));
    ASSERT_NE(confirm, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tap \"node_cell3\"", confirm), std::string::npos) << run.output;
    EXPECT_TRUE(run.has("\"unlockTalentIdx\": \"1\"")) << run.output;
}

TEST(MenusTour, ShowsTheHangarPicksPlaneTwoEquipsItAndUpgradesItOnce) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t shown = run.at("showing outGame_hangar");
    ASSERT_NE(shown, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("【升级界面】切换飞机为：2", shown), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("【升级界面】装备飞机：2", shown), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("【升级界面】升级飞机：2", shown), std::string::npos) << run.output;
    EXPECT_TRUE(run.has("\"qx_a10\": \"2\"")) << run.output;
    EXPECT_TRUE(run.has("\"qx_plane_MkV_level\": \"2\"")) << run.output;
    EXPECT_TRUE(treeShows(run, "label_bgPlaneIdx", "02")) << run.output;
}

TEST(MenusTour, InTheShopClaimsTheFreeGemsBuysADesignOfferAndClaimsTheFreeCoinPack) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t coins = run.at("tap \"ccb_coinShop/ccb_goods1/btn_click\"");
    ASSERT_NE(coins, std::string::npos) << run.output;
    // The free gems taken (two videos left), the three main-gun designs bought at 30 % off.
    EXPECT_NE(run.output.find("1|Gems|30|0|0|0|宝石||0|0|0|2|0|1\n", coins), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2|Main Gun Design|3|0|0|1|卷轴|金币|1260|30|0|0|0|2\n", coins),
              std::string::npos)
        << run.output;
    // 20000 coins less 1260 plus the free 2400; 30 gems; the day's free pack used.
    EXPECT_NE(run.output.find("\"qx_a1\": \"21140\"", coins), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"qx_a16\": \"30\"", coins), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"ShopCoinFreeNum\": \"0\"", coins), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"qx_Design_1\": \"53\"", coins), std::string::npos) << run.output;
}

TEST(MenusTour, BuysABlueCrateWithGemsClosesItsPopupAndTheHangarHasTheItem) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t crate = run.at("tap \"ccb_lootShop/ccb_blueLoot/btn_open\"");
    ASSERT_NE(crate, std::string::npos) << run.output;
    // The first blue crate's item, with the crate's sound; then the hangar lists it.
    const size_t row = run.output.find("2|102|1|2|0\n", crate);
    EXPECT_NE(row, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nshop_box_green\n", crate), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tap \"node_cell2\"", row), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"blueOpenNum\": \"2\"", crate), std::string::npos) << run.output;
}

TEST(MenusTour, InTheHangarLevelsTheStarterGunDownAndMergesThreeWingGunsIntoOne) {
    hosttest::TempDir writable;
    HostOutput run = runTour(writable);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Level 2 back to 1, still equipped.
    const size_t down = run.at("tap \"btn_refunded\"");
    ASSERT_NE(down, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("id|equipId|level|rarity|isEquipped\n1|101|1|1|1\n2|102|1|2|0\n\n", down),
              std::string::npos)
        << run.output;
    // Three wing guns given, picked and merged: one of rarity 2 stays, unequipped.
    EXPECT_TRUE(run.has("item 5: equipment 201 at rarity 1")) << run.output;
    const size_t merged = run.at("press onBack");
    ASSERT_NE(merged, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("id|equipId|level|rarity|isEquipped\n1|101|1|1|1\n2|102|1|2|0\n3|201|1|2|0\n\n",
                              merged),
              std::string::npos)
        << run.output;
}

} // namespace
