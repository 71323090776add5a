#pragma once
// The in-house list ads: one placement, whose icons the interstitial's list shows.

#include <memory>
#include <string>

class KorvathAd;
class KorvathRelaunch;

class KorvathTableViewAdController {
public:
    // Created on the first call without a placement, never freed.
    static KorvathTableViewAdController* getInstance();

    // Makes the placement; it asks for its list at once when the device id is known.
    void init(const std::string& placementId);
    // The device id the Java side delivered: stored, and the placement asks for its list
    // (nothing without a placement or for an empty id).
    void firstRequestAd(const std::string& deviceId);
    KorvathAd* getKorvath() const { return _ad.get(); }

private:
    friend class ::KorvathRelaunch;
    KorvathTableViewAdController();
    ~KorvathTableViewAdController();
    static void forget();
    static KorvathTableViewAdController* _instance;

    std::unique_ptr<KorvathAd> _ad;
};
