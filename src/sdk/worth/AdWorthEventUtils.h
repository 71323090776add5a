#pragma once
// The worth-event engine: when the install's first version is at least the start version of
// "app.txt", creating it starts its 3-second timer. Until the events are built, the timer does
// nothing and the calls are logged.

class KorvathRelaunch;

namespace ad {

class AdWorthEventUtils {
public:
    // Created on the first call, never freed.
    static AdWorthEventUtils* getInstance();

    // Sends the total-worth event when its conditions hold.
    void sendTotalWorthForEventByGame();
    static constexpr const char* kTimerKey = "AdWorthDataUtils_ScheduleCountTimeInGameForEvent";

private:
    friend class ::KorvathRelaunch;
    AdWorthEventUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthEventUtils* _instance;
};

} // namespace ad
