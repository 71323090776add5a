#pragma once
// The user's ad worth and ad shows since install: one running total and one entry per ad key
// of each, kept in the engine's settings store. Every displayed ad adds its key's eCPM, unscaled,
// and one show.

#include <map>
#include <string>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdWorthDataUtils : public engine::Ref {
public:
    // Settings keys: worth per ad key (JSON object), total worth (float), shows per ad key (JSON
    // object), total shows (integer). The totals are kept on their own, never summed from the maps.
    static constexpr const char* kWorthMapKey = "adwdu_213_adType";
    static constexpr const char* kWorthTotalKey = "adwdu_213_total";
    static constexpr const char* kShowMapKey = "adwdu_213_adType_adShow";
    static constexpr const char* kShowTotalKey = "adwdu_213_total_adShow";

    // Created on the first call (which loads the stored values), never freed.
    static AdWorthDataUtils* getInstance();
    ~AdWorthDataUtils() override = default;

    // One shown ad of the key, worth the value. Everything it changes on the disk, the worth
    // counters' and the Unity count's values included, is written in one write of the store.
    void addUserTotalAdWorthForAdType(const std::string& adKey, float worth);

    float getUserTotalAdWorth() const { return _totalWorth; }
    int getUserTotalAdShow() const { return _totalShows; }
    // A key without an entry gets one of 0, saved with the next save of its map.
    float getUserTotalAdWorthForAdKey(const std::string& adKey);
    int getUserTotalAdShowForKey(const std::string& adKey);

private:
    friend class ::KorvathRelaunch;
    AdWorthDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthDataUtils* _instance;

    void _readLocalData();

    float _totalWorth = 0;
    std::map<std::string, float> _worth;
    int _totalShows = 0;
    std::map<std::string, int> _shows;
};

} // namespace ad
