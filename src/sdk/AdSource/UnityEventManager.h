#pragma once
// Conversion events for installs that the install attribution ascribes to Unity Ads: a session
// event for each app start (and after a fresh attribution), and an ad-revenue event carrying the
// worth of the ads seen, rolled up at most every 300 seconds. Both are GET requests to the
// events endpoint of the "unityEvents" gateway service.
//
// For installs of the channel "unityads" every event is stored in a pending log (and flushed)
// before its request leaves, and deleted (and flushed) only when the reply is a success with
// status 200, so an event survives failures, restarts and kills and goes again with its own time
// stamp. At most one ad-revenue request is in flight, oldest first. The in-flight lists live in
// memory only: a request whose reply never came is sent again by the next launch.

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/AdSource/PurchaseEvent_st.h"
#include "sdk/AdSource/SessionEvent_st.h"
#include "sdk/Tool/KorvathStringHelper.h"

class KorvathRelaunch;

// A float in the stream's general notation, six significant digits ("%g").
template <> std::string to_string_unityonly<float>(const float& value);
// The same with that many significant digits.
template <typename T> std::string to_string_with_precision(const T& value, int precision);
template <> std::string to_string_with_precision<float>(const float& value, int precision);

class UnityEventManager {
public:
    static constexpr const char* kCampaignIdKey = "UnityEventsSaveKey_CampaignId";
    static constexpr const char* kGamerRidKey = "UnityEventsSaveKey_GameRid";
    static constexpr const char* kGameIdKey = "UnityEventsSaveKey_GameId";
    static constexpr const char* kEcpmCountKey = "UnityEventsSaveKey_AdRevenueEcmpCount";
    static constexpr const char* kOldTimeKey = "UnityEventsSaveKey_AdRevenueOldTime";
    static constexpr const char* kSessionLogKey = "UnityEventsSaveKey_SessionTsLog";
    static constexpr const char* kAdRevenueLogKey = "UnityEventsSaveKey_AdRevenueTsLog";
    static constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";
    static constexpr const char* kRevenueTimerKey = "UnityEventManager_ScheduleCountTimeForAdRevenueEvent";
    // The events endpoint: the gateway service's address, then the path.
    static constexpr const char* kEventsService = "unityEvents";
    static constexpr const char* kEventsPath = "/v1/events?";
    // The only install channel whose events are kept until accepted.
    static constexpr const char* kUnityChannel = "unityads";
    static constexpr int kRollUpSeconds = 300;
    // Hook texts kept for a look (the latest ones).
    static constexpr size_t kKeptHookTexts = 100;

    // Created on the first call, never freed.
    static UnityEventManager* GetUnityEventManager();

    // Keeps the install's campaign, gamer and game ids from the attribution reply.
    void SaveActData(const std::string& campaignId, const std::string& gamerRid, const std::string& gameId);
    // A displayed ad's eCPM, counted toward the next ad-revenue event.
    void UnityPurchaseEventCountEcpm(float ecpm);
    // (Re)starts the 3-second ad-revenue check.
    void scanUnityEventRevenue();

    void setNewEventRecordSession(const std::string& ts);
    void readUnityEventRecordSession();
    void saveUnityEventRecordSession();
    void setNewEventRecordAdRevenue(long ts, float revenue);
    void readUnityEventRecordAdRevenue();
    void saveUnityEventRecordAdRevenue();

    std::string FormatSessionUrl(const SessionEvent_st* event) const;
    std::string FormatAdRevenueUrl(const PurchaseEvent_st* event) const;
    // Send one event; the context is carried to the reply and not used.
    void SendSessionEvent(const SessionEvent_st* event, void* context);
    void SendAdRevenueEvent(const PurchaseEvent_st* event, void* context);
    // Creates, records and sends a session event for now.
    void SendSessionEventByAuto();
    // Sends the pending session events that are not in flight.
    void scanUnityEventLogSend();

    void deleteRecordAboutSession(const std::string& ts);
    void deleteSessionSendingRecord(const std::string& ts);
    void deleteRecordAboutAdRevenue(long ts);
    void deleteAdRevenueSendingRecord(long ts);

    // The conversion log hook: each result text; forwarded to the SDK's log and kept for a look.
    void UnityS2SSendLog(const std::string& text);

    const std::deque<std::string>& getLogHookTexts() const { return _hookTexts; }
    const std::vector<std::string>& getSessionRecords() const { return sessionRecords; }
    const std::map<long, float>& getAdRevenueRecords() const { return adRevenueRecords; }
    const std::vector<std::string>& getSessionSending() const { return sessionSending; }
    const std::vector<long>& getAdRevenueSending() const { return adRevenueSending; }
    float getEcpmCount() const { return ecpmCount; }

private:
    friend class ::KorvathRelaunch;
    UnityEventManager();
    static void forget();
    static UnityEventManager* _instance;

    void _revenueTick();
    void onSessionEventResponse(bool succeeded, long status, const std::string& body, long ts, int sent);
    void onAdRevenueEventResponse(bool succeeded, long status, const std::string& body, long ts, float value,
                                  int sent);
    bool _isUnityChannel() const;
    bool _idsKnown() const;
    // The common query parts of both events, up to and including "store_id=...&".
    std::string _urlHead(const std::string& ifa, int trackingEnabled, const std::string& platform,
                         const std::string& storeId) const;
    std::string _urlTail(long ts, long installTs, int wasConversionAttributed) const;
    // A session event of this install at that time stamp, the install time read now.
    static SessionEvent_st _sessionEvent(const std::string& id, long ts);
    static int _now();
    static std::string _uuid();

    int adRevenueOldTime = 0;
    float ecpmCount = 0;
    std::string baseUrl;
    std::string campaignId;
    std::string gamerRid;
    std::string gameId;
    std::map<long, float> adRevenueRecords;
    std::vector<std::string> sessionRecords;
    std::vector<long> adRevenueSending;
    std::vector<std::string> sessionSending;
    std::deque<std::string> _hookTexts;
};
