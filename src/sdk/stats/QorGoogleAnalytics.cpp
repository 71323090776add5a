/*
 * Turns what the SDK reports (installs, levels, ads, purchases, custom events) into numbered JSON
 * records and hands them to the platform's Google Analytics log. The event methods gather their
 * own fields and go through addOtherEventInfoAndSend, which drops the event for a blacklisted
 * device, or else raises the saved record index, adds the shared fields and sends. Four of the ad
 * reports are then passed on to qx::QXAnalytics as well. Country, IP and advertising id are kept
 * in the user settings, so that an unchanged, non-empty value is not reported twice. The first
 * getInstance call creates the object and may already send the install's event.
 */
#include "sdk/stats/QorGoogleAnalytics.h"

#include <cmath>
#include <ctime>
#include <new>

#include "numbertext/NumberText.h"
#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/DeviceIdUtils.h"
#include "sdk/stats/QXAnalytics.h"

namespace qorAnalytics {

namespace {

// These keys name values already stored on players' devices. Renaming one loses its value: the
// record index would start again from 0, or the register event, country, IP or advertising id
// would be sent once more.
const char* const kLogIndexKey = "ana20201231_logindex";
const char* const kRegisteredKey = "ana20201231_k1reg";
const char* const kCountryKey = "ana20201231_k2cou";
const char* const kIpKey = "onGotIPAndServerTime_QorANAEventLog";
const char* const kIdfaKey = "qorAnalytics_saveUserIdfa";

// Longer sub-channel texts are cut to this many bytes in the record (not for the facade).
const size_t kSubChannelBytes = 98;

// Maps an event type to the name the kit receives, while the number itself travels in the record
// as "id". A new event type needs a line here, or it is sent as "ANA_kUnknown". Note that
// ANA_kPurchase goes out as plain "purchase", without the prefix. The table is built once, on
// first use.
const std::map<int, const char*>& eventNames() {
    static const std::map<int, const char*> names = {
        {ANA_kRegistUser, "ANA_kRegistUser"},
        {ANA_kUpdateCountry, "ANA_kUpdateCountry"},
        {ANA_kLevelStart, "ANA_kLevelStart"},
        {ANA_kLevelEnd, "ANA_kLevelEnd"},
        {ANA_kAdShow, "ANA_kAdShow"},
        {ANA_kAdClick, "ANA_kAdClick"},
        {ANA_kAdSourceGot, "ANA_kAdSourceGot"},
        {ANA_kAdShouldShow, "ANA_kAdShouldShow"},
        {ANA_kAppOnResume, "ANA_kAppOnResume"},
        {ANA_kAppOnPause, "ANA_kAppOnPause"},
        {ANA_kGotIP, "ANA_kGotIP"},
        {ANA_kUpdateUser, "ANA_kUpdateUser"},
        {ANA_kInternalAdConfig, "ANA_kInternalAdConfig"},
        {ANA_kInternalAdDownload, "ANA_kInternalAdDownload"},
        {ANA_kMapIconShow, "ANA_kMapIconShow"},
        {ANA_kLevelOverIconTableShow, "ANA_kLevelOverIconTableShow"},
        {ANA_kInternalAdInterstitialShow, "ANA_kInternalAdInterstitialShow"},
        {ANA_kCustomEvent, "ANA_kCustomEvent"},
        {ANA_kAdShouldShowNetOk, "ANA_kAdShouldShowNetOk"},
        {ANA_kUnityEventTest, "ANA_kUnityEventTest"},
        {ANA_kGotUserIDFA, "ANA_kGotUserIDFA"},
        {ANA_kPurchase, "purchase"},
        {ANA_kQorGeneralEvent_LV, "ANA_kQorGeneralEvent_LV"},
        {ANA_kQorGeneralEvent_MV, "ANA_kQorGeneralEvent_MV"},
        {ANA_kQorGeneralEvent_HV, "ANA_kQorGeneralEvent_HV"},
        {ANA_kQorGeneralEvent_LP, "ANA_kQorGeneralEvent_LP"},
        {ANA_kQorGeneralEvent_HP, "ANA_kQorGeneralEvent_HP"},
        {ANA_kQorGeneralEvent_BaseValue, "ANA_kQorGeneralEvent_BaseValue"},
        {ANA_kQorGeneralEvent_5Mins, "ANA_kQorGeneralEvent_5Mins"},
        {ANA_kQorGeneralEvent_God, "ANA_kQorGeneralEvent_God"},
        {ANA_kQorGeneralEvent_AdWorth001, "ANA_kQorGeneralEvent_AdWorth001"},
        {ANA_kQorGeneralEvent_AdWorth01, "ANA_kQorGeneralEvent_AdWorth01"},
        {ANA_kQorGeneralEvent_AdWorth0005_1D, "ANA_kQorGeneralEvent_AdWorth0005_1D"},
        {ANA_kOnBannerShowOrRefresh, "ANA_kOnBannerShowOrRefresh"},
        {ANA_kOnFacebookBannerBid, "ANA_kOnFacebookBannerBid"},
        {ANA_kQorGeneralEvent_Bubble_LV, "ANA_kQorGeneralEvent_Bubble_LV"},
        {ANA_kQorGeneralEvent_Login5Day, "ANA_kQorGeneralEvent_Login5Day"},
        {ANA_kGetReward, "ANA_kGetReward"},
        {ANA_kInitPurchase, "ANA_kInitPurchase"},
        {ANA_kInAppPurchase, "ANA_kInAppPurchase"},
        {ANA_kConsume, "ANA_kConsume"},
        {ANA_kPaymentAction, "ANA_kPaymentAction"},
    };
    return names;
}

// The analytics names of the ad types (the app-open type 500 has none).
const std::map<int, std::string>& adTypeNames() {
    // The numbers have gaps, so look types up by key and do not count on a continuous range.
    static const std::map<int, std::string> names = {
        {100, "AdType_Interstitial_Admob"},
        {101, "AdType_Interstitial_Facebook"},
        {102, "AdType_Interstitial_Chartboost"},
        {103, "AdType_Interstitial_Applovin"},
        {104, "AdType_Interstitial_Vungle"},
        {105, "AdType_Interstitial_Unity"},
        {107, "AdType_Interstitial_IronSource"},
        {109, "AdType_Interstitial_Facebook_Bid"},
        {110, "AdType_Interstitial_Criteo_Bid"},
        {111, "AdType_Interstitial_Pangel"},
        {112, "AdType_Interstitial_Pangel_Bid"},
        {206, "AdType_Native_Korvath"},
        {300, "AdType_Video_Admob"},
        {301, "AdType_Video_Facebook"},
        {304, "AdType_Video_Vungle"},
        {305, "AdType_Video_Unity"},
        {306, "AdType_Video_Applovin"},
        {307, "AdType_Video_IronSource"},
        {308, "AdType_Video_Tapjoy"},
        {309, "AdType_Video_Facebook_Bid"},
        {310, "AdType_Video_Pangle"},
        {311, "AdType_Video_Pangle_Bid"},
        {400, "AdType_Banner_Admob"},
        {401, "AdType_Banner_Facebook"},
        {402, "AdType_Banner_Criteo_Bid"},
        {403, "AdType_Banner_Facebook_Bid"},
        {405, "AdType_Banner_Smaato"},
        {406, "AdType_Banner_Applovin"},
        {407, "AdType_Banner_Pangle"},
        {408, "AdType_Banner_Pangle_Bid"},
        {999, "AdType_Unknown"},
    };
    return names;
}

// Kept outside the instance and created on first use, so ids can be added before getInstance has
// made the object.
std::vector<std::string>& blacklist() {
    static std::vector<std::string> ids;
    return ids;
}

// Empty until setUsrGroupSource is called. An empty std::function must not be called, which is why
// addOtherEventInfo tests it first.
std::function<int()>& usrGroupSource() {
    static std::function<int()> source;
    return source;
}

// The item map as one JSON object text, item ids in decimal as keys.
std::string itemsText(const std::map<int, int>& items) {
    // The object sorts its keys as text and not as numbers: items {5: 2, 12: 1} give {"12": 1,
    // "5": 2}. Callers store the result as a string, so it sits in the record as quoted JSON text
    // and not as a nested object.
    json11::Json::object object;
    for (const auto& [id, count] : items)
        object[to_string_qorana(id)] = count;
    return json11::Json(object).dump();
}

// The cast drops the fraction of the second. The result always has the form 2031-05-09 08:03:07,
// with leading zeros, or is empty if the formatting fails.
std::string localTimeText(double now) {
    const std::tm local = KorvathSystem::localTime(static_cast<std::time_t>(now));
    char text[64];
    // "%X" as the phone's C library writes it, whatever locale this process runs in.
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return "";
    return text;
}

// A decimal text as the record's int; text that is no number reads 0.
int decimal(const std::string& text) {
    return numbertext::leadingInt(text);
}

} // namespace

QorGoogleAnalytics* QorGoogleAnalytics::_instance = nullptr;

// Later calls return at once. The first call loads the saved state, reports the install and checks
// the device against the blacklist. It gives null if the memory for the object cannot be had.
QorGoogleAnalytics* QorGoogleAnalytics::getInstance() {
    if (_instance) return _instance;
    _instance = new (std::nothrow) QorGoogleAnalytics(); // lives as long as the process
    if (!_instance) return nullptr;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Must be loaded before _registUser, which may send a record: that record raises the index and
    // saves it, so without the loaded value the numbering would not continue from the last run.
    _instance->_logIndex = settings->getIntegerForKey(kLogIndexKey, 0);
    _instance->_registUser();
    // Gives the first session a start, so that a pause arriving before any onAppResume still
    // measures from the creation of this object.
    _instance->_resumeTimeMs = millisecondNow();
    // Lets onGotUserIDFA compare with the id reported in an earlier run without reading the
    // settings again.
    _instance->_savedIdfa = settings->getStringForKey(kIdfaKey, "");
    KorvathPlatform::SetGoogleAnalyticsUserID(KorvathFile::getInstance()->getRandomUUID());
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    // Called for its effect and not its result: a match sets _blacklisted, which silences the
    // records that follow. Ids added to the blacklist after this point are not compared until
    // isInAnalyticsBlacklist is called again.
    if (!deviceId.empty()) _instance->isInAnalyticsBlacklist(deviceId);
    return _instance;
}

QorGoogleAnalytics::QorGoogleAnalytics() : _adTypeNames(adTypeNames()) {
    engine::log("qorAnalytics::QorGoogleAnalytics created");
}

// Pointers obtained from getInstance are invalid after this, and the next getInstance starts anew
// from the saved settings. The blacklist is emptied too, but the user group source stays set.
void QorGoogleAnalytics::forget() {
    delete _instance;
    _instance = nullptr;
    blacklist().clear();
}

// The function is kept and called for each record, so a group that changes later shows in the
// records from then on. Whatever it captures must stay valid for as long as it is set.
void QorGoogleAnalytics::setUsrGroupSource(std::function<int()> source) {
    usrGroupSource() = std::move(source);
}

// Whole milliseconds, rounded down: a clock of 12.3456 seconds gives 12345. Milliseconds since
// 1970 do not fit in 32 bits, hence the 64-bit type.
int64_t QorGoogleAnalytics::millisecondNow() {
    return static_cast<int64_t>(std::floor(KorvathSystem::wallClock() * 1000.0));
}

// Runs its body once per install, guarded by the saved flag. If the first-install version equals
// the running one, the user counts as new, otherwise as updated: first 105 and running 105 send
// ANA_kRegistUser, first 105 and running 120 send ANA_kUpdateUser. Both carry the first version.
void QorGoogleAnalytics::_registUser() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getBoolForKey(kRegisteredKey, false)) return;
    KorvathUserData* user = KorvathUserData::getInstance();
    const int firstVersion = user->getFirstAppVersion();
    const int type = firstVersion == user->getAppVersion() ? ANA_kRegistUser : ANA_kUpdateUser;
    addOtherEventInfoAndSend(type, {{"first_ver", firstVersion}});
    settings->setBoolForKey(kRegisteredKey, true);
}

// Only stores the id. The device is compared with it at the next isInAnalyticsBlacklist call, so
// entries belong before the first getInstance.
void QorGoogleAnalytics::addAnalyticsBlacklist(const std::string& id) {
    blacklist().push_back(id);
}

// More than a query: a match also sets _blacklisted, and a later call with another id does not
// clear it. The comparison is exact, including upper and lower case. An empty id never matches,
// even if an empty entry was added.
bool QorGoogleAnalytics::isInAnalyticsBlacklist(const std::string& id) {
    KorvathTool::AdLog("idfa:%s", id.c_str());
    if (id.empty()) return false;
    for (const std::string& entry : blacklist()) {
        if (entry == id) {
            KorvathTool::AdLog("在统计黑名单里，不统计！");
            _blacklisted = true;
            return true;
        }
    }
    return false;
}

std::string QorGoogleAnalytics::_getEventNameWithEventType(int type) {
    const auto& names = eventNames();
    auto it = names.find(type);
    // Looks up with find, so an unknown type is neither added to the table nor an error; the
    // record's "id" still holds its number.
    return it == names.end() ? "ANA_kUnknown" : it->second;
}

// Builds the record's text without sending it or raising the index. The shared fields come first:
// type, index, random user id, time, version and user group.
std::string QorGoogleAnalytics::addOtherEventInfo(int type, const json11::Json::object& params) {
    // The clock is read once, so "time" and "local_time" describe the same instant.
    const double now = KorvathSystem::wallClock();
    json11::Json::object record = {
        {"id", type},
        {"idx", _logIndex},
        {"user_id", KorvathFile::getInstance()->getRandomUUID()},
        {"time", saturating::toInt(now)},
        {"local_time", localTimeText(now)},
        {"ver", KorvathPlatform::getAppVersion()},
        {"group", usrGroupSource() ? usrGroupSource()() : 0},
    };
    // The event's own fields are written last and win over a shared field of the same name, so a
    // parameter called "id" or "time" would replace it. Choose other names for new parameters.
    for (const auto& [key, value] : params)
        record[key] = value;
    return json11::Json(record).dump();
}

// The single way out for all records. The name is what the kit shows, the type is what the record
// carries as "id"; custom events use this form because their names are not in the table.
void QorGoogleAnalytics::addOtherEventInfoAndSend(const std::string& name, int type,
                                                  const json11::Json::object& params) {
    // Comes before the index is raised, so a dropped event uses up no number. It stops only these
    // records: calls to qx::QXAnalytics in the event methods still run.
    if (_blacklisted) return;
    // Raised before the record is built, so the record carries the new value: with nothing saved
    // the first one has "idx" 1, the next 2. Saving it each time lets the numbering go on after a
    // restart.
    ++_logIndex;
    engine::UserDefault::getInstance()->setIntegerForKey(kLogIndexKey, _logIndex);
    KorvathPlatform::SendGoogleAnalyticsEventLog(name, addOtherEventInfo(type, params));
}

// The usual form, for events whose name comes from the table.
void QorGoogleAnalytics::addOtherEventInfoAndSend(int type, const json11::Json::object& params) {
    addOtherEventInfoAndSend(_getEventNameWithEventType(type), type, params);
}

// Puts the same amount in twice, under the record's own key and under "value" with its currency.
// The amount is labelled as US dollars and not converted, so callers must pass dollars.
void QorGoogleAnalytics::_addAdWorthEventArgs(int, double value, json11::Json::object& params) {
    params["qor_ad_purchase"] = value;
    params["currency"] = "USD";
    params["value"] = value;
}

void QorGoogleAnalytics::onAdWorthCountryGot(const std::string& country) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string stored = settings->getStringForKey(kCountryKey, "");
    // A repeated country is not sent again: with "DE" stored, "DE" returns here, while "FR" is
    // sent and then stored. With nothing stored yet, the report goes out.
    if (!stored.empty() && stored == country) return;
    addOtherEventInfoAndSend(ANA_kUpdateCountry, {{"country", country}});
    settings->setStringForKey(kCountryKey, country);
}

void QorGoogleAnalytics::onLevelStart(int level) {
    addOtherEventInfoAndSend(ANA_kLevelStart, {{"level_id", level}});
}

void QorGoogleAnalytics::onLevelEnd(int level, int endType, int levelSeconds, int moves) {
    json11::Json::object params = {{"level_id", level}, {"end_type", endType}, {"level_time", levelSeconds}};
    // The number of moves is recorded for a won level only. For other endings the key is absent,
    // which differs from a recorded 0.
    if (endType == ANA_LEVEL_WIN) params["moves"] = moves;
    addOtherEventInfoAndSend(ANA_kLevelEnd, params);
}

void QorGoogleAnalytics::onAdShow(const std::string& adId, float ecpm, int adType,
                                  const std::string& platform, const std::string& adKey,
                                  const std::string& timing, const std::string& fbEncryptedCpm) {
    // The record holds the eCPM as a whole number of thousandths: 2.5 becomes 2500.
    const int ecpmMilli = saturating::toInt(ecpm * 1000.0f);
    addOtherEventInfoAndSend(ANA_kAdShow, {{"ad_id", adId},
                                           {"ecpm", ecpmMilli},
                                           {"ad_type", adType},
                                           {"ad_platform", platform},
                                           {"less_adkey", adKey},
                                           {"timing", timing},
                                           {"fb_encrypted_cpm", fbEncryptedCpm}});
    // The facade gets the value already multiplied by 1000, so it must not be scaled again there.
    // The timing text serves as its ad name, and the encrypted price stays in the record only.
    qx::QXAnalytics::getInstance()->onAdShow(adId, static_cast<float>(ecpmMilli), adType, platform, adKey,
                                             timing);
}

void QorGoogleAnalytics::onAdClicked(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_kAdClick, {{"ad_id", adId}});
    qx::QXAnalytics::getInstance()->onAdClicked(adId);
}

void QorGoogleAnalytics::onAdSourceGot(const std::string& api, const std::string& channel,
                                       const std::string& subChannelFrom,
                                       const std::string& subChannelCreative, const std::string& country,
                                       float price, const std::string& campaignId,
                                       const std::string& fbDeeplink) {
    // A text of 120 bytes is recorded as its first 98, while one of 98 or fewer is kept whole. The
    // facade call below takes the uncut subChannelFrom.
    const std::string from = subChannelFrom.size() > kSubChannelBytes
                                 ? subChannelFrom.substr(0, kSubChannelBytes)
                                 : subChannelFrom;
    addOtherEventInfoAndSend(ANA_kAdSourceGot, {{"api", api},
                                                {"channel", channel},
                                                {"sub_channel_from", from},
                                                {"sub_channel_creative", subChannelCreative},
                                                {"country", country},
                                                {"price", saturating::toInt(price * 1000.0f)},
                                                {"campaign_Id", campaignId},
                                                {"fb_deeplink", fbDeeplink}});
    // The facade takes its arguments in another order than this method. All four are strings, so
    // the compiler would not notice two of them swapped.
    qx::QXAnalytics::getInstance()->onAdSourceGot(country, subChannelCreative, subChannelFrom, channel);
}

// The level goes into the record only; the facade is told the ad type and the timing.
void QorGoogleAnalytics::onAdShouldShow(int adType, const std::string& timing, int level) {
    addOtherEventInfoAndSend(ANA_kAdShouldShow, {{"ad_type", adType}, {"timing", timing}, {"level", level}});
    qx::QXAnalytics::getInstance()->onAdShouldShow(adType, timing);
}

void QorGoogleAnalytics::onAppResume() {
    engine::log("qorAnalytics::QorGoogleAnalytics::onAppResume");
    // Starts the session clock that onAppPause reads, so time spent in the background is not
    // counted.
    _resumeTimeMs = millisecondNow();
    addOtherEventInfoAndSend(ANA_kAppOnResume, {});
}

void QorGoogleAnalytics::onAppPause() {
    engine::log("qorAnalytics::QorGoogleAnalytics::onAppPause");
    const int64_t now = millisecondNow();
    // Whole seconds with the rest cut off: 90500 ms since the resume give a session time of 90.
    const int64_t seconds = (now - _resumeTimeMs) / 1000;
    addOtherEventInfoAndSend(ANA_kAppOnPause,
                             {{"session_time", saturating::toInt(static_cast<double>(seconds))}});
    // Moves the start forward, so a second pause without a resume between them reports only the
    // time since the first and counts nothing twice.
    _resumeTimeMs = now;
}

void QorGoogleAnalytics::onGotIPAndServerTime(const std::string& ip, const std::string&) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // An unchanged address sends nothing. As a missing value reads as empty, an empty address on a
    // fresh install is skipped as well. The second parameter is not used.
    if (ip == settings->getStringForKey(kIpKey, "")) return;
    addOtherEventInfoAndSend(ANA_kGotIP, {{"ip", ip}});
    settings->setStringForKey(kIpKey, ip);
}

void QorGoogleAnalytics::onGetInternalAdConfig(const std::string& type, const std::string& adId) {
    // The type arrives as text but is recorded as a number, as in the other internal ad reports
    // that have a type.
    addOtherEventInfoAndSend(ANA_kInternalAdConfig, {{"type", decimal(type)}, {"ad_id", adId}});
}

void QorGoogleAnalytics::onDownloadInternalAd(const std::string& type, const std::string& adId) {
    addOtherEventInfoAndSend(ANA_kInternalAdDownload, {{"type", decimal(type)}, {"ad_id", adId}});
}

void QorGoogleAnalytics::onMapInternalAdShow(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_kMapIconShow, {{"ad_id", adId}});
}

void QorGoogleAnalytics::onLevelOverInternalAdTableShow(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_kLevelOverIconTableShow, {{"ad_id", adId}});
}

void QorGoogleAnalytics::onInternalAdInterstitialShow(const std::string& type, const std::string& adId,
                                                      int result) {
    addOtherEventInfoAndSend(ANA_kInternalAdInterstitialShow,
                             {{"type", decimal(type)}, {"ad_id", adId}, {"result", result}});
}

// Shared end of both onQorANACustomEvent forms, which pass keys already prefixed. Name "open" with
// a parameter "count" is sent as "ANA_kce_open", its record holding "qorctm_event_name",
// "qorctm_count" and "qorctm_firstver" beside the shared fields.
void QorGoogleAnalytics::customEvent(const std::string& name, const json11::Json::object& prefixed) {
    // In this order: a parameter named "event_name" takes the name's place.
    json11::Json::object params = {{"qorctm_event_name", name}};
    for (const auto& [key, value] : prefixed)
        params[key] = value;
    // Set after the caller's parameters, so a parameter named "firstver" is overwritten by the
    // real first-install version. The version is recorded as text.
    params["qorctm_firstver"] = to_string_qorana(KorvathUserData::getInstance()->getFirstAppVersion());
    addOtherEventInfoAndSend("ANA_kce_" + name, ANA_kCustomEvent, params);
}

// Values stay strings in the record, so "3" is written with quotes. The prefix keeps custom
// parameters from replacing shared fields such as "id" or "time".
void QorGoogleAnalytics::onQorANACustomEvent(const std::string& name,
                                             const std::map<std::string, std::string>& params) {
    json11::Json::object prefixed;
    for (const auto& [key, value] : params)
        prefixed["qorctm_" + key] = value;
    customEvent(name, prefixed);
}

// Same path as the string form, but values keep their JSON type: a number is written as a number
// and an object stays nested.
void QorGoogleAnalytics::onQorANACustomEvent(const std::string& name,
                                             const std::map<std::string, json11::Json>& params) {
    json11::Json::object prefixed;
    for (const auto& [key, value] : params)
        prefixed["qorctm_" + key] = value;
    customEvent(name, prefixed);
}

void QorGoogleAnalytics::onInternetOKShouldShowAd(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_kAdShouldShowNetOk, {{"ad_id", adId}});
}

void QorGoogleAnalytics::onGotUserIDFA(const std::string& idfa) {
    // Compared with the copy in memory, which getInstance filled from the settings. Copy and
    // setting are updated together below, so the same id is silent in this run and the next ones.
    // With nothing saved, an empty id is skipped.
    if (idfa == _savedIdfa) return;
    _savedIdfa = idfa;
    engine::UserDefault::getInstance()->setStringForKey(kIdfaKey, idfa);
    addOtherEventInfoAndSend(ANA_kGotUserIDFA, {{"user_idfa", idfa}});
}

// Sends the amount under one key, without currency. The form that also takes a type adds
// "currency" and "value".
void QorGoogleAnalytics::onQorAnalyticsEventPurchase(double value) {
    addOtherEventInfoAndSend(ANA_kPurchase, {{"qor_ad_purchase", value}});
}

void QorGoogleAnalytics::onQorAnalyticsEventPurchase001(double value) {
    addOtherEventInfoAndSend(ANA_kQorGeneralEvent_AdWorth001, {{"qor_ad_purchase", value}});
}

void QorGoogleAnalytics::onQorAnalyticsEventPurchase01(double value) {
    addOtherEventInfoAndSend(ANA_kQorGeneralEvent_AdWorth01, {{"qor_ad_purchase", value}});
}

// The eCPM is recorded as given, with its fraction, and not in thousandths as in onAdShow. The two
// "ecpm" fields must not be compared without scaling.
void QorGoogleAnalytics::onBannerShowOrRefresh(const std::string& adId, double ecpm, int showingTime,
                                               int oldTime, int nowTime) {
    addOtherEventInfoAndSend(ANA_kOnBannerShowOrRefresh, {{"ad_id", adId},
                                                          {"ecpm", ecpm},
                                                          {"showing_time", showingTime},
                                                          {"showing_oldtime", oldTime},
                                                          {"showing_nowtime", nowTime}});
}

void QorGoogleAnalytics::onFacebookBannerBid(int oldTime, int lastLevelTime) {
    addOtherEventInfoAndSend(ANA_kOnFacebookBannerBid,
                             {{"old_time", oldTime}, {"last_lvl_time", lastLevelTime}});
}

void QorGoogleAnalytics::getReward(const std::string& timing, int level, const std::map<int, int>& items) {
    json11::Json::object params = {{"timing", timing}, {"level_id", level}};
    // Without items the key is left out altogether, so no record holds an empty item object. The
    // purchase and consume events do the same.
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_kGetReward, params);
}

void QorGoogleAnalytics::initPurchase(const std::string& sku, const std::string& timing, int level) {
    addOtherEventInfoAndSend(ANA_kInitPurchase, {{"sku", sku}, {"timing", timing}, {"level_id", level}});
}

// Here "timing" is a number, while in getReward and initPurchase it is a text under the same key.
void QorGoogleAnalytics::inAppPurchased(const std::string& sku, int level, int timing,
                                        const std::map<int, int>& items) {
    json11::Json::object params = {{"sku", sku}, {"level_id", level}, {"timing", timing}};
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_kInAppPurchase, params);
}

void QorGoogleAnalytics::consume(const std::string& sku, int count, int level,
                                 const std::map<int, int>& items) {
    json11::Json::object params = {{"sku", sku}, {"count", count}, {"level_id", level}};
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_kConsume, params);
}

void QorGoogleAnalytics::PaymentAction(int shopId, int timing, int action, int error) {
    addOtherEventInfoAndSend(ANA_kPaymentAction,
                             {{"shop_id", shopId}, {"timing", timing}, {"action", action}, {"error", error}});
}

// Despite the name, the record has one field: the type again as "event_type_int". A type without a
// table entry goes out as "ANA_kUnknown" and can still be told by its number.
void QorGoogleAnalytics::onQorAnalyticsEventNoParam(int type) {
    addOtherEventInfoAndSend(type, {{"event_type_int", type}});
}

// For a worth event of a type chosen by the caller. The type selects the kit's event name and the
// record's "id"; the amount is filled in as US dollars.
void QorGoogleAnalytics::onQorAnalyticsEventPurchase(int type, double value) {
    json11::Json::object params;
    _addAdWorthEventArgs(type, value, params);
    addOtherEventInfoAndSend(type, params);
}

} // namespace qorAnalytics
