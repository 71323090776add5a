#pragma once
// The in-house interstitials by position: one KorvathInterstitialAd each, entered by the
// mediation's in-house adapters. A position without a placement of its own uses position "0"'s.
// Whether a position has an ad to show is published for the Java side's query whenever a
// placement or its list changes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json11.hpp>

class KorvathInterstitialAd;
class KorvathRelaunch;

class KorvathAdController {
public:
    // Created on the first call with no positions, never freed.
    static KorvathAdController* getInstance();

    // Enters a placement under the position unless the position is taken (the earlier one
    // stays); with a device id known, the new placement asks for its list either way.
    void addAdInit(const std::string& position, const std::string& placementId);
    void init(const std::map<std::string, std::string>& positionToPlacement);
    // The device id the Java side delivered: stored (unless empty), then every placement asks
    // for its list.
    void firstRequestAdMap(const std::string& deviceId);
    void requestAdMap();

    // The position's placement, else position "0"'s, else none.
    KorvathInterstitialAd* getKorvathInterstitialAd(const std::string& position) const;
    json11::Json getValidAdResData(const std::string& position);
    bool isHasAd(const std::string& position);
    void showAdForPosition(const std::string& position);
    void clickAdForPosition(const std::string& position);
    void closeAdForPosition(const std::string& position);

    // The product ids of "KorvathAdPackageSet" installed now, in stored order.
    std::vector<json11::Json> getInstalledAdArray() const;

    // Publishes every position's isHasAd for the Java side.
    void publish();

private:
    friend class ::KorvathRelaunch;
    KorvathAdController() = default;
    ~KorvathAdController();
    static void forget();
    static KorvathAdController* _instance;

    std::map<std::string, std::unique_ptr<KorvathInterstitialAd>> _ads; // position -> placement
    std::vector<std::unique_ptr<KorvathInterstitialAd>> _extra;         // placements of taken positions
    bool _publishing = false;
};
