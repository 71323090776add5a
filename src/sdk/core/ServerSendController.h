#pragma once
// Throttles the periodic reports to the operator's servers by the days since the first
// launch: always in the first three days, then at most every 5 minutes, from the seventh day
// on at most every 10 minutes. Going to the background clears the throttle, unless an ad sent
// the app there. Kept in memory only: every launch starts unthrottled.

#include <functional>
#include <map>

class KorvathRelaunch;

class ServerSendController {
public:
    enum SERVER_TYPE {
        SERVER_TYPE_RETAINED = 0, // the retention report
        SERVER_TYPE_GTUSER = 1,   // the per-user statistics record
    };

    // Created on the first call, never freed.
    static ServerSendController* getInstance();

    // Whether a report of the type may go out now.
    bool isSendCheckOk(int type);
    // The rule: last send (0: none), first-launch second (unused), first-launch UTC day, now.
    static bool isSendCheckOk(long lastSend, long firstLaunchSec, long firstLaunchDay, long now);
    // Records now as the type's last send.
    void onSendSuccess(int type);
    // Both types unthrottled, unless an interstitial is showing.
    void resetAllOnPause();
    // Whether an interstitial is showing: the ads sit above this folder, so the SDK's start-up
    // hands the question in; without it none is showing.
    using AdShowingQuery = std::function<bool()>;
    static void setAdShowingQuery(AdShowingQuery query);

    long getLastSend(int type) const;

private:
    friend class KorvathRelaunch;
    ServerSendController();
    // No instance, as in a new process (tests).
    static void forget();
    static AdShowingQuery& adShowingQuery();
    static ServerSendController* _instance;

    std::map<int, long> _lastSend;
    long _firstLaunchSec = 0;
    long _firstLaunchDay = 0;
};
