#pragma once
// The user's ad shows and worth grouped the way the ad configuration groups its ad keys: by
// show type, by network and, for interstitials, by worth level (an ad key's rank among the
// interstitial keys by configured priority). The statistics map (ad key to its description) is
// built from the configuration; the counts are read live from the worth totals.

#include <map>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"
#include "sdk/ads/AdIdInfo.h"
#include "sdk/ads/AdType.h"
#include "sdk/worth/AdWorthLevel.h"

class KorvathRelaunch;

namespace ad {

class AdWorthStatistic : public engine::Ref {
public:
    using InfoMap = std::map<std::string, AdIdInfo>;

    // The in-house cross-promotion interstitial, which belongs to no worth level.
    static constexpr int kKorvathAdType = 206;

    // Created on the first call, never freed.
    static AdWorthStatistic* getInstance();
    ~AdWorthStatistic() override = default;

    void init() { _statisticMap.clear(); }
    // Adds the ad keys of the configuration's "ad" object that are new; known keys keep their
    // first description.
    void initWithAdJson(const std::map<std::string, json11::Json>& adJson);

    int adShow_All() const;
    float adWorth_All() const;
    int adShow(AdShowType showType) const;
    float adWorth(AdShowType showType) const;
    int adShowExceptKorvath(AdShowType showType) const;
    int adShow(const std::string& network) const;
    float adWorth(const std::string& network) const;
    int adShow(AdShowType showType, const std::string& network) const;
    float adWorth(AdShowType showType, const std::string& network) const;
    // The shows and worth of the highest-priority key of the selection.
    int adShow_Max(AdShowType showType, const std::string& network) const;
    float adWorth_Max(AdShowType showType, const std::string& network) const;
    int adInterstitialShowNum(AdWorthLevel level) const;

    // The key's ad type, 999 when not configured.
    int getAdTypeByAdKey(const std::string& adKey) const;
    // The key's show type: 1 among the interstitials, else 0 among the banners, else 2 among the
    // videos, else 999; exceptKorvath leaves the in-house interstitials out.
    int adInterstitialAdWorthType(const std::string& adKey, bool exceptKorvath) const;
    // 1 or 2 when the key is an interstitial of that worth level, else 0.
    int adInterstitialAdWorthLevel(const std::string& adKey) const;
    // Per key, in key order: code + 10000 -> shows, code + 20000 -> worth x 1000 (code: priority,
    // the network's and the show type's hundreds; equal codes: the later key wins).
    std::map<int, int> statisticMap() const;

    const InfoMap& getStatisticMap() const { return _statisticMap; }

    static InfoMap _filte(const InfoMap& map, AdShowType showType);
    static InfoMap _filteExceptKorvath(const InfoMap& map, AdShowType showType);
    static InfoMap _filte(const InfoMap& map, const std::string& network);
    static InfoMap _filte(const InfoMap& map, AdShowType showType, AdWorthLevel level);
    static int _sumAdShowFromMap(const InfoMap& map);
    static float _sumAdWorthFromMap(const InfoMap& map);
    static std::string _maxPrioritySdkId(const InfoMap& map);

private:
    friend class ::KorvathRelaunch;
    AdWorthStatistic() = default;
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthStatistic* _instance;

    InfoMap _statisticMap;
};

} // namespace ad
