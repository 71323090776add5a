#pragma once
// The ad time counters (in-game time, level start, Facebook show time). Until they are built,
// only their calls are logged.

class KorvathRelaunch;

namespace ad {

class AdTimeCountUtils {
public:
    // Created on the first call, never freed.
    static AdTimeCountUtils* getInstance();

    // Adds the in-game seconds since the last resume to the saved total.
    void onAppPause();
    // Restarts the in-game count.
    void onAppResume();
    // A level starts and ends (the level time is not counted yet).
    void setLevelStartTime() {}
    void countLevelStartTime() {}

private:
    friend class ::KorvathRelaunch;
    AdTimeCountUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdTimeCountUtils* _instance;
};

} // namespace ad
