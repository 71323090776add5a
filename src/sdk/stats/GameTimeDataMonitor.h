#pragma once
// The login-day and play-time monitor: creating it starts its 5-second timer. Until the
// counting is built, the timer does nothing and the calls are logged.

class KorvathRelaunch;

class GameTimeDataMonitor {
public:
    // Created on the first call, never freed.
    static GameTimeDataMonitor* getInstance();

    // Folds the play seconds since the last call into the day records.
    void onApplicationPauseOrLeverStart();
    static constexpr const char* kTimerKey = "GameDataTimeMonitor_ScheduleCountUserLoginAndPlayTime";

private:
    friend class ::KorvathRelaunch;
    GameTimeDataMonitor();
    // No instance, as in a new process (tests).
    static void forget();
    static GameTimeDataMonitor* _instance;
};
