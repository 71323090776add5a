#pragma once
// What the in-house ads ask of the ad facade, in one place: whether in-house ads may show, the
// resume condition's mark that an in-house interstitial is open, the banner's hide and show
// around it, and the facade's showing flag.

class KorvathAdFacade {
public:
    static bool isKorvathAdActivate();
    static void setNativeAdShowing(bool showing);
    static void hideBanner();
    static void showBanner();
    static void clearAdShowing();
};
