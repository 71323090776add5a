#pragma once
// The user's ad shows and worth per network, show type and ad key, built from the "ad"
// configuration. Until it is built, the configuration is only noted, every count and worth is 0,
// the statistics map is empty and no ad key has a show type (999).

#include <map>
#include <string>

#include <json11.hpp>

#include "sdk/ads/AdType.h"

class KorvathRelaunch;

namespace ad {

class AdWorthStatistic {
public:
    // Created on the first call, never freed.
    static AdWorthStatistic* getInstance();

    void initWithAdJson(const std::map<std::string, json11::Json>& adJson);

    int adShow(const std::string&) const { return 0; }
    float adWorth(const std::string&) const { return 0; }
    int adShow(AdShowType) const { return 0; }
    float adWorth(AdShowType) const { return 0; }
    int adShow(AdShowType, const std::string&) const { return 0; }
    float adWorth(AdShowType, const std::string&) const { return 0; }
    int adShow_Max(AdShowType, const std::string&) const { return 0; }
    int adShow_All() const { return 0; }
    float adWorth_All() const { return 0; }
    std::map<int, int> statisticMap() const { return {}; }
    // The show type of a configured ad key (999 when it is not configured).
    int adInterstitialAdWorthType(const std::string&, bool) const { return AdShowType_Unknown; }

private:
    friend class ::KorvathRelaunch;
    AdWorthStatistic() = default;
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthStatistic* _instance;
};

} // namespace ad
