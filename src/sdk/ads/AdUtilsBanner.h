#pragma once
// The banner part of the ad facade. Until it is built, it keeps and logs its switch.

class KorvathRelaunch;

namespace ad {

class AdUtilsBanner {
public:
    // Created on the first call, never freed.
    static AdUtilsBanner* getInstance();

    // The 120-second refresh of Facebook banners.
    void setFacebookRefreshWith120Second(bool on);
    bool isFacebookRefreshWith120Second() const { return _facebookRefreshWith120Second; }

private:
    friend class ::KorvathRelaunch;
    AdUtilsBanner();
    // No instance, as in a new process (tests).
    static void forget();
    static AdUtilsBanner* _instance;
    bool _facebookRefreshWith120Second = false;
};

} // namespace ad
