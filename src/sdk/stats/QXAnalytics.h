#pragma once
// The game's analytics facade: events named "TA_..." with properties named "ta_...", sent to
// the analytics kit.
//
// It also keeps the running stage's data, from which the battle's events take their values:
// the stage level id, the wave number, the plane and its level, deaths and revives, picked-up
// items by kind, the skills taken and the start times of the stage, the wave and the
// three-choice view. A wave is reported as "<stage level id>-<wave number>". Times come from
// GameClock in whole seconds; seconds spent in the background are left out of the stage and
// wave durations.

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "analytics/AnalyticsProperties.h"
#include "base/GameDefine.h"

namespace qx {

// The only roads of the events to the kit. Every call names the kit's one (default) instance.
// An ordinary event.
void LogCenter(const std::string& name, const analytics::AnalyticsProperties& properties);
// A first-only event, with a copy of the properties.
void LogCenter_first(const std::string& name, const analytics::AnalyticsProperties& properties);
// An updatable event (no caller yet).
void LogCenter_update(const std::string& name, const analytics::AnalyticsProperties& properties,
                      const std::string& eventId);
// "TA_RegistUsr", first-only, without properties.
void registerUsr();
// "TA_UpdateUsr" with the running version code.
void updateUsr(int version);
// The super properties: first-install version, user group, player level.
void addSuperProperty(int group);
// The user's set-once properties: first play time, first user group, first-install version.
void addUsrFirstProperty();
// The C library's ctime text of the current local time (24 characters and a line feed).
std::string localTimeText();

// One item as the events report it.
struct AnalyticsEquip {
    int equipId = 0;
    int level = 1;
    int rarity = 1;
};

// An item as the events' property object {ta_equipId, ta_equipLevel, ta_equipRarity}, and a
// sequence of them in the given order.
analytics::AnalyticsProperties equipProperties(const AnalyticsEquip& item);
std::vector<analytics::AnalyticsProperties> equipProperties(const std::vector<AnalyticsEquip>& items);

// How the three-choice view was left.
enum class QUIT_3s1 : int {
    Close = 0,        // closed without a choice
    Choose = 1,       // a skill chosen
    DoubleAccept = 2, // the doubling offer accepted
    DoubleRefuse = 3, // the doubling offer declined
};

class QXAnalytics {
public:
    static QXAnalytics* getInstance();
    // The stage's data back to nothing (the plane level stays); from init and every stage start.
    void ResetData();

    // Starts the analytics for the user group (1 or 2), once at launch: the kit's
    // configuration and start, the group and random user id, the install's register or update
    // event, the super and first user properties, automatic tracking, and a clean stage.
    void init(int usrGroup);
    int getUsrGroup() const { return _usrGroup; }

    // User properties of the SDK's reports: one more ad shown, revive, level start; the first
    // revive's time; the install source.
    void addAdNum();
    void addReviveNum();
    void addLevelStartNum();
    void firstRevive();
    void onAdSourceGot(const std::string& country, const std::string& subChannelCreative,
                       const std::string& subChannelFrom, const std::string& channel);

    // The SDK's ad reports (through its event log): a placement asked for an ad, an ad shown
    // (eCPM × 1000 as the log computed it), an ad clicked.
    void onAdShouldShow(int adType, const std::string& adName);
    void onAdShow(const std::string& adId, float ecpm, int adType, const std::string& platform,
                  const std::string& adKey, const std::string& adName);
    void onAdClicked(const std::string& adId);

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

    // A battle stage starts: the running-stage data is reset, the wave becomes 1, and the start
    // goes to the SDK's level statistics too.
    void onLevelStart(int levelId, int planeId, int planeLevel, const std::vector<AnalyticsEquip>& equipped);
    // A wave starts (nothing is sent) or is cleared (the wave number then goes up by one).
    void onWaveStart();
    void onWaveEnd();
    // The plane picked up an item, or an item was dropped; three-choice triggers and bonus
    // coins are not counted.
    void onItemGet(ItemType type);
    void onItemDrop(ItemType type);
    // The furthest wave reached: a greater code (level × 1000 + wave) is saved and reported.
    void calWaveStopId(int level, int wave);
    void onLevelWin(int levelId, int coinGet, int coinPick);
    void onLevelFail(int levelId, int coinGet);
    void onLevelQuit();
    void onLevelReplay(int levelId);
    void onPause();
    void onResume();
    void onPlayerHit(const std::string& source, float hp, float x, float y);
    void onPlayerDie();
    void onPlayerRevive();
    // No caller yet.
    void onMultiplyCoin(int levelId, int multiplier, int coinGet);

    // The three-choice view.
    void enter3S1View();
    void skillAppear_3s1(const std::vector<std::string>& skills, int source);
    void skillRefresh_3s1();
    void skillDouble_3s1(int skillId);
    void skillGet_3s1(int skillId, bool doubled);
    void quit3s1(QUIT_3s1 reason);

    // The running stage, as the events read it.
    int getLevelId() const { return _levelId; }
    int getWaveNum() const { return _waveNum; }
    int getDeathNum() const { return _deathNum; }
    int getReviveNum() const { return _reviveNum; }
    const std::vector<std::string>& getSkillList() const { return _skills; }
    // Designs spent: the same list is built and nothing is sent.
    void onConsumeDesign(const std::map<int, int>& designs);

    // --- the menus (ta_levelPassId is the saved level pass) --------------------------------
    // "TA_View_Map", "TA_View_Locked", "TA_View_EnergyGift" with the energy and the coins.
    void enterMapView();
    void chooseLockedView();
    void enterEnergyGiftView();
    // No caller yet.
    void enterUpgradeView();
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
    QXAnalytics(const QXAnalytics&) = delete;
    QXAnalytics& operator=(const QXAnalytics&) = delete;
    std::string waveCode() const;
    std::string waveCode(int levelId) const;
    double levelTime() const;
    double waveTime() const;
    int itemHpDrop() const;
    int itemHpGet() const;

    int _usrGroup = 0;

    std::map<int, int> _dropped;
    std::map<int, int> _picked;
    std::vector<std::string> _skills;
    int _deathNum = 0;
    int _reviveNum = 0;
    int _planeId = 0;
    int _planeLevel = 1;
    int _levelId = 0;
    int _waveNum = 0;
    time_t _levelStartTime = 0;
    time_t _levelEndTime = 0;
    time_t _waveStartTime = 0;
    time_t _waveEndTime = 0;
    time_t _backgroundTime = 0;
    time_t _foregroundTime = 0;
    double _waveBackgroundSeconds = 0;
    double _levelBackgroundSeconds = 0;
    time_t _open3s1Time = 0;
    time_t _close3s1Time = 0;
    time_t _hitTime = 0;
};

} // namespace qx
