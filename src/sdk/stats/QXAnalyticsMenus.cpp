// The analytics events of the menus: resources, views, equipment, crates, talents and the
// tutorial steps.
#include "base/DataManager.h"
#include "engine/Log.h"
#include "sdk/stats/QXAnalytics.h"

namespace qx {

using analytics::AnalyticsProperties;

namespace {

// The map is walked in key order, so the list runs by ascending design type: {7: 2, 3: 1} gives
// first type 3 with count 1, then type 7 with count 2. An empty map still yields the
// "ta_designList" property, with an empty list.
AnalyticsProperties designList(const std::map<int, int>& designs) {
    std::vector<AnalyticsProperties> list;
    for (const auto& [type, count] : designs)
        list.push_back(AnalyticsProperties().setNumber("ta_designId", type).setNumber("ta_designNum", count));
    return AnalyticsProperties().setList("ta_designList", list);
}

// Read again for each event, so an event carries the level pass as saved at the moment it is sent,
// not at the moment the menu was opened.
int levelPassId() {
    return DataManager::getInstance()->getLevelPass();
}

// Both numbers are the current balances in DataManager. A caller that also changes energy or coins
// decides by its order of calls whether the event shows the balance before or after the change.
void sendEnergyAndCoins(const char* name) {
    DataManager* data = DataManager::getInstance();
    LogCenter(name, AnalyticsProperties()
                        .setNumber("ta_energy", data->getEnergyNum())
                        .setNumber("ta_coin", data->getCoinNum()));
}

// The amount is sent just as given. Whether it was gained or spent shows only in the event name,
// so callers must pick the right event.
void sendResource(const char* name, int num, const std::string& source) {
    LogCenter(name, AnalyticsProperties().setString("ta_res_source", source).setNumber("ta_res_num", num));
}

// For events about a single item: the item becomes a nested object under "ta_equip", beside the
// saved level pass.
void sendItem(const char* name, const AnalyticsEquip& item) {
    LogCenter(name, AnalyticsProperties()
                        .setJsonObject("ta_equip", equipProperties(item))
                        .setNumber("ta_levelPassId", levelPassId()));
}

// For events about several items at once. The list goes under "ta_equipList" in the caller's
// order, and no single item is singled out.
void sendItems(const char* name, const std::vector<AnalyticsEquip>& items) {
    LogCenter(name, AnalyticsProperties()
                        .setList("ta_equipList", equipProperties(items))
                        .setNumber("ta_levelPassId", levelPassId()));
}

// Joins the two forms above: "ta_equip" is the item acted on, "ta_equipList" the equipped set. The
// set is the caller's and is not adjusted here, so the caller decides whether it is the one before
// or after the change.
void sendItemAndEquipped(const char* name, const AnalyticsEquip& item,
                         const std::vector<AnalyticsEquip>& equipped) {
    LogCenter(name, AnalyticsProperties()
                        .setJsonObject("ta_equip", equipProperties(item))
                        .setList("ta_equipList", equipProperties(equipped))
                        .setNumber("ta_levelPassId", levelPassId()));
}

// A tutorial step: its event without properties, then its log line.
void sendTutorialStep(const char* name, const char* logLine) {
    LogCenter(name, AnalyticsProperties());
    // The text is passed as an argument and not as the format, so a percent sign in a log line
    // would be printed and not read as a conversion.
    engine::log("%s", logLine);
}

} // namespace

// Coins and gems, gained or spent, share one property layout through sendResource and differ only
// in the event name.
void QXAnalytics::onGetRes_Coin(int num, const std::string& source) {
    sendResource("TA_RES_GET_COIN", num, source);
}
void QXAnalytics::onGetRes_Gem(int num, const std::string& source) {
    sendResource("TA_RES_GET_GEM", num, source);
}
void QXAnalytics::onConsumeRes_Coin(int num, const std::string& source) {
    sendResource("TA_RES_CONSUME_COIN", num, source);
}
void QXAnalytics::onConsumeRes_Gem(int num, const std::string& source) {
    sendResource("TA_RES_CONSUME_GEM", num, source);
}

// The whole batch of designs becomes one event with a list, not one event per design type.
void QXAnalytics::onGetDesign(const std::map<int, int>& designs) {
    LogCenter("TA_onGetDesign", designList(designs));
}
void QXAnalytics::onConsumeDesign(const std::map<int, int>& designs) {
    designList(designs); // built, and on purpose not sent
}

// The map, locked and energy gift views send the same two balances, so these events can be
// compared property by property.
void QXAnalytics::enterMapView() {
    sendEnergyAndCoins("TA_View_Map");
}
void QXAnalytics::chooseLockedView() {
    sendEnergyAndCoins("TA_View_Locked");
}
void QXAnalytics::enterEnergyGiftView() {
    sendEnergyAndCoins("TA_View_EnergyGift");
}
// Unlike the other views, this one reports the coins alone, without the energy.
void QXAnalytics::enterUpgradeView() {
    LogCenter("TA_View_Upgrade",
              AnalyticsProperties().setNumber("ta_coin", DataManager::getInstance()->getCoinNum()));
}
// Here "ta_energy" is the amount gained, while in the view events the same property holds the
// whole balance.
void QXAnalytics::getEnergy(const std::string& source, int amount) {
    LogCenter("TA_EnergyGain",
              AnalyticsProperties().setString("ta_energy_source", source).setNumber("ta_energy", amount));
}

void QXAnalytics::onUpgradeShip(int planeId, int planeLevel) {
    LogCenter("TA_UpgradePlane",
              AnalyticsProperties().setNumber("ta_planeId", planeId).setNumber("ta_planeLv", planeLevel));
}

// The item is reported at level 1, whatever the caller knows of it: the braces fill equipId, level
// and rarity in that order, so id 12 with rarity 3 becomes {12, 1, 3}.
void QXAnalytics::purchaseEquip(int price, int equipId, int rarity) {
    LogCenter("TA_OnPurchaseEquip",
              AnalyticsProperties()
                  .setJsonObject("ta_equip", equipProperties(AnalyticsEquip{equipId, 1, rarity}))
                  .setNumber("ta_levelPassId", levelPassId())
                  .setNumber("ta_purchaseEquipPrice", price));
}
// One purchase concerns one design type, so type and count are plain properties here and not a
// list as in onGetDesign. The price also has another property name than in purchaseEquip.
void QXAnalytics::purchaseDesign(int price, int designType, int count) {
    LogCenter("TA_OnPurchaseDesign", AnalyticsProperties()
                                         .setNumber("ta_levelPassId", levelPassId())
                                         .setNumber("ta_purchasePrice", price)
                                         .setNumber("ta_purchaseDesignId", designType)
                                         .setNumber("ta_purchaseDesignNum", count));
}

// Reports the opening only. The items that came out go in a separate event through
// onLootOpenEquips, and both carry the same "ta_lootType" property.
void QXAnalytics::openLoot(const std::string& source, const std::string& lootType) {
    LogCenter("TA_OnLootOpen", AnalyticsProperties()
                                   .setNumber("ta_levelPassId", levelPassId())
                                   .setString("ta_lootOpenSource", source)
                                   .setString("ta_lootType", lootType));
}
void QXAnalytics::onLootOpenEquips(const std::string& lootType, const std::vector<AnalyticsEquip>& items) {
    LogCenter("TA_OnLootGetEquips", AnalyticsProperties()
                                        .setList("ta_equipList", equipProperties(items))
                                        .setNumber("ta_levelPassId", levelPassId())
                                        .setString("ta_lootType", lootType));
}

// Level-up, maximum level-up and rarity-up send the item as the caller describes it; nothing here
// computes the new level or rarity.
void QXAnalytics::onLevelUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnLevelUpEquip", item);
}
void QXAnalytics::onMaxLevelUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnMaxLevelUpEquip", item);
}
void QXAnalytics::onRarityUpEquip(const AnalyticsEquip& item) {
    sendItem("TA_OnRarityUpEquip", item);
}
// Putting on and taking off share one layout, with the item itself and the equipped set side by
// side.
void QXAnalytics::onEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped) {
    sendItemAndEquipped("TA_OnEquip", item, equipped);
}
void QXAnalytics::onCancelEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped) {
    sendItemAndEquipped("TA_OnCancelEquip", item, equipped);
}
// The merge, gain and consume events each send one item list. Nothing tells merged items from
// their result, so the caller's choice of list defines the meaning.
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

// Sends the talent index alone, without the level pass that the item events carry.
void QXAnalytics::onTalentUnlock(int talentIdx) {
    LogCenter("TA_OnTalentUnlock", AnalyticsProperties().setNumber("ta_talentIdx", talentIdx));
}

// The tutorial steps hold no state: no step checks that an earlier one was sent or that it is sent
// only once, so order and repetition are up to the callers. The Chinese log line names the step
// for whoever reads the log.
void QXAnalytics::onTech_ShopUnLock() {
    sendTutorialStep("TA_Tech_ShopUnLock", "qx_新手—商店解锁");
}
void QXAnalytics::onTech_ShopClick() {
    sendTutorialStep("TA_Tech_ShopClick", "qx_新手—商店点击");
}
void QXAnalytics::onTech_ShopLootClick() {
    sendTutorialStep("TA_Tech_ShopLootClick", "qx_新手—商店宝箱点击");
}
void QXAnalytics::onTech_EquipUnLock() {
    sendTutorialStep("TA_Tech_EquipUnLock", "qx_新手—装备解锁");
}
void QXAnalytics::onTech_EquipClick() {
    sendTutorialStep("TA_Tech_EquipClick", "qx_新手—装备系统点击");
}
void QXAnalytics::onTech_EquipEquipClick() {
    sendTutorialStep("TA_Tech_EquipEquipClick", "qx_新手—装备点击");
}
void QXAnalytics::onTech_EquipEquipped() {
    sendTutorialStep("TA_Tech_EquipEquipped", "qx_新手—装备安装");
}
void QXAnalytics::onTech_TalentSystemUnLock() {
    sendTutorialStep("TA_Tech_TalentSystemUnLock", "qx_新手—天赋系统解锁");
}
void QXAnalytics::onTech_TalentSystemClick() {
    sendTutorialStep("TA_Tech_TalentSystemClick", "qx_新手—天赋系统点击");
}
void QXAnalytics::onTech_TalentClick() {
    sendTutorialStep("TA_Tech_TalentClick", "qx_新手—天赋点击");
}
void QXAnalytics::onTech_TalentUnlock() {
    sendTutorialStep("TA_Tech_TalentUnlock", "qx_新手—天赋解锁");
}

} // namespace qx
