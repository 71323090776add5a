#pragma once
// The game's analytics facade: events named "TA_..." with properties named "ta_...", sent to
// the analytics kit.

#include <map>
#include <string>
#include <vector>

namespace qx {

// One item as the events report it.
struct AnalyticsEquip {
    int equipId = 0;
    int level = 1;
    int rarity = 1;
};

class QXAnalytics {
public:
    static QXAnalytics* getInstance();

    // Starts the analytics for the user group (1 or 2), once at launch.
    void init(int usrGroup);
    int getUsrGroup() const { return _usrGroup; }

    // The application's transitions; the background seconds are counted from them.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Tutorial steps: the shop, the equipment and the talent system have been unlocked.
    void onTech_ShopUnLock();
    void onTech_EquipUnLock();
    void onTech_TalentSystemUnLock();

    // Resources gained or spent, with where they came from or went.
    void onGetRes_Coin(int num, const std::string& source);
    void onGetRes_Gem(int num, const std::string& source);
    void onConsumeRes_Coin(int num, const std::string& source);
    void onConsumeRes_Gem(int num, const std::string& source);
    // Designs won: design type -> count, reported in ascending type.
    void onGetDesign(const std::map<int, int>& designs);
    // Designs spent: the same list is built and nothing is sent.
    void onConsumeDesign(const std::map<int, int>& designs);

    // --- the menus (ta_levelPassId is the saved level pass) --------------------------------
    // "TA_View_Map", "TA_View_Locked", "TA_View_EnergyGift" with the energy and the coins.
    void enterMapView();
    void chooseLockedView();
    void enterEnergyGiftView();
    void getEnergy(const std::string& source, int amount);
    void onUpgradeShip(int planeId, int planeLevel);
    void purchaseEquip(int price, int equipId, int rarity);
    void purchaseDesign(int price, int designType, int count);
    void openLoot(const std::string& source, const std::string& lootType);
    void onLootOpenEquips(const std::string& lootType, const std::vector<AnalyticsEquip>& items);
    void onLevelUpEquip(const AnalyticsEquip& item);
    void onMaxLevelUpEquip(const AnalyticsEquip& item);
    void onRarityUpEquip(const AnalyticsEquip& item);
    void onEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped);
    void onCancelEquip(const AnalyticsEquip& item, const std::vector<AnalyticsEquip>& equipped);
    void onMerge(const std::vector<AnalyticsEquip>& items);
    void onMergeAll(const std::vector<AnalyticsEquip>& items);
    void onGetEquip(const std::vector<AnalyticsEquip>& items);
    void onConsumeEquip(const std::vector<AnalyticsEquip>& items);
    void onTalentUnlock(int talentIdx);
    // Tutorial steps of the shop, the equipment and the talents.
    void onTech_ShopClick();
    void onTech_ShopLootClick();
    void onTech_EquipClick();
    void onTech_EquipEquipClick();
    void onTech_EquipEquipped();
    void onTech_TalentSystemClick();
    void onTech_TalentClick();
    void onTech_TalentUnlock();

private:
    QXAnalytics() = default;
    int _usrGroup = 0;
};

} // namespace qx
