#include "sdk/stats/QXAnalytics.h"

#include <cstdio>

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/GameClock.h"
#include "engine/Log.h"
#include "sdk/stats/KorvathLevelStatistics.h"

namespace qx {

namespace {

void LogCenter(const std::string& name, const json11::Json::object& properties) {
    analytics::AnalyticsKit::getInstance()->track(name, properties);
}

json11::Json skillList(const std::vector<std::string>& skills) {
    return json11::Json::array(skills.begin(), skills.end());
}

int countOf(const std::map<int, int>& counts, ItemType type) {
    auto it = counts.find(static_cast<int>(type));
    return it == counts.end() ? 0 : it->second;
}

} // namespace

QXAnalytics* QXAnalytics::getInstance() {
    static QXAnalytics* instance = new QXAnalytics(); // never freed
    return instance;
}

void QXAnalytics::init(int usrGroup) {
    _usrGroup = usrGroup;
    engine::log("QXAnalytics::init group %d", usrGroup);
    ResetData();
}

void QXAnalytics::applicationDidEnterBackground() {
    engine::log("QXAnalytics::applicationDidEnterBackground");
    _backgroundTime = GameClock::now();
}

void QXAnalytics::applicationWillEnterForeground() {
    engine::log("QXAnalytics::applicationWillEnterForeground");
    if (_backgroundTime == 0) return;
    _foregroundTime = GameClock::now();
    const double away = std::difftime(_foregroundTime, _backgroundTime);
    _waveBackgroundSeconds += away;
    _levelBackgroundSeconds += away;
    _backgroundTime = 0;
    _foregroundTime = 0;
}

void QXAnalytics::onTech_ShopUnLock() {
    LogCenter("TA_Tech_ShopUnLock", {});
}

void QXAnalytics::onTech_EquipUnLock() {
    LogCenter("TA_Tech_EquipUnLock", {});
}

void QXAnalytics::onTech_TalentSystemUnLock() {
    LogCenter("TA_Tech_TalentSystemUnLock", {});
}

void QXAnalytics::onGetRes_Coin(int num, const std::string& source) {
    LogCenter("TA_RES_GET_COIN", {{"ta_res_source", source}, {"ta_res_num", num}});
}

void QXAnalytics::ResetData() {
    // The kinds a stage reports start again from 0; other kinds keep their entries.
    for (ItemType type : {ItemType::HpSmall, ItemType::HpLarge, ItemType::Coin, ItemType::Silver,
                          ItemType::Skill, ItemType::Super}) {
        _dropped[static_cast<int>(type)] = 0;
        _picked[static_cast<int>(type)] = 0;
    }
    _skills.clear();
    _waveBackgroundSeconds = 0;
    _levelBackgroundSeconds = 0;
    _deathNum = 0;
    _reviveNum = 0;
    _planeId = 0;
    _levelId = 0;
    _waveNum = 0;
    _levelStartTime = _levelEndTime = _waveStartTime = _waveEndTime = 0;
    _backgroundTime = _foregroundTime = 0;
    _open3s1Time = _close3s1Time = _hitTime = 0;
}

std::string QXAnalytics::waveCode() const {
    return waveCode(_levelId);
}

std::string QXAnalytics::waveCode(int levelId) const {
    char code[32];
    std::snprintf(code, sizeof code, "%d-%d", levelId, _waveNum);
    return code;
}

double QXAnalytics::levelTime() const {
    return std::difftime(GameClock::now(), _levelStartTime) - _levelBackgroundSeconds;
}

double QXAnalytics::waveTime() const {
    return std::difftime(GameClock::now(), _waveStartTime) - _waveBackgroundSeconds;
}

int QXAnalytics::itemHpDrop() const {
    return countOf(_dropped, ItemType::HpSmall);
}

int QXAnalytics::itemHpGet() const {
    return countOf(_picked, ItemType::HpSmall);
}

void QXAnalytics::onLevelStart(int levelId, int planeId, int planeLevel,
                               const std::vector<AnalyticsEquip>& equipped) {
    ResetData();
    _waveNum = 1;
    _levelId = levelId;
    _planeLevel = planeLevel;
    _planeId = planeId;
    _levelStartTime = GameClock::now();
    json11::Json::array equipList;
    for (const AnalyticsEquip& item : equipped)
        equipList.push_back(json11::Json::object{
            {"ta_equipId", item.equipId}, {"ta_equipLevel", item.level}, {"ta_equipRarity", item.rarity}});
    DataManager* data = DataManager::getInstance();
    LogCenter("TA_LevelStart", {{"ta_levelId", levelId},
                                {"ta_planeId", _planeId},
                                {"ta_planeLv", _planeLevel},
                                {"ta_coin", data->getCoinNum()},
                                {"ta_energy", data->getEnergyNum()},
                                {"ta_equipList", equipList}});
    KorvathLevelStatistics::getInstance()->levelStart_statistics(planeId, levelId);
    _open3s1Time = GameClock::now();
}

void QXAnalytics::onWaveStart() {
    _waveBackgroundSeconds = 0;
    _waveStartTime = GameClock::now();
}

void QXAnalytics::onWaveEnd() {
    _waveEndTime = GameClock::now();
    LogCenter("TA_WaveEnd", {{"ta_levelId", _levelId},
                             {"ta_waveId", waveCode()},
                             {"ta_planeId", _planeId},
                             {"ta_planeLv", _planeLevel},
                             {"ta_getSkillList", skillList(_skills)},
                             {"ta_levelTime", levelTime()},
                             {"ta_waveTime", waveTime()}});
    ++_waveNum;
}

void QXAnalytics::onItemGet(ItemType type) {
    if (type == ItemType::Trigger3s1 || type == ItemType::BonusCoin) return;
    ++_picked[static_cast<int>(type)];
}

void QXAnalytics::onLevelWin(int levelId, int coinGet, int coinPick) {
    _levelEndTime = GameClock::now();
    DataManager* data = DataManager::getInstance();
    LogCenter("TA_LevelWin", {{"ta_usrLevel", data->getUsrLevel()},
                              {"ta_levelId", levelId},
                              {"ta_levelPassNum", data->getLevelPassNum(levelId)},
                              {"ta_planeId", _planeId},
                              {"ta_planeLv", _planeLevel},
                              {"ta_coinGet", coinGet},
                              {"ta_coinPick", coinPick},
                              {"ta_itemHpDrop", itemHpDrop()},
                              {"ta_itemHpGet", itemHpGet()},
                              {"ta_levelTime", levelTime()},
                              {"ta_getSkillList", skillList(_skills)}});
}

void QXAnalytics::onLevelFail(int levelId, int coinGet) {
    _levelEndTime = GameClock::now();
    LogCenter("TA_LevelFail", {{"ta_usrLevel", DataManager::getInstance()->getUsrLevel()},
                               {"ta_levelId", levelId},
                               {"ta_waveId", waveCode(levelId)},
                               {"ta_planeId", _planeId},
                               {"ta_planeLv", _planeLevel},
                               {"ta_coinGet", coinGet},
                               {"ta_reviveNum", _reviveNum},
                               {"ta_itemHpDrop", itemHpDrop()},
                               {"ta_itemHpGet", itemHpGet()},
                               {"ta_levelTime", levelTime()},
                               {"ta_waveTime", waveTime()},
                               {"ta_getSkillList", skillList(_skills)}});
}

void QXAnalytics::onLevelQuit() {
    _levelEndTime = GameClock::now();
    LogCenter("TA_LevelQuit", {{"ta_levelId", _levelId},
                               {"ta_itemHpDrop", itemHpDrop()},
                               {"ta_itemHpGet", itemHpGet()},
                               {"ta_levelTime", levelTime()},
                               {"ta_getSkillList", skillList(_skills)}});
}

void QXAnalytics::onLevelReplay(int levelId) {
    LogCenter("TA_LevelReplay", {{"ta_levelId", levelId}});
}

void QXAnalytics::onPause() {
    LogCenter("TA_Pause", {});
}

void QXAnalytics::onResume() {
    LogCenter("TA_Resume", {});
}

void QXAnalytics::onPlayerHit(const std::string& source, float hp, float x, float y) {
    _hitTime = GameClock::now();
    LogCenter("TA_PlayerHit", {{"ta_levelId", _levelId},
                               {"ta_waveId", waveCode()},
                               {"ta_playerHitSource", source},
                               {"ta_playerHp", static_cast<double>(hp)},
                               {"ta_planeId", _planeId},
                               {"ta_planeLv", _planeLevel},
                               {"ta_hitTime", waveTime()},
                               {"ta_hitPosX", static_cast<double>(x)},
                               {"ta_hitPosY", static_cast<double>(y)}});
}

void QXAnalytics::onPlayerDie() {
    ++_deathNum;
    LogCenter("TA_PlayerDie", {{"ta_levelId", _levelId},
                               {"ta_waveId", waveCode()},
                               {"ta_planeId", _planeId},
                               {"ta_planeLv", _planeLevel},
                               {"ta_coin", DataManager::getInstance()->getCoinNum()}});
}

void QXAnalytics::onPlayerRevive() {
    ++_reviveNum;
    LogCenter("TA_PlayerRevive", {{"ta_levelId", _levelId},
                                  {"ta_waveId", waveCode()},
                                  {"ta_planeId", _planeId},
                                  {"ta_planeLv", _planeLevel},
                                  {"ta_reviveNum", _reviveNum}});
}

void QXAnalytics::enter3S1View() {
    LogCenter("TA_View_3s1", {{"ta_levelId", _levelId}, {"ta_waveId", waveCode()}});
    _open3s1Time = GameClock::now();
}

void QXAnalytics::skillAppear_3s1(const std::vector<std::string>& skills, int source) {
    LogCenter("TA_SkillAppear", {{"ta_levelId", _levelId},
                                 {"ta_waveId", waveCode()},
                                 {"ta_skillList", skillList(skills)},
                                 {"ta_skillAppearSource", source}});
}

void QXAnalytics::skillRefresh_3s1() {
    LogCenter("TA_SkillRefresh", {{"ta_levelId", _levelId}, {"ta_waveId", waveCode()}});
}

void QXAnalytics::skillDouble_3s1(int skillId) {
    LogCenter("TA_3s1SkillDoubleAppear",
              {{"ta_levelId", _levelId}, {"ta_waveId", waveCode()}, {"ta_skillId", skillId}});
}

void QXAnalytics::skillGet_3s1(int skillId, bool doubled) {
    LogCenter("TA_3s1SkillGet", {{"ta_levelId", _levelId},
                                 {"ta_waveId", waveCode()},
                                 {"ta_skillId", skillId},
                                 {"ta_getSkillList", skillList(_skills)},
                                 {"ta_3s1Double", doubled}});
    _skills.push_back(std::to_string(skillId));
    if (doubled) _skills.push_back(std::to_string(skillId));
}

void QXAnalytics::quit3s1(QUIT_3s1 reason) {
    _close3s1Time = GameClock::now();
    LogCenter("TA_3s1Quit", {{"ta_levelId", _levelId},
                             {"ta_waveId", waveCode()},
                             {"ta_3s1QuitSource", static_cast<int>(reason)},
                             {"ta_3s1DuraTime", std::difftime(_close3s1Time, _open3s1Time)}});
}

} // namespace qx
