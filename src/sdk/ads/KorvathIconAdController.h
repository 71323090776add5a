#pragma once
// The in-house icon ads: one placement, and the ad whose icon was handed out last.

#include <memory>
#include <string>

#include <json11.hpp>

#include "sdk/ads/IconCcbiPathData.h"

class KorvathAd;
class KorvathRelaunch;

class KorvathIconAdController {
public:
    // Created on the first call without a placement, never freed.
    static KorvathIconAdController* getInstance();

    // Makes the placement; it asks for its list at once when the device id is known.
    void init(const std::string& placementId);
    // The device id the Java side delivered: stored, and the placement asks for its list
    // (nothing without a placement or for an empty id).
    void firstRequestAd(const std::string& deviceId);

    // The icon of the next ad that has one, from the one after the current on, wrapping.
    IconCcbiPathData getNextIconPath();
    json11::Json getAdResData();
    void showAd();
    void clickAd();
    void closeAd() {}
    KorvathAd* getKorvathAd() const { return _ad.get(); }
    int getCurShowAdIndex() const { return _curShowAdIndex; }

private:
    friend class ::KorvathRelaunch;
    KorvathIconAdController();
    ~KorvathIconAdController();
    static void forget();
    static KorvathIconAdController* _instance;

    int _curShowAdIndex = -1;
    std::unique_ptr<KorvathAd> _ad;
};
