#pragma once
// One configurable conversion event of "ad_worth_event.json". Its type ("eventType1" to
// "eventType12") selects the condition: play time, interstitial or video counts, milestone
// marks, purchases, login days, return after hours, ad worth per country or the ad worth not yet
// reported. A sent event goes to up to five targets: a Google conversion event, a Google custom
// event, a Google in-app purchase value, a Facebook event (queued by the engine for the Java
// relay) and an analytics event.
//
// Once-only types keep their sent state in the settings store under their "eventName";
// repeating types move the shared time and worth records of the counters, so a backlog is worked
// off one step per check. A repeating event that could never move its record (no record number,
// or no positive step) would pass on every check for ever: it is inert, logged once.

#include <map>
#include <set>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"
#include "sdk/AdSource/AdMobRequestEvent.h"

namespace ad {

class AdWorthEventDataUtils;

enum EVENT_STATE {
    EVENT_STATE_UNKNOWN = -1, // not loaded yet
    EVENT_STATE_NOT_SENT = 0,
    EVENT_STATE_SENT = 2,
};

class AdWorthEvent : public engine::Ref {
public:
    using JsonMap = std::map<std::string, json11::Json>;

    // An autoreleased event of the type over the JSON object; null only when allocation fails.
    static AdWorthEvent* create(const JsonMap& json, const std::string& type);
    ~AdWorthEvent() override = default;

    // Whether the event is to be sent now. A passing check applies the condition's effects on the
    // records and the event's values.
    bool checkEventSend();
    // Sends the event: its effects first (send time, Facebook queue, all stored in one write and
    // flushed), then the reports.
    void sendMsgToPlatform();
    // The two halves of a send: the engine applies the effects in the same write as the check's.
    void prepareSend();
    void sendReports();

    void updateEventStatus(EVENT_STATE state);
    void _setEventNameAndEventValue();
    static S2SEVENT_TYPE _changeToS2SEventType(const std::string& name);

    bool isFirstDayPlayTimeOverLimitMins();
    bool isInterAdOrPurchaseOK();
    bool _checkEventType1();
    bool _checkEventType2();
    bool _checkEventType3();
    bool _checkEventType4();
    bool _checkEventType5();
    bool _checkEventType6();
    bool _checkEventType7();
    bool _checkEventType8();
    bool _checkEventType9();
    bool _checkEventType10();
    bool _checkEventType11();
    bool _checkEventType12();

    // A key of the event's object, or the missing-key value (-1, -1, false, empty). The flag
    // changes nothing.
    int _getIntParameter(const std::string& key, bool unused = false) const;
    float _getFloatParameter(const std::string& key, bool unused = false) const;
    bool _getBoolParameter(const std::string& key, bool unused = false) const;
    std::string _getStringParameter(const std::string& key, bool unused = false) const;
    bool _hasParameter(const std::string& key) const { return fields.count(key) != 0; }

    static int _getUserDefaultValue(const std::string& key, int defaultValue = 0);
    // An empty key stores nothing; otherwise sets and flushes.
    static void _setUserDefaultValue(const std::string& key, int value);

    // Offered senders (nothing calls them).
    static void sendStandardEventToFacebook(int number, float value);
    static void sendStandardEventToFirebase(int type);
    static void sendStandardEventToFirebase(int type, float value);
    static void sendCustomEventToFacebook(const std::string& name, const JsonMap& params);
    static void sendCustomEventToFirebase(const std::string& name, const JsonMap& params);
    static bool _checkIsCanSendCustomEvent(int number, const std::string& platform);

    // Why the event is inert (empty: it is not).
    const std::string& inertReason() const { return _inertReason; }

    std::string typeKey;
    bool isSendWithGameStart = false;
    std::string sendGoogle;
    int sendFacebook = -1;
    int sendFirebase = -1;
    std::string sendCostom;
    float sendGoogleValue = -1;
    float sendFirebaseValue = -1;
    float facebookValue = 0;
    int timeKey = -1;
    int worthKey = -1;
    JsonMap fields;
    std::string eventName;
    int state = EVENT_STATE_UNKNOWN;
    int lastSendTime = -1;
    int minContinuousSendingInterval = 0;
    AdWorthEventDataUtils* dataUtils = nullptr;

    static std::set<int> _checkTimeKeyIsExist;
    static std::set<int> _checkWorthKeyIsExist;
    static std::set<int> _FacebookEvents;
    static std::set<int> _FirebaseEvents;

private:
    AdWorthEvent() = default;
    void _init(const JsonMap& json, const std::string& type);
    void _checkKeyIsHaveRepeat();
    void _setEventsIndex();
    std::string _findInertReason() const;
    bool _isOnceOnly() const;
    // The play gate: the first-day test, or more play than "playTimeMins".
    bool _playGate();
    // Once-only bookkeeping around a condition.
    bool _once(bool passed);

    std::string _inertReason;
    bool _namelessLogged = false;
};

} // namespace ad
