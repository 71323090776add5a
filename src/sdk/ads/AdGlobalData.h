#pragma once
// The ad layer's process-wide times: when the last interstitial closed (milliseconds of the
// wall clock, 0 until the first one of the process has closed; not saved) and when the ad
// facade started (whole seconds).

#include <cstdint>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdGlobalData : public engine::Ref {
public:
    // Created on the first call, never freed.
    static AdGlobalData* getInstance();

    // An interstitial closed now: the gap checks run from here.
    void updateLastInstersitialAdShowTime();
    void onGameLaunch();

    int64_t getLastInterstitialTime() const { return _lastInterstitialTime; }
    void setLastInterstitialTime(int64_t milliseconds) { _lastInterstitialTime = milliseconds; }
    int getLaunchTime() const { return _launchTime; }

private:
    friend class ::KorvathRelaunch;
    AdGlobalData() = default;
    // No instance, as in a new process (tests).
    static void forget();
    static AdGlobalData* _instance;

    int64_t _lastInterstitialTime = 0;
    int _launchTime = 0;
};

} // namespace ad
