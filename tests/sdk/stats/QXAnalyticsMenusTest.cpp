// The menus' analytics events: names and properties as the analytics kit receives them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "engine/engine.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

using json11::Json;

// The fixture works on the process-wide DataManager and analytics kit, not on fresh objects, so
// each test relies on SetUp to put known values in them and to empty the kit. Files go into a
// directory of the test's own, which TearDown deletes.
class QXAnalyticsMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id make the directory unique, so tests running in
        // parallel processes do not delete each other's files.
        dir = std::filesystem::path(MERIVAND_BINARY_DIR) / "test-tmp" / "sdk-stats-menus" /
              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        // A process id can come round again, so leftovers under the same name are cleared before
        // the path is handed to FileUtils.
        std::filesystem::remove_all(dir);
        engine::FileUtils::getInstance()->configureWritablePath(dir.string());
        DataManager* data = DataManager::getInstance();
        // The view calls below take no energy or coins and the equipment calls no passed level;
        // the facade has to look them up. They come back as ta_energy 37, ta_coin 1234 and
        // ta_levelPassId 6, three different numbers, so a mix-up shows.
        data->setEnergyNum(37);
        data->setCoinNum(1234);
        data->setLevelPass(6);
        // The kit is emptied last, so records from an earlier test, or made while the values were
        // being set, do not count.
        kit()->reset();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static analytics::AnalyticsKit* kit() { return analytics::AnalyticsKit::getInstance(); }

    std::filesystem::path dir;
};

// As a free function and not a fixture member, this can be called from the table's lambdas without
// capturing anything.
qx::QXAnalytics* stats() {
    return qx::QXAnalytics::getInstance();
}

// The values stand in the order id, level, rarity: 101, 7, 3 is expected as ta_equipId 101,
// ta_equipLevel 7 and ta_equipRarity 3.
const qx::AnalyticsEquip kVulcan{101, 7, 3};
const qx::AnalyticsEquip kDrone{503, 1, 2};
// These are written out by hand and not derived from the constants above, so a swapped field in
// the facade's conversion fails the comparison. The order of keys here is free, since json11 keeps
// objects sorted.
const Json kVulcanJson = Json::object{{"ta_equipId", 101}, {"ta_equipLevel", 7}, {"ta_equipRarity", 3}};
const Json kDroneJson = Json::object{{"ta_equipId", 503}, {"ta_equipLevel", 1}, {"ta_equipRarity", 2}};

// Some rows fix behaviour the call does not spell out: purchaseEquip gets a price, an id and a
// rarity, and its item is expected at level 1; onMergeAll with an empty list must still send an
// event, with an empty array; the TA_Tech clicks carry an empty object.
TEST_F(QXAnalyticsMenusTest, EachOperationSendsItsEventWithItsProperties) {
    struct Row {
        const char* name;
        std::function<void()> call;
        // Compared as a whole, so an extra or missing property fails the row just as a wrong value
        // does.
        Json properties;
    } rows[] = {
        {"TA_RES_GET_GEM", [] { stats()->onGetRes_Gem(30, "用户升级"); },
         Json::object{{"ta_res_source", "用户升级"}, {"ta_res_num", 30}}},
        {"TA_RES_CONSUME_COIN", [] { stats()->onConsumeRes_Coin(500, "装备升级"); },
         Json::object{{"ta_res_source", "装备升级"}, {"ta_res_num", 500}}},
        {"TA_RES_CONSUME_GEM", [] { stats()->onConsumeRes_Gem(75, "商店"); },
         Json::object{{"ta_res_source", "商店"}, {"ta_res_num", 75}}},
        {"TA_onGetDesign",
         [] {
             // Type 4 is passed before type 1 but expected after it, which pins the ascending
             // order of the list.
             stats()->onGetDesign({{4, 2}, {1, 5}});
         },
         Json::object{{"ta_designList", Json::array{Json::object{{"ta_designId", 1}, {"ta_designNum", 5}},
                                                    Json::object{{"ta_designId", 4}, {"ta_designNum", 2}}}}}},
        {"TA_View_Map", [] { stats()->enterMapView(); }, Json::object{{"ta_energy", 37}, {"ta_coin", 1234}}},
        {"TA_View_Locked", [] { stats()->chooseLockedView(); },
         Json::object{{"ta_energy", 37}, {"ta_coin", 1234}}},
        {"TA_View_EnergyGift", [] { stats()->enterEnergyGiftView(); },
         Json::object{{"ta_energy", 37}, {"ta_coin", 1234}}},
        {"TA_EnergyGain", [] { stats()->getEnergy("体力礼包", 50); },
         Json::object{{"ta_energy_source", "体力礼包"}, {"ta_energy", 50}}},
        {"TA_UpgradePlane", [] { stats()->onUpgradeShip(2, 4); },
         Json::object{{"ta_planeId", 2}, {"ta_planeLv", 4}}},
        {"TA_OnPurchaseEquip", [] { stats()->purchaseEquip(675, 101, 3); },
         Json::object{
             {"ta_equip", Json::object{{"ta_equipId", 101}, {"ta_equipLevel", 1}, {"ta_equipRarity", 3}}},
             {"ta_levelPassId", 6},
             {"ta_purchaseEquipPrice", 675}}},
        {"TA_OnPurchaseDesign", [] { stats()->purchaseDesign(8400, 4, 20); },
         Json::object{{"ta_levelPassId", 6},
                      {"ta_purchasePrice", 8400},
                      {"ta_purchaseDesignId", 4},
                      {"ta_purchaseDesignNum", 20}}},
        {"TA_OnLootOpen", [] { stats()->openLoot("商店", "蓝色宝箱"); },
         Json::object{{"ta_levelPassId", 6}, {"ta_lootOpenSource", "商店"}, {"ta_lootType", "蓝色宝箱"}}},
        {"TA_OnLootGetEquips", [] { stats()->onLootOpenEquips("蓝色宝箱", {kVulcan, kDrone}); },
         Json::object{{"ta_equipList", Json::array{kVulcanJson, kDroneJson}},
                      {"ta_levelPassId", 6},
                      {"ta_lootType", "蓝色宝箱"}}},
        {"TA_OnLevelUpEquip", [] { stats()->onLevelUpEquip(kVulcan); },
         Json::object{{"ta_equip", kVulcanJson}, {"ta_levelPassId", 6}}},
        {"TA_OnMaxLevelUpEquip", [] { stats()->onMaxLevelUpEquip(kVulcan); },
         Json::object{{"ta_equip", kVulcanJson}, {"ta_levelPassId", 6}}},
        {"TA_OnRarityUpEquip", [] { stats()->onRarityUpEquip(kDrone); },
         Json::object{{"ta_equip", kDroneJson}, {"ta_levelPassId", 6}}},
        {"TA_OnEquip", [] { stats()->onEquip(kDrone, {kVulcan, kDrone}); },
         Json::object{{"ta_equip", kDroneJson},
                      {"ta_equipList", Json::array{kVulcanJson, kDroneJson}},
                      {"ta_levelPassId", 6}}},
        {"TA_OnCancelEquip", [] { stats()->onCancelEquip(kDrone, {kVulcan}); },
         Json::object{
             {"ta_equip", kDroneJson}, {"ta_equipList", Json::array{kVulcanJson}}, {"ta_levelPassId", 6}}},
        {"TA_onMerge", [] { stats()->onMerge({kVulcan}); },
         Json::object{{"ta_equipList", Json::array{kVulcanJson}}, {"ta_levelPassId", 6}}},
        {"TA_onMergeAll", [] { stats()->onMergeAll({}); },
         Json::object{{"ta_equipList", Json::array{}}, {"ta_levelPassId", 6}}},
        {"TA_onGetEquip", [] { stats()->onGetEquip({kDrone}); },
         Json::object{{"ta_equipList", Json::array{kDroneJson}}, {"ta_levelPassId", 6}}},
        {"TA_onConsumeEquip", [] { stats()->onConsumeEquip({kDrone, kVulcan}); },
         Json::object{{"ta_equipList", Json::array{kDroneJson, kVulcanJson}}, {"ta_levelPassId", 6}}},
        {"TA_OnTalentUnlock", [] { stats()->onTalentUnlock(12); }, Json::object{{"ta_talentIdx", 12}}},
        {"TA_Tech_ShopClick", [] { stats()->onTech_ShopClick(); }, Json::object{}},
        {"TA_Tech_ShopLootClick", [] { stats()->onTech_ShopLootClick(); }, Json::object{}},
        {"TA_Tech_EquipClick", [] { stats()->onTech_EquipClick(); }, Json::object{}},
        {"TA_Tech_EquipEquipClick", [] { stats()->onTech_EquipEquipClick(); }, Json::object{}},
        {"TA_Tech_EquipEquipped", [] { stats()->onTech_EquipEquipped(); }, Json::object{}},
        {"TA_Tech_TalentSystemClick", [] { stats()->onTech_TalentSystemClick(); }, Json::object{}},
        {"TA_Tech_TalentClick", [] { stats()->onTech_TalentClick(); }, Json::object{}},
        {"TA_Tech_TalentUnlock", [] { stats()->onTech_TalentUnlock(); }, Json::object{}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from an empty kit, so the count of one below covers this row's call
        // alone.
        kit()->reset();
        r.call();
        const auto& events = kit()->getEvents();
        // ASSERT ends the whole test here, because reading events[0] from an empty list would be
        // undefined; the rows after a failing one are then not run. The EXPECT lines below let the
        // loop go on.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, r.name);
        EXPECT_EQ(events[0].properties, r.properties) << events[0].properties.dump();
    }
}

// Spending designs has no row in the table above: the call is accepted, and the kit must stay as
// empty as SetUp left it.
TEST_F(QXAnalyticsMenusTest, SpentDesignsAreNotSent) {
    stats()->onConsumeDesign({{1, 3}});
    EXPECT_TRUE(kit()->getEvents().empty());
}

} // namespace
