#pragma once
// The conversion-event reporter of one ad network. Until it is built, it keeps the session
// events it is handed and logs its calls; the ad-revenue scan runs its 3-second timer with
// nothing in it.

#include <string>
#include <vector>

#include "sdk/AdSource/SessionEvent_st.h"

class KorvathRelaunch;

class UnityEventManager {
public:
    static constexpr const char* kCampaignIdKey = "UnityEventsSaveKey_CampaignId";
    static constexpr const char* kGamerRidKey = "UnityEventsSaveKey_GameRid";
    static constexpr const char* kGameIdKey = "UnityEventsSaveKey_GameId";
    static constexpr const char* kRevenueTimerKey = "UnityEventManager_ScheduleCountTimeForAdRevenueEvent";

    // Created on the first call, never freed.
    static UnityEventManager* GetUnityEventManager();

    // A new pending session event at that session time (decimal seconds).
    void setNewEventRecordSession(const std::string& sessionTime);
    // Sends one session event; the second argument is unused.
    void SendSessionEvent(const SessionEvent_st* event, void* unused);
    // The reporter's log hook: keeps the texts.
    void UnityS2SSendLog(const std::string& text);
    // (Re)starts the 3-second ad-revenue scan.
    void scanUnityEventRevenue();
    // Sends the pending session events.
    void scanUnityEventLogSend();
    // A displayed ad's eCPM, counted toward the next ad-revenue event.
    void UnityPurchaseEventCountEcpm(float) {}
    // Keeps the install's campaign, gamer and game ids from the attribution reply.
    void SaveActData(const std::string& campaignId, const std::string& gamerRid, const std::string& gameId);
    // Sends the session event of the attribution reply: logged.
    void SendSessionEventByAuto();

    const std::vector<SessionEvent_st>& getSentSessions() const { return _sent; }
    int getLogHookCalls() const { return _logHookCalls; }
    const std::vector<std::string>& getLogHookTexts() const { return _logHookTexts; }
    int getAutoSessionCalls() const { return _autoSessionCalls; }

private:
    friend class ::KorvathRelaunch;
    UnityEventManager();
    static void forget();
    static UnityEventManager* _instance;

    std::vector<SessionEvent_st> _sent;
    int _logHookCalls = 0;
    std::vector<std::string> _logHookTexts;
    int _autoSessionCalls = 0;
};
