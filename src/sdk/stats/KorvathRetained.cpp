#include "sdk/stats/KorvathRetained.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/SaturatingInt.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/NetAct.h"
#include "sdk/core/ServerSendController.h"
#include "sdk/stats/GTUser.h"
#include "sdk/worth/AdWorthStatistic.h"
#include "sdk/worth/AdWorthUtils.h"

namespace {
constexpr const char* kLevelTypeKey = "return_levelType";
constexpr const char* kIntSpareKey = "QORIntSpare";
constexpr const char* kStringSpareKey = "QORStringSpare";
constexpr const char* kSendDayKey = "ReturnIntervalSendDay2";
constexpr const char* kServerDateKey = "ReturnServerLoginDate2";
constexpr const char* kLastLoginDayKey = "ReturnLastLoginDay";
constexpr const char* kExitTimeKey = "ReturnExitGameSec";
constexpr const char* kLastIntervalDayKey = "ReturnIntervalLoginDay2";
constexpr const char* kDeviceInfoKey = "c01_sdi";
constexpr const char* kGoogleIdKey = "c0_isgif";
constexpr const char* kLoginNumsKey = "c1_nfd";
constexpr const char* kUseSecsKey = "c2_sfd";
constexpr const char* kReturnArrayKey = "QORReturnArray";
constexpr const char* kMigratedKey = "c999_ifod";
constexpr const char* kOldFirstVersionKey = "ReturnFirstVersionCode";
constexpr const char* kOldClientLoginDayKey = "ReturnClientLoginDay2";
constexpr int kDaySeconds = 86400;
constexpr int kBitmapDays = 320;
constexpr int kMigratedDays = 400;
// A login is counted when the app comes back after more than this long away.
constexpr int kNewLoginSeconds = 120;

int now() {
    return KorvathTool::getCurTimeSec();
}

int today() {
    return now() / kDaySeconds;
}

// The members of a stored JSON object text; nothing when it is empty or no object.
bool readDayMap(const std::string& key, json11::Json::object& map) {
    const std::string text = KorvathPlatform::getStringForKey(key);
    if (text.empty()) return false;
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_object()) {
        KorvathTool::Log("KorvathRetained: the stored %s is no JSON object, kept as it was", key.c_str());
        return false;
    }
    map = json.object_items();
    return true;
}

int dayValue(const json11::Json::object& map, int day) {
    const auto found = map.find(int2String(day));
    return found == map.end() ? 0 : saturating::toInt(found->second.number_value());
}

bool statusIsOne(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].is_number() && json["status"].number_value() == 1;
}
} // namespace

KorvathRetained* KorvathRetained::getInstance() {
    static KorvathRetained* instance = new KorvathRetained(); // lives as long as the process
    return instance;
}

KorvathRetained::KorvathRetained() {
    ++generation();
}

int& KorvathRetained::generation() {
    static int current = 0;
    return current;
}

int KorvathRetained::_f2i_1000(float value) {
    return saturating::toInt(static_cast<double>(value) * 1000);
}

// --- start-up -------------------------------------------------------------------------------------

void KorvathRetained::init() {
    engine::log("KorvathRetained::init");
    initRetainedFromPlatformDataAndroid();
    readDayMap(kLoginNumsKey, _loginNums);
    readDayMap(kUseSecsKey, _useSecs);
    _lastIntervalDay = KorvathPlatform::getIntForKey(kLastIntervalDayKey, 0);
    _lastLoginDay = KorvathPlatform::getLongForKey(kLastLoginDayKey, 0);
    _exitTime = KorvathPlatform::getLongForKey(kExitTimeKey, 0);
    _deviceInfoFlag = KorvathPlatform::getIntForKey(kDeviceInfoKey, 0);
    _totalMemory = KorvathPlatform::getTotalMemory();
    loadReturnArray();
    saveReturnArray();

    _stringSpares.fill(std::string());
    const std::string spareTexts = KorvathPlatform::getStringForKey(kStringSpareKey);
    std::string error;
    const json11::Json spares = json11::Json::parse(spareTexts, error);
    if (error.empty()) {
        const auto& items = spares.array_items();
        for (size_t i = 0; i < items.size() && i < _stringSpares.size(); ++i)
            _stringSpares[i] = items[i].string_value();
    }
    _intSparesLoaded = false;
    _intSpares.fill(0);
    loadIntSpares();
    _busy = false;

    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The listeners reach the tracker through its accessor, so they outlive any one state.
    const std::pair<const char*, std::function<void(engine::EventCustom*)>> listeners[] = {
        {"NetworkOnChange",
         [](engine::EventCustom* event) {
             const auto* text = static_cast<const std::string*>(event->getUserData());
             KorvathRetained* retained = KorvathRetained::getInstance();
             retained->_lastNetworkState = text ? string2Int(*text) : 0;
             engine::log("KorvathRetained: NetworkOnChange %d", retained->_lastNetworkState);
             if (retained->_lastNetworkState == 1 && retained->isIntervalSendDayFinished())
                 retained->sendRequest(false);
         }},
        {"resetSendDay", [](engine::EventCustom*) { KorvathRetained::getInstance()->resetSendDay(); }},
        {"handSendRequest", [](engine::EventCustom*) { KorvathRetained::getInstance()->handSendRequest(); }},
        {"resetSendDayAndhandSendRequest",
         [](engine::EventCustom*) {
             KorvathRetained::getInstance()->resetSendDay();
             KorvathRetained::getInstance()->handSendRequest();
         }},
    };
    for (const auto& listener : listeners) {
        events->removeCustomEventListeners(listener.first);
        events->addCustomEventListener(listener.first, listener.second);
    }
}

void KorvathRetained::initRetainedFromPlatformDataAndroid() {
    const int oldFirstVersion = KorvathPlatform::getIntForKey(kOldFirstVersionKey, 0);
    if (oldFirstVersion < 1) {
        KorvathPlatform::setBoolForKey(kMigratedKey, true);
        _firstVersionCode = KorvathFile::getInstance()->getFirstVersionCode();
        _clientLoginDay = KorvathFile::getInstance()->getFirstLaunchSec() / kDaySeconds;
    } else {
        _firstVersionCode = oldFirstVersion;
        _clientLoginDay = KorvathPlatform::getLongForKey(kOldClientLoginDayKey, 0);
    }
    if (KorvathPlatform::getBoolForKey(kMigratedKey)) return;
    KorvathPlatform::setBoolForKey(kMigratedKey, true);
    const int day = today();
    for (int d = day; d > day - kMigratedDays; --d) {
        const std::string name = int2String(d);
        const int seconds = KorvathPlatform::getIntForKey("ReturnUseTime_" + name, 0);
        const int logins = KorvathPlatform::getIntForKey("ReturnLoginDay_" + name, 0);
        if (seconds > 0) _useSecs[name] = seconds;
        if (logins > 0) _loginNums[name] = logins;
    }
    // Stored at once: the older keys are not read again, so a process ended before the next
    // change would lose them.
    KorvathPlatform::setStringForKey(kUseSecsKey, json11::Json(_useSecs).dump());
    KorvathPlatform::setStringForKey(kLoginNumsKey, json11::Json(_loginNums).dump());
}

void KorvathRetained::loadReturnArray() {
    _returnArray.fill(0);
    const std::vector<std::string> words = split1(KorvathPlatform::getStringForKey(kReturnArrayKey), ",");
    if (words.size() != _returnArray.size()) {
        saveReturnArray();
        return;
    }
    for (size_t i = 0; i < words.size(); ++i)
        _returnArray[i] = string2Int(words[i]);
}

void KorvathRetained::saveReturnArray() {
    std::string text;
    for (size_t i = 0; i < _returnArray.size(); ++i) {
        if (i > 0) text += ",";
        text += int2String(_returnArray[i]);
    }
    KorvathPlatform::setStringForKey(kReturnArrayKey, text);
}

// --- the app's transitions ------------------------------------------------------------------------

void KorvathRetained::applicationOnResume() {
    engine::log("KorvathRetained::applicationOnResume");
    if (isIntervalSendDayFinished()) {
        if (getServerLoginDate() != 0)
            sendRequest(true);
        else
            saveTimeForServer();
    }
    enterGame();
}

void KorvathRetained::applicationOnPause() {
    engine::log("KorvathRetained::applicationOnPause");
    exitGame();
    if (isIntervalSendDayFinished()) sendRequest(true);
}

void KorvathRetained::enterGame() {
    _enterTime = now();
    const int day = _enterTime / kDaySeconds;
    if (_lastLoginDay == 0) setLastLoginDay(day);
    if (day != _lastLoginDay) sendEverydayRequest();
    if (_enterTime - _exitTime > kNewLoginSeconds) addLoginNumForDay(day);
}

void KorvathRetained::exitGame() {
    _exitTime = now();
    KorvathPlatform::setLongForKey(kExitTimeKey, _exitTime);
    const int seconds = _exitTime - _enterTime;
    // A period of a day or more (or a clock set back) is no use.
    if (seconds >= 1 && seconds <= kDaySeconds - 1) addUseSecForDay(_exitTime / kDaySeconds, seconds);
}

void KorvathRetained::addLoginNumForDay(int day) {
    _loginNums[int2String(day)] = getLoginNumForDay(day) + 1;
    KorvathPlatform::setStringForKey(kLoginNumsKey, json11::Json(_loginNums).dump());
}

void KorvathRetained::addUseSecForDay(int day, int seconds) {
    const int64_t total = static_cast<int64_t>(getUseSecForDay(day)) + seconds;
    _useSecs[int2String(day)] = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    KorvathPlatform::setStringForKey(kUseSecsKey, json11::Json(_useSecs).dump());
}

// --- stored values --------------------------------------------------------------------------------

int KorvathRetained::getLevelType() {
    if (_levelType == -1) _levelType = KorvathPlatform::getIntForKey(kLevelTypeKey, 0);
    return _levelType;
}

void KorvathRetained::setLevelType(int type) {
    if (getLevelType() == type) return;
    _levelType = type;
    KorvathPlatform::setIntForKey(kLevelTypeKey, type);
    resetSendDay();
}

void KorvathRetained::loadIntSpares() {
    if (_intSparesLoaded) return;
    _intSparesLoaded = true;
    const std::vector<std::string> pieces = split1(KorvathPlatform::getStringForKey(kIntSpareKey), ",");
    if (pieces.size() != _intSpares.size()) return;
    for (size_t i = 0; i < pieces.size(); ++i)
        _intSpares[i] = string2Int(pieces[i]);
}

void KorvathRetained::saveIntSpares() {
    std::string text;
    for (size_t i = 0; i < _intSpares.size(); ++i) {
        if (i > 0) text += ",";
        text += int2String(_intSpares[i]);
    }
    KorvathPlatform::setStringForKey(kIntSpareKey, text);
}

int KorvathRetained::getIntSpare(int index) {
    if (index < 0 || index >= static_cast<int>(_intSpares.size())) return -1;
    loadIntSpares();
    return _intSpares[static_cast<size_t>(index)];
}

void KorvathRetained::setIntSpare(int index, int value) {
    if (index < 0 || index >= static_cast<int>(_intSpares.size())) return;
    loadIntSpares();
    if (_intSpares[static_cast<size_t>(index)] == value) return;
    _intSpares[static_cast<size_t>(index)] = value;
    saveIntSpares();
    resetSendDay();
}

std::string KorvathRetained::getStringSpare(int index) const {
    if (index < 0 || index >= static_cast<int>(_stringSpares.size())) return std::string();
    return _stringSpares[static_cast<size_t>(index)];
}

void KorvathRetained::setStringSpare(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(_stringSpares.size())) return;
    if (_stringSpares[static_cast<size_t>(index)] == text) return;
    _stringSpares[static_cast<size_t>(index)] = text;
    const std::vector<std::string> texts(_stringSpares.begin(), _stringSpares.end());
    KorvathPlatform::setStringForKey(kStringSpareKey, json11::Json(texts).dump());
    resetSendDay();
}

int KorvathRetained::getSendDay() {
    if (_sendDay == -1) _sendDay = KorvathPlatform::getLongForKey(kSendDayKey, 0);
    return _sendDay;
}

void KorvathRetained::setSendDay() {
    _sendDay = today();
    KorvathPlatform::setLongForKey(kSendDayKey, _sendDay);
}

void KorvathRetained::resetSendDay() {
    _sendDay = 0;
    KorvathPlatform::setLongForKey(kSendDayKey, 0);
}

bool KorvathRetained::isIntervalSendDayFinished() {
    return getSendDay() < today();
}

void KorvathRetained::handSendRequest() {
    if (isIntervalSendDayFinished()) sendRequest(true);
}

std::string KorvathRetained::getRandomUUID() const {
    return KorvathFile::getInstance()->getRandomUUID();
}

int KorvathRetained::getServerLoginDate() {
    if (_serverDate == 0) _serverDate = KorvathPlatform::getLongForKey(kServerDateKey, 0);
    return _serverDate;
}

void KorvathRetained::putServerLoginDate(int date) {
    _serverDate = date;
    KorvathPlatform::setLongForKey(kServerDateKey, date);
}

void KorvathRetained::setLastLoginDay(int day) {
    _lastLoginDay = day;
    KorvathPlatform::setLongForKey(kLastLoginDayKey, day);
}

bool KorvathRetained::isSendDeviceInfoFinished() {
    if (_deviceInfoFlag == -1) _deviceInfoFlag = KorvathPlatform::getIntForKey(kDeviceInfoKey, 0);
    return _deviceInfoFlag == 1;
}

void KorvathRetained::setSendDeviceInfoFinished() {
    _deviceInfoFlag = 1;
    KorvathPlatform::setIntForKey(kDeviceInfoKey, 1);
}

bool KorvathRetained::isSendGoogleIdFinished() {
    if (_googleIdFlag == -1) _googleIdFlag = KorvathPlatform::getIntForKey(kGoogleIdKey, 0);
    return _googleIdFlag == 1;
}

void KorvathRetained::setSendGoogleIdFinished() {
    _googleIdFlag = 1;
    KorvathPlatform::setIntForKey(kGoogleIdKey, 1);
}

int KorvathRetained::getUseSecForDay(int day) const {
    return dayValue(_useSecs, day);
}

int KorvathRetained::getLoginNumForDay(int day) const {
    return dayValue(_loginNums, day);
}

int KorvathRetained::getCurIntervalLoginDay() const {
    if (_clientLoginDay == 0) return 0;
    const int offset = today() - _clientLoginDay;
    return offset > 0 ? offset : 0;
}

int KorvathRetained::getReturnWord(int index) const {
    if (index < 0 || index >= static_cast<int>(_returnArray.size())) return 0;
    return _returnArray[static_cast<size_t>(index)];
}

// --- the return bitmap ----------------------------------------------------------------------------

void KorvathRetained::createReturnArray() {
    const int offset = getCurIntervalLoginDay();
    if (offset == 0) return;
    freshReturnArray(_lastIntervalDay);
    const int marked = std::min(offset, kBitmapDays);
    if (_lastIntervalDay >= marked) return;
    const int bit = marked - 1;
    const uint32_t word =
        static_cast<uint32_t>(_returnArray[static_cast<size_t>(bit / 32)]) | (1u << (bit % 32));
    _returnArray[static_cast<size_t>(bit / 32)] = static_cast<int32_t>(word);
    saveReturnArray();
    _lastIntervalDay = marked;
    KorvathPlatform::setIntForKey(kLastIntervalDayKey, marked);
}

void KorvathRetained::freshReturnArray(int offset) {
    const int last = std::min((offset - 1) / 32, static_cast<int>(_returnArray.size()) - 1);
    bool allZero = true;
    for (int i = 0; i <= last; ++i)
        allZero = allZero && _returnArray[static_cast<size_t>(i)] == 0;
    if (last < 0 || allZero) loadReturnArray();
}

// --- requests -------------------------------------------------------------------------------------

void KorvathRetained::saveTimeForServer() {
    if (_busy) return;
    _busy = true;
    const int current = generation();
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_RETENTION_SERVER_TIME, "",
        [current](const std::string& reply) {
            if (current != generation()) return;
            KorvathRetained* retained = KorvathRetained::getInstance();
            std::string error;
            const json11::Json json = json11::Json::parse(reply, error);
            retained->putServerLoginDate(error.empty() ? saturating::toInt(json["data"].number_value()) : 0);
            retained->sendRequest(true);
            retained->_busy = false;
        },
        1, 3);
}

void KorvathRetained::sendEverydayRequest() {
    const int day = today();
    const int lastDay = _lastLoginDay;
    const int serverDate = getServerLoginDate();
    if (serverDate == 0) return;
    const json11::Json::array items{
        day,
        static_cast<double>(serverDate) + 86400.0 * (static_cast<double>(lastDay) - _clientLoginDay),
        getUseSecForDay(lastDay),
        getLoginNumForDay(lastDay),
        _group,
    };
    const json11::Json body = json11::Json::object{{"p", KorvathPlatform::getPackageName()}, {"i", items}};
    const int current = generation();
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_RETENTION_DAILY, body.dump() + "]&test=1",
        [current, day](const std::string& reply) {
            if (current == generation() && statusIsOne(reply))
                KorvathRetained::getInstance()->setLastLoginDay(day);
        },
        1, 5);
}

void KorvathRetained::sendRequest(bool withServerDate) {
    ++_sendRequestCount;
    KorvathTool::AdLog("KorvathRetained::sendRequest %d", withServerDate ? 1 : 0);
    if (!ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED))
        return;
    json11::Json::array items{getRandomUUID()};
    const int serverDate = getServerLoginDate();
    if (serverDate == 0) {
        saveTimeForServer(); // its reply sends the report again
        return;
    }
    items.push_back(static_cast<double>(serverDate));
    if (withServerDate)
        createReturnArray();
    else
        freshReturnArray(getCurIntervalLoginDay());
    for (int word : _returnArray)
        items.push_back(word);
    items.push_back(_firstVersionCode);
    items.push_back(KorvathPlatform::getAppVersion());

    const bool withDeviceFacts = !isSendDeviceInfoFinished() && _deviceInfoFlag == 0;
    std::string country = KorvathPlatform::getCountryCode();
    if (country.empty()) country = KorvathPlatform::getDeviceCountryCode();
    const std::string facts[] = {KorvathPlatform::getDeviceName(), KorvathPlatform::getDeviceResolution(),
                                 KorvathTool::getCurrentLanguageCode(), country,
                                 KorvathPlatform::getAndroidVersion()};
    for (const std::string& fact : facts)
        items.push_back(withDeviceFacts ? fact : std::string());

    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    items.push_back(source->getCurrentChannel());
    // The device id until it has been reported; an unknown one goes as the scramble of the empty
    // text, which reports nothing, so the id is asked for again.
    const std::string deviceId = KorvathFile::getInstance()->getDeviceId();
    std::string sentId;
    if (!isSendGoogleIdFinished())
        sentId = deviceId.empty() ? KorvathTool::getInstance()->encrypt("") : deviceId;
    items.push_back(sentId);
    items.push_back(source->getCurrentSubChannelFrom());
    items.push_back(source->getCurrentSubChannelCreative());
    items.push_back(source->getCurrentCountry());
    items.push_back(static_cast<double>(source->getCurrentPrice()));
    items.push_back(ad::AdWorthUtils::getInstance()->country);
    for (int i = 26; i <= 36; ++i)
        items.push_back(0);

    using ad::AdShowType_Banner;
    using ad::AdShowType_Interstitial;
    using ad::AdShowType_Video;
    const ad::AdWorthStatistic* stats = ad::AdWorthStatistic::getInstance();
    const int adValues[] = {
        stats->adShow(std::string("korvath")),
        _f2i_1000(stats->adWorth(std::string("korvath"))),
        stats->adShow_Max(AdShowType_Interstitial, "admob"),
        stats->adShow_Max(AdShowType_Video, "admob"),
        stats->adShow_Max(AdShowType_Interstitial, "facebook"),
        stats->adShow_Max(AdShowType_Video, "facebook"),
        stats->adShow(AdShowType_Interstitial, "facebook"),
        _f2i_1000(stats->adWorth(AdShowType_Interstitial, "facebook")),
        stats->adShow(AdShowType_Video, "facebook"),
        _f2i_1000(stats->adWorth(AdShowType_Video, "facebook")),
        stats->adShow(AdShowType_Banner, "admob"),
        _f2i_1000(stats->adWorth(AdShowType_Banner, "admob")),
        stats->adShow(AdShowType_Interstitial, "admob"),
        _f2i_1000(stats->adWorth(AdShowType_Interstitial, "admob")),
        stats->adShow(AdShowType_Video, "admob"),
        _f2i_1000(stats->adWorth(AdShowType_Video, "admob")),
        stats->adShow(AdShowType_Banner),
        _f2i_1000(stats->adWorth(AdShowType_Banner)),
        stats->adShow(AdShowType_Interstitial),
        _f2i_1000(stats->adWorth(AdShowType_Interstitial)),
        stats->adShow(AdShowType_Video),
        _f2i_1000(stats->adWorth(AdShowType_Video)),
        stats->adShow_All(),
        _f2i_1000(stats->adWorth_All()),
    };
    for (int value : adValues)
        items.push_back(value);

    const gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    KorvathFile* file = KorvathFile::getInstance();
    const int totals[] = {
        user->getUserTotalUseCount(),
        user->getUserTotalUseDays(),
        _f2i_1000(user->getUserTotalPaySum()),
        user->getUserTotalPayCount(),
        user->getUserTotalCostGems(),
        user->getUserTotalGotGems(),
        file->gLSN(),
        file->gLFN(),
        file->gASSN(),
        file->getTotalInterstitialAdClickNum(),
        _totalMemory,
        file->getGameTotalTimeSec(),
        file->getMaxLevel(),
        file->getTotalAdShowNum(),
        _group,
    };
    for (int value : totals)
        items.push_back(value);

    const json11::Json report = json11::Json::object{{"p", KorvathPlatform::getPackageName()}, {"i", items}};
    const std::string body = "act=304&data=[" + UrlEncodeHelper::url_encode(report.dump()) + "]&test=1";
    const int current = generation();
    const bool reportedDeviceId = !sentId.empty() && !deviceId.empty();
    KorvathNet::getInstance()->post(
        NET_ACT_RETENTION_INTERVAL, body,
        [current, withServerDate, reportedDeviceId](const std::string& reply) {
            if (current == generation())
                KorvathRetained::getInstance()->onIntervalReply(reply, withServerDate, reportedDeviceId);
        },
        _retryCount, 5);
}

void KorvathRetained::onIntervalReply(const std::string& reply, bool withServerDate, bool reportedDeviceId) {
    if (!statusIsOne(reply)) return; // the report stays due
    if (!isSendDeviceInfoFinished()) setSendDeviceInfoFinished();
    // Only a real id counts as reported; the scramble of an empty one does not.
    if (!isSendGoogleIdFinished() && reportedDeviceId) setSendGoogleIdFinished();
    if (withServerDate) setSendDay();
    ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
}
