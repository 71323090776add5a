/*
 * Turns what happens in the game into analytics events and user properties, and hands them to
 * AnalyticsKit. QXAnalytics remembers the current stage: level, wave, plane, skills taken, item
 * counts, time stamps and seconds spent in the background. onLevelStart resets this state, the
 * wave, item, skill and player calls update it, and the events read it. Level and wave times are
 * clock differences with the background seconds taken off. init has to run first, since it
 * configures the kit. Level start, win, fail and quit are also passed on to
 * KorvathLevelStatistics.
 */
#include "sdk/stats/QXAnalytics.h"

#include <cstdio>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/GameClock.h"
#include "engine/Log.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/KorvathLevelStatistics.h"

namespace qx {

using analytics::AnalyticsKit;
using analytics::AnalyticsProperties;

namespace {

// Where the kit's project id and receiving server are set ("app.txt").
const char* const kSettingsSection = "analytics";

// Looks up with find and not with the index operator, so a kind that was never counted gives 0
// without adding an entry, and const methods can use it.
int countOf(const std::map<int, int>& counts, ItemType type) {
    auto it = counts.find(static_cast<int>(type));
    return it == counts.end() ? 0 : it->second;
}

// Three-choice triggers and bonus coins are no items of the stage's counts.
bool isCounted(ItemType type) {
    return type != ItemType::Trigger3s1 && type != ItemType::BonusCoin;
}

// Reads the level at the moment of the call. onLevelWin and onLevelFail send it both as a super
// property and as a user property.
AnalyticsProperties usrLevelProperty() {
    return AnalyticsProperties().setNumber("ta_usrLevel", DataManager::getInstance()->getUsrLevel());
}

} // namespace

void LogCenter(const std::string& name, const AnalyticsProperties& properties) {
    AnalyticsKit::getInstance()->track(name, properties);
}

void LogCenter_first(const std::string& name, const AnalyticsProperties& properties) {
    const AnalyticsProperties copy = properties;
    AnalyticsKit::getInstance()->trackFirst(name, copy);
}

void LogCenter_update(const std::string& name, const AnalyticsProperties& properties,
                      const std::string& eventId) {
    AnalyticsKit::getInstance()->trackUpdatable(name, properties, eventId);
}

// init comes here on every start for as long as the app is still on its first version, not just on
// the very first start, so the event goes through trackFirst and not track.
void registerUsr() {
    LogCenter_first("TA_RegistUsr", AnalyticsProperties());
}

// Sent at every init on a version other than the first one, not once per update.
void updateUsr(int version) {
    LogCenter("TA_UpdateUsr", AnalyticsProperties().setNumber("ta_currentVer", version));
}

// The user level given here is the one at start-up; onLevelWin and onLevelFail set it again later.
void addSuperProperty(int group) {
    AnalyticsKit::getInstance()->setSuperProperties(
        AnalyticsProperties()
            .setNumber("ta_firstVer", KorvathUserData::getInstance()->getFirstAppVersion())
            .setNumber("ta_usrGroup", group)
            .setNumber("ta_usrLevel", DataManager::getInstance()->getUsrLevel()));
}

// init calls this on every start, so the values must go through userSetOnce; a plain userSet would
// replace the first time and group with today's. The group is read from DataManager and not taken
// from init's argument.
void addUsrFirstProperty() {
    AnalyticsKit::getInstance()->userSetOnce(
        AnalyticsProperties()
            .setDateTime("ta_firstGameTime", localTimeText())
            .setNumber("ta_firstUsrGroup", DataManager::getInstance()->getUsrGroup())
            .setNumber("ta_firstVer", KorvathUserData::getInstance()->getFirstAppVersion()));
}

AnalyticsProperties equipProperties(const AnalyticsEquip& item) {
    return AnalyticsProperties()
        .setNumber("ta_equipId", item.equipId)
        .setNumber("ta_equipLevel", item.level)
        .setNumber("ta_equipRarity", item.rarity);
}

// One property set per item, in the order given; no items give an empty list.
std::vector<AnalyticsProperties> equipProperties(const std::vector<AnalyticsEquip>& items) {
    std::vector<AnalyticsProperties> list;
    list.reserve(items.size());
    for (const AnalyticsEquip& item : items)
        list.push_back(equipProperties(item));
    return list;
}

// Local time in ctime_r's fixed form, like "Thu Jan  1 00:00:00 1970" with a line break at the
// end. ctime_r needs room for at least 26 characters. It returns null for a time it cannot
// convert, and the result is then empty.
std::string localTimeText() {
    const time_t now = GameClock::now();
    char text[64];
    if (!ctime_r(&now, text)) return "";
    return text;
}

QXAnalytics* QXAnalytics::getInstance() {
    static QXAnalytics* instance = new QXAnalytics(); // never freed
    return instance;
}

// The kit gets its configuration before anything is sent. The user properties follow, then the
// register or update event, then the super and first-time properties. Automatic tracking is
// switched on only after these are set. The register or update event therefore goes out before
// this run's super properties are in place.
void QXAnalytics::init(int usrGroup) {
    _usrGroup = usrGroup;
    engine::log("QXAnalytics::init group %d", usrGroup);
    AnalyticsKit* kit = AnalyticsKit::getInstance();
    KorvathAppConfig* settings = KorvathAppConfig::getInstance();
    analytics::AnalyticsConfig config;
    config.appId = settings->getSectionString(kSettingsSection, "projectId");
    config.serverUrl = settings->getSectionString(kSettingsSection, "serverUrl");
    config.mode = analytics::AnalyticsConfig::Mode::NORMAL; // mode 0
    kit->init(config);

    kit->userSet(AnalyticsProperties()
                     .setNumber("ta_usrGroup", usrGroup)
                     .setString("ta_usrUUID", KorvathFile::getInstance()->getRandomUUID()));
    KorvathUserData* user = KorvathUserData::getInstance();
    const int version = user->getAppVersion();
    // With first version 12 and current version 12 the user counts as registering; with current
    // version 15 the update event carries 15.
    if (user->getFirstAppVersion() == version)
        registerUsr();
    else
        updateUsr(version);
    addSuperProperty(usrGroup);
    addUsrFirstProperty();
    kit->enableAutoTrack();
    // Starts with an empty stage, so events sent before any level carry level 0 and wave code
    // "0-0".
    ResetData();
}

void QXAnalytics::applicationDidEnterBackground() {
    engine::log("QXAnalytics::applicationDidEnterBackground");
    // Dividing by 60.0 keeps the fraction: 90 seconds are sent as 1.5 minutes.
    const float minutes = static_cast<float>(gtuser2::GTUser::getInstance()->getTotalGameTime() / 60.0);
    AnalyticsKit::getInstance()->userSet(AnalyticsProperties()
                                             .setNumber("ta_allGameTime", static_cast<double>(minutes))
                                             .setDateTime("ta_lasetGameTime", localTimeText()));
    // applicationWillEnterForeground measures the time away from this stamp.
    _backgroundTime = GameClock::now();
}

// Adds the time away to both the wave's and the level's total, which waveTime, levelTime and
// onWaveEnd subtract. Half a minute away in wave 2 shortens the wave and the level by 30 seconds
// each.
void QXAnalytics::applicationWillEnterForeground() {
    engine::log("QXAnalytics::applicationWillEnterForeground");
    // Zero means that no background phase is open. Without this check, the first call after a
    // reset would add all the seconds since 1970.
    if (_backgroundTime == 0) return;
    _foregroundTime = GameClock::now();
    const double away = std::difftime(_foregroundTime, _backgroundTime);
    _waveBackgroundSeconds += away;
    _levelBackgroundSeconds += away;
    // Clearing the stamp keeps a second foreground call from adding the same absence again.
    _backgroundTime = 0;
    _foregroundTime = 0;
}

// Runs from init and at each level start, but not at a win, fail or quit. Events sent between two
// levels therefore still carry the last level's id, plane and skills.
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
    // An absence that began before the reset is dropped and not charged to the new level.
    _backgroundTime = _foregroundTime = 0;
    _open3s1Time = _close3s1Time = _hitTime = 0;
}

std::string QXAnalytics::waveCode() const {
    return waveCode(_levelId);
}

// Level 12 in wave 3 gives "12-3". Two ints with signs, the dash and the end mark need at most 24
// characters, so the buffer holds any values. The level is a parameter because onLevelFail gets
// its own level id.
std::string QXAnalytics::waveCode(int levelId) const {
    char code[32];
    std::snprintf(code, sizeof code, "%d-%d", levelId, _waveNum);
    return code;
}

// Seconds since onLevelStart without the time in the background: a start at 100, now 400 and 60
// seconds away give 240. Needs a started level, because with a zero start stamp the result is
// counted from 1970.
double QXAnalytics::levelTime() const {
    return std::difftime(GameClock::now(), _levelStartTime) - _levelBackgroundSeconds;
}

// Like levelTime, but counted from onWaveStart. A reset sets the wave's start stamp to 0, so the
// value has a meaning only once onWaveStart has run in the current level.
double QXAnalytics::waveTime() const {
    return std::difftime(GameClock::now(), _waveStartTime) - _waveBackgroundSeconds;
}

// Counts the HpSmall drops alone; HpLarge is counted separately and is not part of this number.
int QXAnalytics::itemHpDrop() const {
    return countOf(_dropped, ItemType::HpSmall);
}

// The picked-up counterpart of itemHpDrop, again for HpSmall alone.
int QXAnalytics::itemHpGet() const {
    return countOf(_picked, ItemType::HpSmall);
}

// Sends an increment of 1 and not a total, so no running sum has to be kept here.
void QXAnalytics::addAdNum() {
    AnalyticsKit::getInstance()->userAdd(AnalyticsProperties().setNumber("ta_adNum", 1));
}

// Adds to the user's overall number of revives, whereas _reviveNum counts those of the current
// level.
void QXAnalytics::addReviveNum() {
    AnalyticsKit::getInstance()->userAdd(AnalyticsProperties().setNumber("ta_reviveNum", 1));
}

void QXAnalytics::addLevelStartNum() {
    AnalyticsKit::getInstance()->userAdd(AnalyticsProperties().setNumber("ta_levelStartNum", 1));
}

// Called on every revive; userSetOnce is what keeps the time of the first.
void QXAnalytics::firstRevive() {
    AnalyticsKit::getInstance()->userSetOnce(
        AnalyticsProperties().setDateTime("ta_firstReviveTime", localTimeText()));
}

// Stores where the user came from as user properties and sends no event.
void QXAnalytics::onAdSourceGot(const std::string& country, const std::string& subChannelCreative,
                                const std::string& subChannelFrom, const std::string& channel) {
    AnalyticsKit::getInstance()->userSet(AnalyticsProperties()
                                             .setString("ta_adS_country", country)
                                             .setString("ta_adS_sub_channel_creative", subChannelCreative)
                                             .setString("ta_adS_sub_channel_from", subChannelFrom)
                                             .setString("ta_adS_channel", channel));
}

// Does not change the ad count, which goes up only in onAdShow. Level and wave are those of the
// level started last, even when it is already over.
void QXAnalytics::onAdShouldShow(int adType, const std::string& adName) {
    LogCenter("TA_AdShouldShow", AnalyticsProperties()
                                     .setNumber("ta_adType", adType)
                                     .setString("ta_adName", adName)
                                     .setNumber("ta_levelId", _levelId)
                                     .setString("ta_waveId", waveCode()));
}

void QXAnalytics::onAdShow(const std::string& adId, float ecpm, int adType, const std::string& platform,
                           const std::string& adKey, const std::string& adName) {
    // One per ad shown; clicks and requests to show are not counted.
    addAdNum();
    LogCenter("TA_AdShow", AnalyticsProperties()
                               .setString("ta_adId", adId)
                               .setNumber("ta_ecpm", static_cast<double>(ecpm))
                               .setNumber("ta_adType", adType)
                               .setString("ta_adPlatform", platform)
                               .setString("ta_less_adKey", adKey)
                               .setString("ta_adName", adName)
                               .setNumber("ta_levelId", _levelId)
                               .setString("ta_waveId", waveCode()));
}

void QXAnalytics::onAdClicked(const std::string& adId) {
    LogCenter("TA_AdClick", AnalyticsProperties()
                                .setString("ta_adId", adId)
                                .setNumber("ta_levelId", _levelId)
                                .setString("ta_waveId", waveCode()));
}

void QXAnalytics::onLevelStart(int levelId, int planeId, int planeLevel,
                               const std::vector<AnalyticsEquip>& equipped) {
    // Must come first: it clears the level, plane and wave fields set below, and also the skills
    // and counts of the previous level.
    ResetData();
    // Waves count from 1, and onWaveEnd moves the number on.
    _waveNum = 1;
    _levelId = levelId;
    addLevelStartNum();
    _planeLevel = planeLevel;
    _planeId = planeId;
    _levelStartTime = GameClock::now();
    DataManager* data = DataManager::getInstance();
    LogCenter("TA_LevelStart", AnalyticsProperties()
                                   .setNumber("ta_levelId", levelId)
                                   .setNumber("ta_planeId", _planeId)
                                   .setNumber("ta_planeLv", _planeLevel)
                                   .setNumber("ta_coin", data->getCoinNum())
                                   .setNumber("ta_energy", data->getEnergyNum())
                                   .setList("ta_equipList", equipProperties(equipped)));
    KorvathLevelStatistics::getInstance()->levelStart_statistics(planeId, levelId);
    // A first choice that is closed without enter3S1View having run is timed from the level start.
    _open3s1Time = GameClock::now();
}

// Restarts only the wave's clock and background seconds; the level's keep running. The wave number
// is not touched here, since onWaveEnd has already raised it.
void QXAnalytics::onWaveStart() {
    _waveBackgroundSeconds = 0;
    _waveStartTime = GameClock::now();
}

// Keeps the furthest wave the user has finished. Level and wave are packed into one number so that
// a plain comparison orders by level first and then by wave: level 12, wave 7 gives 12007, which
// is sent as "12-7". Ending wave 9 of level 5 later gives 5009 and changes nothing. Waves must
// stay below 1000, or they would run into the next level's numbers.
void QXAnalytics::calWaveStopId(int level, int wave) {
    const int code = level * 1000 + wave;
    DataManager* data = DataManager::getInstance();
    // An equal code returns too, so finishing the same wave again sends nothing.
    if (data->getWaveStopId() >= code) return;
    data->setWaveStopId(code);
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", code / 1000, code % 1000);
    AnalyticsKit::getInstance()->userSet(AnalyticsProperties().setString("ta_usrWaveStopId", text));
}

void QXAnalytics::onWaveEnd() {
    calWaveStopId(_levelId, _waveNum);
    // One stamp serves both durations below, so wave and level time end at the same instant.
    _waveEndTime = GameClock::now();
    LogCenter(
        "TA_WaveEnd",
        AnalyticsProperties()
            .setNumber("ta_levelId", _levelId)
            .setString("ta_waveId", waveCode())
            .setNumber("ta_planeId", _planeId)
            .setNumber("ta_planeLv", _planeLevel)
            .setList("ta_getSkillList", _skills)
            .setNumber("ta_levelTime", std::difftime(_waveEndTime, _levelStartTime) - _levelBackgroundSeconds)
            .setNumber("ta_waveTime", std::difftime(_waveEndTime, _waveStartTime) - _waveBackgroundSeconds));
    // Raised only after the furthest wave and the event have used the old number. Events between
    // two waves therefore already carry the number of the coming wave.
    ++_waveNum;
}

// A kind without an entry starts from 0 through the index operator. Only the kinds listed in
// ResetData start over with each level.
void QXAnalytics::onItemGet(ItemType type) {
    if (isCounted(type)) ++_picked[static_cast<int>(type)];
}

void QXAnalytics::onItemDrop(ItemType type) {
    if (isCounted(type)) ++_dropped[static_cast<int>(type)];
}

// The user level is sent first, as both kinds of property, so that the kit has the current value
// when the win event follows. The level id comes from the caller, while plane, skills, item counts
// and time come from the state since onLevelStart.
void QXAnalytics::onLevelWin(int levelId, int coinGet, int coinPick) {
    AnalyticsKit::getInstance()->setSuperProperties(usrLevelProperty());
    AnalyticsKit::getInstance()->userSet(usrLevelProperty());
    DataManager* data = DataManager::getInstance();
    LogCenter("TA_LevelWin", AnalyticsProperties()
                                 .setNumber("ta_levelId", levelId)
                                 .setNumber("ta_levelPassNum", data->getLevelPassNum(levelId))
                                 .setNumber("ta_planeId", _planeId)
                                 .setNumber("ta_planeLv", _planeLevel)
                                 .setNumber("ta_coinGet", coinGet)
                                 .setNumber("ta_coinPick", coinPick)
                                 .setNumber("ta_itemHpDrop", itemHpDrop())
                                 .setNumber("ta_itemHpGet", itemHpGet())
                                 .setNumber("ta_levelTime", levelTime())
                                 .setList("ta_getSkillList", _skills));
    KorvathLevelStatistics::getInstance()->levelFinish_statistics(_planeId, levelId, 0, 0, 0, 0, 0, "");
}

// Refreshes the user level as onLevelWin does. The wave code is built from the level id passed in,
// so that ta_levelId and ta_waveId name the same level.
void QXAnalytics::onLevelFail(int levelId, int coinGet) {
    AnalyticsKit::getInstance()->setSuperProperties(usrLevelProperty());
    AnalyticsKit::getInstance()->userSet(usrLevelProperty());
    LogCenter("TA_LevelFail", AnalyticsProperties()
                                  .setNumber("ta_levelId", levelId)
                                  .setString("ta_waveId", waveCode(levelId))
                                  .setNumber("ta_planeId", _planeId)
                                  .setNumber("ta_planeLv", _planeLevel)
                                  .setNumber("ta_coinGet", coinGet)
                                  .setNumber("ta_reviveNum", _reviveNum)
                                  .setNumber("ta_itemHpDrop", itemHpDrop())
                                  .setNumber("ta_itemHpGet", itemHpGet())
                                  .setNumber("ta_levelTime", levelTime())
                                  .setNumber("ta_waveTime", waveTime())
                                  .setList("ta_getSkillList", _skills));
    KorvathLevelStatistics::getInstance()->levelFail_statistics(_planeId, levelId, 0, 0, "");
}

// Takes the level from onLevelStart, since the caller passes none. Unlike a win or a fail, it does
// not refresh the user level.
void QXAnalytics::onLevelQuit() {
    LogCenter("TA_LevelQuit", AnalyticsProperties()
                                  .setNumber("ta_levelId", _levelId)
                                  .setNumber("ta_itemHpDrop", itemHpDrop())
                                  .setNumber("ta_itemHpGet", itemHpGet())
                                  .setNumber("ta_levelTime", levelTime())
                                  .setList("ta_getSkillList", _skills));
    KorvathLevelStatistics::getInstance()->levelQuit_statistics(_planeId, _levelId, 0, 0, "");
}

// Sends the event alone; the stage is reset when onLevelStart follows.
void QXAnalytics::onLevelReplay(int levelId) {
    LogCenter("TA_LevelReplay", AnalyticsProperties().setNumber("ta_levelId", levelId));
}

// Does not stop the clocks. Time spent paused inside the app counts as level and wave time,
// because only background seconds are subtracted.
void QXAnalytics::onPause() {
    LogCenter("TA_Pause", AnalyticsProperties());
}

void QXAnalytics::onResume() {
    LogCenter("TA_Resume", AnalyticsProperties());
}

// ta_hitTime is the number of seconds into the current wave, not the clock time stored in
// _hitTime.
void QXAnalytics::onPlayerHit(const std::string& source, float hp, float x, float y) {
    _hitTime = GameClock::now();
    LogCenter("TA_PlayerHit", AnalyticsProperties()
                                  .setNumber("ta_levelId", _levelId)
                                  .setString("ta_waveId", waveCode())
                                  .setString("ta_playerHitSource", source)
                                  .setNumber("ta_playerHp", static_cast<double>(hp))
                                  .setNumber("ta_planeId", _planeId)
                                  .setNumber("ta_planeLv", _planeLevel)
                                  .setNumber("ta_hitTime", waveTime())
                                  .setNumber("ta_hitPosX", static_cast<double>(x))
                                  .setNumber("ta_hitPosY", static_cast<double>(y)));
}

// Carries the user's coin number at the moment of death; the level state stays as it is, so a
// revive can go on with it.
void QXAnalytics::onPlayerDie() {
    ++_deathNum;
    LogCenter("TA_PlayerDie", AnalyticsProperties()
                                  .setNumber("ta_levelId", _levelId)
                                  .setString("ta_waveId", waveCode())
                                  .setNumber("ta_planeId", _planeId)
                                  .setNumber("ta_planeLv", _planeLevel)
                                  .setNumber("ta_coin", DataManager::getInstance()->getCoinNum()));
}

void QXAnalytics::onPlayerRevive() {
    // Raised before the event, so the first revive of a level is reported as 1.
    ++_reviveNum;
    addReviveNum();
    firstRevive();
    LogCenter("TA_PlayerRevive", AnalyticsProperties()
                                     .setNumber("ta_levelId", _levelId)
                                     .setString("ta_waveId", waveCode())
                                     .setNumber("ta_planeId", _planeId)
                                     .setNumber("ta_planeLv", _planeLevel)
                                     .setNumber("ta_reviveNum", _reviveNum));
}

void QXAnalytics::onMultiplyCoin(int levelId, int multiplier, int coinGet) {
    LogCenter("TA_MultiplyCoin", AnalyticsProperties()
                                     .setNumber("ta_levelId", levelId)
                                     .setNumber("coin_multiply", multiplier)
                                     .setNumber("ta_coinGet", coinGet));
}

// The stamp replaces the one from onLevelStart or from an earlier opening; quit3s1 measures from
// it.
void QXAnalytics::enter3S1View() {
    LogCenter("TA_View_3s1",
              AnalyticsProperties().setNumber("ta_levelId", _levelId).setString("ta_waveId", waveCode()));
    _open3s1Time = GameClock::now();
}

// Reports the skills on offer. They do not enter the list of skills taken, which only skillGet_3s1
// extends.
void QXAnalytics::skillAppear_3s1(const std::vector<std::string>& skills, int source) {
    LogCenter("TA_SkillAppear", AnalyticsProperties()
                                    .setNumber("ta_levelId", _levelId)
                                    .setString("ta_waveId", waveCode())
                                    .setList("ta_skillList", skills)
                                    .setNumber("ta_skillAppearSource", source));
}

void QXAnalytics::skillRefresh_3s1() {
    LogCenter("TA_SkillRefresh",
              AnalyticsProperties().setNumber("ta_levelId", _levelId).setString("ta_waveId", waveCode()));
}

void QXAnalytics::skillDouble_3s1(int skillId) {
    LogCenter("TA_3s1SkillDoubleAppear", AnalyticsProperties()
                                             .setNumber("ta_levelId", _levelId)
                                             .setString("ta_waveId", waveCode())
                                             .setNumber("ta_skillId", skillId));
}

// The event goes out before the list grows, so ta_getSkillList holds what the player had before
// this choice. With "3" held and 7 taken doubled, the event lists "3" alone and the list then
// becomes "3", "7", "7". Doing it the other way round would report the new skill as already held.
void QXAnalytics::skillGet_3s1(int skillId, bool doubled) {
    LogCenter("TA_3s1SkillGet", AnalyticsProperties()
                                    .setNumber("ta_levelId", _levelId)
                                    .setString("ta_waveId", waveCode())
                                    .setNumber("ta_skillId", skillId)
                                    .setList("ta_getSkillList", _skills)
                                    .setBool("ta_3s1Double", doubled));
    _skills.push_back(std::to_string(skillId));
    if (doubled) _skills.push_back(std::to_string(skillId));
}

// The duration runs from the last opening stamp: opened at 100 and closed at 112 gives 12 seconds.
// Time in the background is not taken off here, unlike in the level and wave times.
void QXAnalytics::quit3s1(QUIT_3s1 reason) {
    _close3s1Time = GameClock::now();
    LogCenter("TA_3s1Quit", AnalyticsProperties()
                                .setNumber("ta_levelId", _levelId)
                                .setString("ta_waveId", waveCode())
                                .setNumber("ta_3s1QuitSource", static_cast<int>(reason))
                                .setNumber("ta_3s1DuraTime", std::difftime(_close3s1Time, _open3s1Time)));
}

} // namespace qx
