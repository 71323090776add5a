// The analytics events of the menus: resources, views, equipment, crates, talents and the
// tutorial steps.
#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "sdk/stats/QXAnalytics.h"

namespace qx {

namespace {

void send(const std::string& name, const json11::Json::object& properties) {
    analytics::AnalyticsKit::getInstance()->track(name, properties);
}

json11::Json equipJson(const AnalyticsEquip& item) {
    return json11::Json::object{
        {"ta_equipId", item.equipId}, {"ta_equipLevel", item.level}, {"ta_equipRarity", item.rarity}};
}

json11::Json equipList(const std::vector<AnalyticsEquip>& items) {
    json11::Json::array list;
    for (const AnalyticsEquip& item : items)
        list.push_back(equipJson(item));
    return list;
}

json11::Json designList(const std::map<int, int>& designs) {
    json11::Json::array list;
    for (const auto& [type, count] : designs)
        list.push_back(json11::Json::object{{"ta_designId", type}, {"ta_designNum", count}});
    return list;
}

int levelPassId() {
    return DataManager::getInstance()->getLevelPass();
}

void sendEnergyAndCoins(const char* name) {
    DataManager* data = DataManager::getInstance();
    send(name, {{"ta_energy", data->getEnergyNum()}, {"ta_coin", data->getCoinNum()}});
}

void sendResource(const char* name, int num, const std::string& source) {
    send(name, {{"ta_res_source", source}, {"ta_res_num", num}});
}

void sendItem(const char* name, const AnalyticsEquip& item) {
    send(name, {{"ta_equip", equipJson(item)}, {"ta_levelPassId", levelPassId()}});
}

void sendItems(const char* name, const std::vector<AnalyticsEquip>& items) {
    send(name, {{"ta_equipList", equipList(items)}, {"ta_levelPassId", levelPassId()}});
}

void sendItemAndEquipped(const char* name, const AnalyticsEquip& item,
                         const std::vector<AnalyticsEquip>& equipped) {
    send(name, {{"ta_equip", equipJson(item)},
                {"ta_equipList", equipList(equipped)},
                {"ta_levelPassId", levelPassId()}});
}

} // namespace

void QXAnalytics::onGetRes_Gem(int num, const std::string& source) {
    sendResource("TA_RES_GET_GEM", num, source);
}
void QXAnalytics::onConsumeRes_Coin(int num, const std::string& source) {
    sendResource("TA_RES_CONSUME_COIN", num, source);
}
void QXAnalytics::onConsumeRes_Gem(int num, const std::string& source) {
    sendResource("TA_RES_CONSUME_GEM", num, source);
}

void QXAnalytics::onGetDesign(const std::map<int, int>& designs) {
    send("TA_onGetDesign", {{"ta_designList", designList(designs)}});
}
void QXAnalytics::onConsumeDesign(const std::map<int, int>& designs) {
    designList(designs); // built, and on purpose not sent
}

void QXAnalytics::enterMapView() {
    sendEnergyAndCoins("TA_View_Map");
}
void QXAnalytics::chooseLockedView() {
    sendEnergyAndCoins("TA_View_Locked");
}
void QXAnalytics::enterEnergyGiftView() {
    sendEnergyAndCoins("TA_View_EnergyGift");
}
void QXAnalytics::getEnergy(const std::string& source, int amount) {
    send("TA_EnergyGain", {{"ta_energy_source", source}, {"ta_energy", amount}});
}

void QXAnalytics::onUpgradeShip(int planeId, int planeLevel) {
    send("TA_UpgradePlane", {{"ta_planeId", planeId}, {"ta_planeLv", planeLevel}});
}

void QXAnalytics::purchaseEquip(int price, int equipId, int rarity) {
    send("TA_OnPurchaseEquip", {{"ta_equip", equipJson({equipId, 1, rarity})},
                                {"ta_levelPassId", levelPassId()},
                                {"ta_purchaseEquipPrice", price}});
}
void QXAnalytics::purchaseDesign(int price, int designType, int count) {
    send("TA_OnPurchaseDesign", {{"ta_levelPassId", levelPassId()},
                                 {"ta_purchasePrice", price},
                                 {"ta_purchaseDesignId", designType},
                                 {"ta_purchaseDesignNum", count}});
}

void QXAnalytics::openLoot(const std::string& source, const std::string& lootType) {
    send("TA_OnLootOpen",
         {{"ta_levelPassId", levelPassId()}, {"ta_lootOpenSource", source}, {"ta_lootType", lootType}});
}
void QXAnalytics::onLootOpenEquips(const std::string& lootType, const std::vector<AnalyticsEquip>& items) {
    send("TA_OnLootGetEquips",
         {{"ta_equipList", equipList(items)}, {"ta_levelPassId", levelPassId()}, {"ta_lootType", lootType}});
}

void QXAnalytics::onLevelUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnLevelUpEquip", item);
}
void QXAnalytics::onMaxLevelUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnMaxLevelUpEquip", item);
}
void QXAnalytics::onRarityUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnRarityUpEquip", item);
}
void QXAnalytics::onEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped) {
    sendItemAndEquipped("TA_OnEquip", item, equipped);
}
void QXAnalytics::onCancelEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped) {
    sendItemAndEquipped("TA_OnCancelEquip", item, equipped);
}
void QXAnalytics::onMerge(const std::vector<AnalyticsEquip>& items) {
    sendItems("TA_onMerge", items);
}
void QXAnalytics::onMergeAll(const std::vector<AnalyticsEquip>& items) {
    sendItems("TA_onMergeAll", items);
}
void QXAnalytics::onGetEquip(const std::vector<AnalyticsEquip>& items) {
    sendItems("TA_onGetEquip", items);
}
void QXAnalytics::onConsumeEquip(const std::vector<AnalyticsEquip>& items) {
    sendItems("TA_onConsumeEquip", items);
}

void QXAnalytics::onTalentUnlock(int talentIdx) {
    send("TA_OnTalentUnlock", {{"ta_talentIdx", talentIdx}});
}

void QXAnalytics::onTech_ShopClick() {
    send("TA_Tech_ShopClick", {});
}
void QXAnalytics::onTech_ShopLootClick() {
    send("TA_Tech_ShopLootClick", {});
}
void QXAnalytics::onTech_EquipClick() {
    send("TA_Tech_EquipClick", {});
}
void QXAnalytics::onTech_EquipEquipClick() {
    send("TA_Tech_EquipEquipClick", {});
}
void QXAnalytics::onTech_EquipEquipped() {
    send("TA_Tech_EquipEquipped", {});
}
void QXAnalytics::onTech_TalentSystemClick() {
    send("TA_Tech_TalentSystemClick", {});
}
void QXAnalytics::onTech_TalentClick() {
    send("TA_Tech_TalentClick", {});
}
void QXAnalytics::onTech_TalentUnlock() {
    send("TA_Tech_TalentUnlock", {});
}

} // namespace qx
