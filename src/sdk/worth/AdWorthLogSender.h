#pragma once
// The ad log's records. Until they are built, the pause and resume calls are logged and the
// records of loads, shows, clicks and level starts are dropped.

#include <string>

class KorvathRelaunch;

namespace ad {

class AdWorthLogSender {
public:
    // Created on the first call, never freed.
    static AdWorthLogSender* getInstance();

    void onAppPause();
    void onAppResume();
    void onAdLoadSuccessed(const std::string&) {}
    void onAdLoadFailed(const std::string&, bool, const std::string&) {}
    void onAdShow(const std::string&) {}
    void onAdClicked(const std::string&) {}
    void onAdShouldShow_Interstitial() {}
    void onAdShouldShow_Banner() {}
    void onLevelStart(int) {}
    void onAdSourceGot(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&, float, const std::string&) {}

private:
    friend class ::KorvathRelaunch;
    AdWorthLogSender();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthLogSender* _instance;
};

} // namespace ad
