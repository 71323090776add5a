#pragma once
// The game-facing ad facade: it owns the rewarded-video, interstitial and banner controllers,
// starts them once from the "ad" configuration, keeps the process-wide flags of what ad is on
// screen and, after a return from the background that followed the user's own trip, offers the
// on-resume page's interstitial 0.3 s later.

#include <string>

#include "engine/Ref.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/AdUtilsVideo.h"

class KorvathRelaunch;

namespace ad {

class AdUtils : public engine::Ref {
public:
    static constexpr const char* kResumeTimer = "ad_game_onResume";
    static constexpr float kResumeShowDelaySeconds = 0.3f;

    // Created on the first call with its controllers, each empty until init; never freed.
    static AdUtils* shared();

    // Starts advertising from the configuration: the networks' app ids, the global show gap,
    // then the banner, interstitial and video sections (each arms its first preload), then the
    // revenue statistics. Nothing when app.txt switches the ad SDK off; a missing part is
    // logged and left empty.
    void init();
    void onPause();
    void onResume();
    AdUtilsBanner* getBanner() const { return AdUtilsBanner::getInstance(); }

    // The interstitial page offered when the application returns to the foreground.
    void setOnResumePage(const std::string& page);
    const std::string& getOnResumePage() const { return _onResumePage; }

    // Whether an interstitial, or a rewarded video, is on screen. The controllers set them when
    // an ad starts and clear them when it ends; a return from the background and every level
    // start clear them too.
    void setAdShowing(bool showing) { _adShowing = showing; }
    bool getAdShowing() const { return _adShowing; }
    void setAdShowingVideo(bool showing) { _adShowingVideo = showing; }
    bool getAdShowingVideo() const { return _adShowingVideo; }

    void setKorvathAdActivate(bool on) { _korvathAdActivate = on; }
    bool isKorvathAdActivate() const { return _korvathAdActivate; }
    void setInterstitialAdActivate(bool on) { interstitialAdActivate = on; }
    bool isInterstitialAdActivate() const { return interstitialAdActivate; }
    void setAppOpenAdsShowed(bool showed) { _appOpenAdsShowed = showed; }
    bool isAppOpenAdsShowed() const { return _appOpenAdsShowed; }
    void setAppOpenAdsShowing(bool showing) { _appOpenAdsShowing = showing; }
    bool isAppOpenAdsShowing() const { return _appOpenAdsShowing; }

    // The default minimum gap between interstitials, in seconds ("global"."showGap").
    int showGap = 5;
    // While false, interstitial pages are built without the in-house pool "korvath".
    bool interstitialAdActivate = true;

    AdUtilsVideo* video = nullptr;               // one reference, held for the process
    AdUtilsInterstitial* interstitial = nullptr; // likewise

private:
    friend class ::KorvathRelaunch;
    AdUtils();
    ~AdUtils() override;
    // No instance, as in a new process (tests): the controllers and what they built go.
    static void forget();
    static AdUtils* _instance;

    std::string _onResumePage = "Before";
    bool _adShowing = false;
    bool _adShowingVideo = false;
    bool _appOpenAdsShowed = false;
    bool _appOpenAdsShowing = false;
    bool _korvathAdActivate = true;
};

} // namespace ad
