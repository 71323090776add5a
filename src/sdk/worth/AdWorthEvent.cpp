/*
 * Decides when a configured worth event is due and reports it to the platforms. create keeps the
 * settings in fields, and checkEventSend runs the condition of the event's type, which compares
 * them with the live counters in AdWorthEventDataUtils. A passing condition may already have used
 * up its time step, worth or purchase sum and filled in the values to report, so a true result has
 * to be followed by a send. prepareSend applies the local effects before sendReports calls the
 * platforms. Events naming the same timeKey or worthKey share one record, so a pass by one changes
 * what the others see.
 */
#include "sdk/worth/AdWorthEvent.h"

#include <new>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/AdSource/GoogleS2SEvents.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/GameTimeDataMonitor.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/worth/needSendPlatform.h"

namespace ad {

namespace {

using Condition = bool (AdWorthEvent::*)();

// Ties a type name to its condition. The hash is taken once, when the table is built, so a lookup
// hashes only the name it is given.
struct EventType {
    const char* name;
    uint64_t hash;
    Condition condition;
    bool onceOnly; // the sent state is kept under "eventName"
};

const EventType kEventTypes[] = {
    {"eventType1", hash_("eventType1"), &AdWorthEvent::_checkEventType1, true},
    {"eventType2", hash_("eventType2"), &AdWorthEvent::_checkEventType2, true},
    {"eventType3", hash_("eventType3"), &AdWorthEvent::_checkEventType3, false},
    {"eventType4", hash_("eventType4"), &AdWorthEvent::_checkEventType4, false},
    {"eventType5", hash_("eventType5"), &AdWorthEvent::_checkEventType5, false},
    {"eventType6", hash_("eventType6"), &AdWorthEvent::_checkEventType6, false},
    {"eventType7", hash_("eventType7"), &AdWorthEvent::_checkEventType7, true},
    {"eventType8", hash_("eventType8"), &AdWorthEvent::_checkEventType8, true},
    {"eventType9", hash_("eventType9"), &AdWorthEvent::_checkEventType9, true},
    {"eventType10", hash_("eventType10"), &AdWorthEvent::_checkEventType10, true},
    {"eventType11", hash_("eventType11"), &AdWorthEvent::_checkEventType11, false},
    {"eventType12", hash_("eventType12"), &AdWorthEvent::_checkEventType12, true},
};

const EventType* findType(const std::string& typeKey) {
    const uint64_t hash = hash_(typeKey.c_str());
    for (const EventType& type : kEventTypes)
        if (type.hash == hash) return &type;
    // With null, checkEventSend answers false, so an event of an unknown type is not sent.
    return nullptr;
}

struct S2SName {
    const char* name;
    S2SEVENT_TYPE type;
};

const S2SName kS2SNames[] = {
    {"FIRST_OPEN_TYPE", S2SEVENT_TYPE_FIRST_OPEN},
    {"IN_APP_PURCHASE", S2SEVENT_TYPE_IN_APP_PURCHASE},
    {"VIEW_ITEM_LIST", S2SEVENT_TYPE_VIEW_ITEM_LIST},
    {"VIEW_ITEM", S2SEVENT_TYPE_VIEW_ITEM},
    {"ADD_TO_CART", S2SEVENT_TYPE_ADD_TO_CART},
    {"SESSION_START", S2SEVENT_TYPE_SESSION_START},
    {"VIEW_SEARCH_RESULTS", S2SEVENT_TYPE_VIEW_SEARCH_RESULTS},
    {"ECOMMERCE_PURCHASE", S2SEVENT_TYPE_ECOMMERCE_PURCHASE},
};

// What a repeating type needs so that each pass moves its record: record numbers the record
// writers accept, and a positive step.
struct Needs {
    const char* type;
    bool timeKey;
    bool worthKey;
    const char* positiveStep; // empty: none
};

// eventType11 repeats too but needs no row: passing clears the purchase sum it depends on, so it
// cannot pass again until there is a new purchase.
const Needs kNeeds[] = {
    {"eventType3", true, false, "timeIntervalMins"},
    {"eventType4", false, true, "worthInterval"},
    {"eventType5", true, true, ""},
    {"eventType6", false, true, "worthInterval"},
};

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

} // namespace

// These sets are filled as events are created and shared by all of them. Entries are only added
// here, so a number stays known after its event is gone.
std::set<int> AdWorthEvent::_checkTimeKeyIsExist;
std::set<int> AdWorthEvent::_checkWorthKeyIsExist;
std::set<int> AdWorthEvent::_FacebookEvents;
std::set<int> AdWorthEvent::_FirebaseEvents;

AdWorthEvent* AdWorthEvent::create(const JsonMap& json, const std::string& type) {
    AdWorthEvent* event = new (std::nothrow) AdWorthEvent();
    if (!event) return nullptr;
    event->_init(json, type);
    event->autorelease();
    return event;
}

// The order matters: dataUtils must be set before _checkKeyIsHaveRepeat loads records through it,
// and _findInertReason comes last because it judges the timeKey and worthKey read there.
void AdWorthEvent::_init(const JsonMap& json, const std::string& type) {
    fields = json;
    typeKey = type;
    dataUtils = AdWorthEventDataUtils::getInstance();
    const needSendPlatform targets(json);
    sendGoogle = targets.sendGoogle;
    sendFacebook = targets.sendFacebook;
    sendFirebase = targets.sendFirebase;
    sendCostom = targets.sendCostom;
    sendGoogleValue = targets.sendGoogleValue;
    sendFirebaseValue = targets.sendFirebaseValue;
    facebookValue = targets.facebookValue;
    _checkKeyIsHaveRepeat();
    _setEventsIndex();
    if (_hasParameter("isSendWithGameStart")) isSendWithGameStart = _getBoolParameter("isSendWithGameStart");
    if (_hasParameter("minContinuousSendingInterval"))
        minContinuousSendingInterval = _getIntParameter("minContinuousSendingInterval");
    _inertReason = _findInertReason();
    if (!_inertReason.empty())
        engine::log("worth event \"%s\" of %s is never sent: %s", _getStringParameter("eventName").c_str(),
                    typeKey.c_str(), _inertReason.c_str());
}

// The value -1 means no record, whether the key is missing or set to -1. Loading replaces the
// record in memory with the stored one, so a second event on the same number relies on earlier
// changes to that record having been stored.
void AdWorthEvent::_checkKeyIsHaveRepeat() {
    if (_hasParameter("timeKey")) timeKey = _getIntParameter("timeKey");
    if (_hasParameter("worthKey")) worthKey = _getIntParameter("worthKey");
    if (timeKey != -1) {
        dataUtils->initialLastRecordTime(timeKey);
        _checkTimeKeyIsExist.insert(timeKey);
    }
    if (worthKey != -1) {
        dataUtils->initialLastRecordWorth(worthKey);
        _checkWorthKeyIsExist.insert(worthKey);
    }
}

void AdWorthEvent::_setEventsIndex() {
    if (_hasParameter("sendFacebook")) _FacebookEvents.insert(_getIntParameter("sendFacebook"));
    if (_hasParameter("sendFirebase")) _FirebaseEvents.insert(_getIntParameter("sendFirebase"));
}

// A missing step reads -1 and so counts as not positive: an eventType4 event with worthKey 2 but
// no "worthInterval" is inert. Writing the test as !(x > 0) refuses a NaN as well.
std::string AdWorthEvent::_findInertReason() const {
    for (const Needs& needs : kNeeds) {
        if (typeKey != needs.type) continue;
        if (needs.timeKey && timeKey < 0) return "no \"timeKey\"";
        if (needs.worthKey && worthKey < 0) return "no \"worthKey\"";
        if (*needs.positiveStep && !(_getFloatParameter(needs.positiveStep) > 0))
            return std::string("no positive \"") + needs.positiveStep + "\"";
    }
    return std::string();
}

bool AdWorthEvent::_isOnceOnly() const {
    const EventType* type = findType(typeKey);
    return type && type->onceOnly;
}

bool AdWorthEvent::checkEventSend() {
    const long long now = KorvathTool::getCurTimeSec();
    // With an interval of 60 and a send at second 1000, checks are refused up to 1059 and allowed
    // from 1060. The default interval of 0 does not hold back a check unless the clock was set
    // back.
    if (now - lastSendTime < minContinuousSendingInterval) return false;
    const EventType* type = findType(typeKey);
    if (!type || !_inertReason.empty()) return false;
    // Repeating types leave here, before eventName and state are loaded, because their own records
    // decide when they are due again.
    if (!type->onceOnly) return (this->*type->condition)();
    _setEventNameAndEventValue();
    // Tested before the condition, so an event already sent does not evaluate it again.
    if (state == EVENT_STATE_SENT) return false;
    return _once((this->*type->condition)());
}

// The event is marked as sent when the check passes, ahead of the send itself, so another check in
// between answers false.
bool AdWorthEvent::_once(bool passed) {
    if (!passed) return false;
    if (eventName.empty()) {
        // Nowhere to keep the sent state: sent once in this run rather than on every check.
        state = EVENT_STATE_SENT;
        if (!_namelessLogged)
            engine::log("worth event of %s has no \"eventName\": sent once this run", typeKey.c_str());
        _namelessLogged = true;
        return true;
    }
    updateEventStatus(EVENT_STATE_SENT);
    return true;
}

// Does nothing until _setEventNameAndEventValue has loaded a non-empty eventName, since the name
// is the key the state is stored under.
void AdWorthEvent::updateEventStatus(EVENT_STATE newState) {
    if (eventName.empty()) return;
    state = newState;
    _setUserDefaultValue(eventName, newState);
}

void AdWorthEvent::_setEventNameAndEventValue() {
    eventName = _getStringParameter("eventName");
    // The store is read only while the state is unknown; afterwards the state in memory counts. An
    // event without a name starts as not sent.
    if (state == EVENT_STATE_UNKNOWN) state = eventName.empty() ? 0 : _getUserDefaultValue(eventName, 0);
}

S2SEVENT_TYPE AdWorthEvent::_changeToS2SEventType(const std::string& name) {
    const uint64_t hash = hash_(name.c_str());
    // The hash is a quick filter and the string comparison settles a collision. An unlisted name
    // gives S2SEVENT_TYPE_NONE, which sendReports passes on like the other types.
    for (const S2SName& entry : kS2SNames)
        if (hash_(entry.name) == hash && name == entry.name) return entry.type;
    return S2SEVENT_TYPE_NONE;
}

// Without "timeLimitMins" the first-day mark alone decides. With it, the mark counts only for a
// limit within firstDayPlaySeconds, and otherwise the play time of day 0 is compared in whole
// minutes: for a limit of 30, 1799 seconds give 29 and fail, 1800 pass.
bool AdWorthEvent::isFirstDayPlayTimeOverLimitMins() {
    if (!_hasParameter("timeLimitMins")) return dataUtils->firstDayMark > 0;
    const int limit = _getIntParameter("timeLimitMins");
    if (limit <= dataUtils->firstDayPlaySeconds / 60 && dataUtils->firstDayMark > 0) return true;
    return GameTimeDataMonitor::getInstance()->getPlayTimeInDaySec(0) / 60 >= limit;
}

bool AdWorthEvent::_playGate() {
    // The comparison is strict, so a "playTimeMins" of 10 needs 601 seconds. A missing key reads
    // -1 and becomes -60, which a total of 0 already exceeds. Multiplying in 64 bits keeps a large
    // minute count from overflowing.
    return isFirstDayPlayTimeOverLimitMins() ||
           static_cast<long long>(dataUtils->totalPlaySeconds) >
               static_cast<long long>(_getIntParameter("playTimeMins")) * 60;
}

bool AdWorthEvent::isInterAdOrPurchaseOK() {
    // A missing "showInterstitialAd" reads -1, so a user with no shows passes. The purchase route
    // below asks for its key explicitly, because a missing sum would also read -1 and let everyone
    // through.
    if (dataUtils->interstitialShows >= _getIntParameter("showInterstitialAd")) return true;
    return _hasParameter("purchaseSum") &&
           gtuser2::GTUser::getInstance()->getUserTotalPaySum() >= _getFloatParameter("purchaseSum");
}

// A missing "userLevel" reads -1, which isUserWorthEqualTo refuses, so this type needs the key; 0
// accepts every user.
bool AdWorthEvent::_checkEventType1() {
    return _playGate() && isInterAdOrPurchaseOK() &&
           dataUtils->isUserWorthEqualTo(_getIntParameter("userLevel"));
}

// Uses the total play time alone: unlike in _playGate, the first-day test is no way round it.
bool AdWorthEvent::_checkEventType2() {
    return static_cast<long long>(dataUtils->totalPlaySeconds) >
               static_cast<long long>(_getIntParameter("playTimeMins")) * 60 &&
           isInterAdOrPurchaseOK();
}

namespace {

// A missing "timeLimitHour" also reads -1 and so means no limit. A limit of 48 admits hours 0 to
// 47.
bool beforeHourLimit(int limitHour, int hours) {
    return limitHour == -1 || hours < limitHour;
}

} // namespace

bool AdWorthEvent::_checkEventType3() {
    const long long step = static_cast<long long>(_getIntParameter("timeIntervalMins")) * 60;
    const long long stamp = dataUtils->getLastTimeStamp(timeKey);
    if (dataUtils->totalPlaySeconds - stamp < step) return false;
    if (!beforeHourLimit(_getIntParameter("timeLimitHour"), dataUtils->hoursSinceFirstLaunch)) return false;
    // The stamp moves by one step, not to the current total, so unused time is kept. With a
    // 600-second step, stamp 0 and 1500 seconds played, two checks pass (stamps 600 and 1200) and
    // the third finds only 300 seconds and fails.
    dataUtils->updateTimeStamp(timeKey, saturating::toInt(static_cast<double>(stamp + step)));
    return true;
}

bool AdWorthEvent::_checkEventType4() {
    const float step = _getFloatParameter("worthInterval");
    if (!dataUtils->isIntervalWorthSendable(worthKey, step)) return false;
    if (!beforeHourLimit(_getIntParameter("timeLimitHour"), dataUtils->hoursSinceFirstLaunch)) return false;
    // Both tests come before this, so a refusal leaves the record alone. A record of 120 with a
    // step of 50 falls to 70 and then to 20, where it stops passing; each pass gives analytics 50
    // / 1000 = 0.05.
    dataUtils->updateIntervalWorthSendable(worthKey, step);
    if (sendFirebase != -1) sendFirebaseValue = step / 1000.0f;
    return true;
}

bool AdWorthEvent::_checkEventType5() {
    const long long minutes = _hasParameter("timeIntervalMins") ? _getIntParameter("timeIntervalMins")
                                                                : dataUtils->defaultIntervalSeconds / 60;
    if (dataUtils->totalPlaySeconds - static_cast<long long>(dataUtils->getLastTimeStamp(timeKey)) <
        minutes * 60)
        return false;
    if (!(dataUtils->unsendWorth(worthKey) > 0)) return false;
    // The play and show gate applies only when both keys are present; with one of them missing it
    // is skipped.
    if (_hasParameter("playTimeMins") && _hasParameter("showInterstitialAd") &&
        !(_playGate() && isInterAdOrPurchaseOK()))
        return false;
    // The stamp jumps to the present total, so missed intervals are not made up: with a 600-second
    // interval and 1500 seconds played there is one pass, and the next is due at 2100.
    dataUtils->updateTimeStamp(timeKey, dataUtils->totalPlaySeconds);
    const float worth = dataUtils->unsendWorth(worthKey);
    // The worth has to be read before this clears the record. With "isNeedWorthRetain" the record
    // stays, and the next report includes the same worth again plus what was added since.
    if (!_getBoolParameter("isNeedWorthRetain")) dataUtils->updataUnsendWorth(worthKey);
    if (sendFacebook != -1) facebookValue = worth;
    if (sendFirebase != -1) sendFirebaseValue = worth;
    return true;
}

bool AdWorthEvent::_checkEventType6() {
    // In 32-bit floats, as the records are: 0.05 × 1000 is then exactly 50.
    const float step = _getFloatParameter("worthInterval") * 1000.0f;
    const float worth = dataUtils->unsendWorth(worthKey);
    if (!(worth >= step)) return false;
    if (sendFirebase != -1) sendFirebaseValue = worth / 1000.0f;
    // The whole record is reported and cleared, not just one step: with a step of 50 and a record
    // of 73, analytics gets 0.073 and nothing carries over.
    dataUtils->updataUnsendWorth(worthKey);
    return true;
}

bool AdWorthEvent::_checkEventType7() {
    // videoShows is refreshed by updateCommonValue and not by init, so that call has to come
    // before this check. A missing "showVideoAd" reads -1 and is met by a count of 0.
    return _playGate() && dataUtils->videoShows >= _getIntParameter("showVideoAd");
}

bool AdWorthEvent::_checkEventType8() {
    const std::string& country = AdWorthUtils::getInstance()->country;
    if (country.empty()) return false;
    // A country without a row in the table reads 0 and is refused below; otherwise a sum of 0
    // would already meet the threshold.
    const float threshold = dataUtils->getCountryWorth(country);
    if (!(threshold > 0)) return false;
    // The sum is in eCPM units, the threshold in currency units: a threshold of 1.2 takes a sum of
    // 1200.
    const float worth = AdWorthDataUtils::getInstance()->getUserTotalAdWorth() / 1000.0f;
    return worth >= threshold;
}

bool AdWorthEvent::_checkEventType9() {
    return _playGate() && isInterAdOrPurchaseOK() &&
           dataUtils->checkUserRetuenAfterHours(_getIntParameter("timeLimitHour"));
}

bool AdWorthEvent::_checkEventType10() {
    const int days = _getIntParameter("loginDay");
    // Every day counts, with no gap allowed: a "loginDay" of 3 needs play on days 0, 1 and 2. With
    // the key missing the loop does not run, 0 >= -1 holds, and the two gates alone decide.
    int played = 0;
    for (int day = 0; day < days; ++day)
        if (gtuser2::GTUser::getInstance()->isOneDayUserLoginAndPlay(day)) ++played;
    return played >= days && _playGate() && isInterAdOrPurchaseOK();
}

bool AdWorthEvent::_checkEventType11() {
    // Copied before the sum is cleared, because the values below are taken from it. A negative
    // sendFirebaseValue is left as it is, and sendReports then uses the event without a value.
    const float increase = dataUtils->purchaseIncrease;
    if (!(increase > 0)) return false;
    if (sendFacebook != -1) facebookValue = increase;
    if (sendFirebaseValue >= 0) sendFirebaseValue = increase;
    dataUtils->clearPurchaseIncreaseAfterEventSend();
    return true;
}

bool AdWorthEvent::_checkEventType12() {
    return isFirstDayPlayTimeOverLimitMins();
}

void AdWorthEvent::sendMsgToPlatform() {
    {
        // The inner block closes the batch before the flush. Flushing before the reports means
        // that a kill during a platform call does not lose what prepareSend stored.
        engine::UserDefault::Batch batch;
        prepareSend();
    }
    store()->flush();
    sendReports();
}

void AdWorthEvent::prepareSend() {
    // Kept in memory only, so the minimum interval between sends starts afresh after a restart.
    lastSendTime = KorvathTool::getCurTimeSec();
    if (sendFacebook >= 0) AdWorthEventUtils::getInstance()->addFacebookEvent(sendFacebook, facebookValue);
}

void AdWorthEvent::sendReports() {
    // These pointers refer to strings owned by dataUtils, so they hold only while those strings
    // are not reassigned.
    const char* token = dataUtils->googleS2SToken.c_str();
    const char* linkId = dataUtils->googleS2SLinkId.c_str();
    if (!sendGoogle.empty()) SendGoogleEvent(token, linkId, nullptr, _changeToS2SEventType(sendGoogle));
    qorAnalytics::QorGoogleAnalytics* analytics = qorAnalytics::QorGoogleAnalytics::getInstance();
    // A positive value selects the purchase report whatever the event number is. A value of 0 or
    // less falls back to the plain event, which needs a number of 0 or more.
    if (sendFirebaseValue > 0)
        analytics->onQorAnalyticsEventPurchase(sendFirebase, sendFirebaseValue);
    else if (sendFirebase >= 0)
        analytics->onQorAnalyticsEventNoParam(sendFirebase);
    if (!sendCostom.empty()) SendCustomEvent(token, linkId, sendCostom.c_str(), nullptr);
    if (sendGoogleValue > 0) SendGoogleEventInAppPurchase(token, linkId, nullptr, sendGoogleValue);
}

int AdWorthEvent::_getIntParameter(const std::string& key, bool) const {
    const auto found = fields.find(key);
    // A missing key gives -1, but a key holding another JSON type gives 0, as json11 reads
    // non-numbers as 0: a "timeKey" written as the string "3" selects record 0. A number beyond
    // the int range is clamped.
    return found == fields.end() ? -1 : saturating::toInt(found->second.number_value());
}

float AdWorthEvent::_getFloatParameter(const std::string& key, bool) const {
    const auto found = fields.find(key);
    return found == fields.end() ? -1.0f : static_cast<float>(found->second.number_value());
}

bool AdWorthEvent::_getBoolParameter(const std::string& key, bool) const {
    const auto found = fields.find(key);
    // Only a JSON true counts; the number 1 and the string "true" both read false.
    return found != fields.end() && found->second.bool_value();
}

std::string AdWorthEvent::_getStringParameter(const std::string& key, bool) const {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second.string_value();
}

int AdWorthEvent::_getUserDefaultValue(const std::string& key, int defaultValue) {
    return store()->getIntegerForKey(key.c_str(), defaultValue);
}

void AdWorthEvent::_setUserDefaultValue(const std::string& key, int value) {
    if (key.empty()) return;
    store()->setIntegerForKey(key.c_str(), value);
    store()->flush();
}

bool AdWorthEvent::_checkIsCanSendCustomEvent(int number, const std::string& platform) {
    // Any platform name other than "facebook" is looked up among the Firebase numbers.
    const std::set<int>& known = platform == "facebook" ? _FacebookEvents : _FirebaseEvents;
    return known.count(number) != 0;
}

void AdWorthEvent::sendStandardEventToFacebook(int number, float value) {
    _checkIsCanSendCustomEvent(number, "facebook");
    KorvathPlatform::UserAdWorthEventAllIn1(number, value);
}

void AdWorthEvent::sendStandardEventToFirebase(int type) {
    _checkIsCanSendCustomEvent(type, "firebase");
    qorAnalytics::QorGoogleAnalytics::getInstance()->onQorAnalyticsEventNoParam(type);
}

void AdWorthEvent::sendStandardEventToFirebase(int type, float value) {
    _checkIsCanSendCustomEvent(type, "firebase");
    qorAnalytics::QorGoogleAnalytics::getInstance()->onQorAnalyticsEventPurchase(type, value);
}

void AdWorthEvent::sendCustomEventToFacebook(const std::string& name, const JsonMap& params) {
    KorvathPlatform::UserLogCustomerEvent(name, params);
}

void AdWorthEvent::sendCustomEventToFirebase(const std::string& name, const JsonMap& params) {
    qorAnalytics::QorGoogleAnalytics::getInstance()->onQorANACustomEvent(name, params);
}

} // namespace ad
