#pragma once
// The banner part of the ad facade. Until it is built, it keeps and logs its switch and its two
// visibility switches (the game's and the SDK's own); with no banner page nothing is shown.

#include <map>
#include <string>

#include <json11.hpp>

class KorvathRelaunch;

namespace ad {

class AdUtilsBanner {
public:
    // Created on the first call, never freed.
    static AdUtilsBanner* getInstance();

    // The "banners" section of the ad configuration. Until the banner controller is built, it
    // reads nothing of it.
    void init(const std::map<std::string, json11::Json>& section);

    // The 120-second refresh of Facebook banners.
    void setFacebookRefreshWith120Second(bool on);
    bool isFacebookRefreshWith120Second() const { return _facebookRefreshWith120Second; }

    // The banner auction has ended: a banner may be shown. Until the banner controller is
    // built, only logged.
    void onBannerAdReadyToShow();
    // A level starts: a banner meant only for levels shows when one is ready (none is yet).
    void onLevelStartCheckIsShowOnlyInLevelReady() {}

    // The SDK's own switch back on (a full-screen ad closed).
    void _setShow();
    void _setHide();
    // A banner is visible only while both switches are on.
    bool isOuterVisible() const { return _outerVisible; }
    bool isInnerVisible() const { return _innerVisible; }

private:
    friend class ::KorvathRelaunch;
    AdUtilsBanner();
    // No instance, as in a new process (tests).
    static void forget();
    static AdUtilsBanner* _instance;
    bool _facebookRefreshWith120Second = false;
    bool _outerVisible = true;
    bool _innerVisible = true;
};

} // namespace ad
