/*
 * Answers questions about the user's ad shows and worth by filtering a map of configured ad keys
 * and adding up the per-key totals held by AdWorthDataUtils. initWithAdJson fills the map, so
 * until it has run a grouped query sums an empty selection and gives 0. The filters are static,
 * take a map and return a new one, which lets them be chained, for example by show type and then
 * by network. No selection is cached: a query filters the map again.
 */
#include "sdk/worth/AdWorthStatistic.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/SaturatingInt.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdUtilsReader.h"
#include "sdk/worth/AdWorthDataUtils.h"

namespace ad {

namespace {

// Positions (0 the highest priority) of one worth level; first > last: none.
struct Positions {
    // Both ends are inclusive: {2, 3} covers two keys, the third and fourth by priority.
    int first;
    int last;
};

constexpr Positions kNone{1, 0};

// Per number of candidates (rows beyond the last use the last), the positions of levels 0, 1, 2.
constexpr Positions kLevelTable[][3] = {
    {kNone, kNone, kNone},       // 0
    {kNone, {0, 0}, kNone},      // 1
    {{1, 1}, {0, 0}, kNone},     // 2
    {{2, 2}, {1, 1}, {0, 0}},    // 3
    {{2, 3}, {1, 1}, {0, 0}},    // 4
    {{4, 4}, {2, 3}, {0, 1}},    // 5
    {{4, 5}, {2, 3}, {0, 1}},    // 6
    {{4, 6}, {2, 3}, {0, 1}},    // 7
    {{5, 7}, {3, 4}, {0, 2}},    // 8
    {{5, 8}, {2, 4}, {0, 1}},    // 9
    {{6, 9}, {2, 5}, {0, 1}},    // 10
    {{7, 10}, {3, 6}, {0, 2}},   // 11
    {{8, 11}, {4, 7}, {0, 3}},   // 12
    {{8, 12}, {4, 7}, {0, 3}},   // 13
    {{9, 13}, {5, 8}, {0, 4}},   // 14
    {{10, 14}, {5, 9}, {0, 4}},  // 15
    {{10, 15}, {5, 9}, {0, 4}},  // 16
    {{11, 16}, {5, 10}, {0, 4}}, // 17
    {{12, 17}, {6, 11}, {0, 5}}, // 18
    {{12, 18}, {6, 11}, {0, 5}}, // 19
    {{13, 19}, {6, 12}, {0, 5}}, // 20 or more
};
// The last row, index 20, also serves longer lists: with 25 candidates, positions 20 to 24 lie in
// no level's range.
constexpr size_t kLevelRows = sizeof(kLevelTable) / sizeof(kLevelTable[0]);

// The statistics codes' hundreds and thousands.
struct NetworkCode {
    const char* network;
    int code;
};
// "korvath" shares Facebook's 2000: the operator's server reads the codes as they are.
constexpr NetworkCode kNetworkCodes[] = {{"admob", 1000}, {"facebook", 2000}, {"korvath", 2000}};
constexpr int kShowTypeCodes[] = {100, 200, 300}; // banner, interstitial, video

// The match is exact and case-sensitive. A network outside the table adds 0, so its keys' codes
// carry just the priority and the show type's hundreds.
int networkCode(const std::string& network) {
    for (const NetworkCode& entry : kNetworkCodes)
        if (network == entry.network) return entry.code;
    return 0;
}

// The show type is the index into the table, so the bounds must match its three entries; any other
// value adds 0.
int showTypeCode(int showType) {
    return showType >= 0 && showType < 3 ? kShowTypeCodes[showType] : 0;
}

// Copies the entries that pass into a new map, so the result stays in key order and the source is
// untouched.
template <typename Keep> AdWorthStatistic::InfoMap select(const AdWorthStatistic::InfoMap& map, Keep keep) {
    AdWorthStatistic::InfoMap chosen;
    for (const auto& entry : map)
        if (keep(entry.second)) chosen.insert(entry);
    return chosen;
}

} // namespace

AdWorthStatistic* AdWorthStatistic::_instance = nullptr;

AdWorthStatistic* AdWorthStatistic::getInstance() {
    // After a failed allocation the pointer is still null, so the caller gets null and the next
    // call tries again.
    if (!_instance) {
        _instance = new (std::nothrow) AdWorthStatistic(); // lives as long as the process
        if (_instance) _instance->init();
    }
    return _instance;
}

void AdWorthStatistic::forget() {
    delete _instance;
    _instance = nullptr;
}

AdWorthStatistic::InfoMap AdWorthStatistic::_filte(const InfoMap& map, AdShowType showType) {
    return select(map, [&](const AdIdInfo& info) { return info.showType == showType; });
}

// The worth levels are ranked over this selection, so an in-house key neither takes a position nor
// shifts the others.
AdWorthStatistic::InfoMap AdWorthStatistic::_filteExceptKorvath(const InfoMap& map, AdShowType showType) {
    return select(map, [&](const AdIdInfo& info) {
        return info.showType == showType && info.adType != kKorvathAdType;
    });
}

AdWorthStatistic::InfoMap AdWorthStatistic::_filte(const InfoMap& map, const std::string& network) {
    return select(map, [&](const AdIdInfo& info) { return info.platform == network; });
}

AdWorthStatistic::InfoMap AdWorthStatistic::_filte(const InfoMap& map, AdShowType showType,
                                                   AdWorthLevel level) {
    // The level indexes a row of kLevelTable below, so a value outside 0 to 2 must leave here.
    if (level < AdWorthLevel_0 || level > AdWorthLevel_2) return {};
    const InfoMap candidates = _filteExceptKorvath(map, showType);
    // Pointers avoid copying the descriptions while sorting. They stay valid because candidates is
    // const and lives to the end of the method.
    std::vector<const InfoMap::value_type*> ranked;
    for (const auto& entry : candidates)
        ranked.push_back(&entry);
    // Equal priorities keep their key order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto* a, const auto* b) { return a->second.value > b->second.value; });
    // With six candidates row 6 applies: level 2 takes positions 0 and 1, level 1 takes 2 and 3,
    // level 0 takes 4 and 5. Level 2 thus holds the highest priorities.
    const Positions range = kLevelTable[std::min(ranked.size(), kLevelRows - 1)][level];
    InfoMap chosen;
    for (int at = range.first; at <= range.last && at < static_cast<int>(ranked.size()); ++at)
        chosen.insert(*ranked[static_cast<size_t>(at)]);
    return chosen;
}

int AdWorthStatistic::_sumAdShowFromMap(const InfoMap& map) {
    AdWorthDataUtils* data = AdWorthDataUtils::getInstance();
    int sum = 0;
    for (const auto& entry : map)
        sum += data->getUserTotalAdShowForKey(entry.first);
    return sum;
}

float AdWorthStatistic::_sumAdWorthFromMap(const InfoMap& map) {
    AdWorthDataUtils* data = AdWorthDataUtils::getInstance();
    float sum = 0;
    for (const auto& entry : map)
        sum += data->getUserTotalAdWorthForAdKey(entry.first);
    return sum;
}

// The strict comparison keeps the first key in key order when priorities tie. An empty map gives
// an empty string.
std::string AdWorthStatistic::_maxPrioritySdkId(const InfoMap& map) {
    const AdIdInfo* best = nullptr;
    for (const auto& entry : map)
        if (!best || entry.second.value > best->value) best = &entry.second;
    return best ? best->adKey : std::string();
}

void AdWorthStatistic::initWithAdJson(const std::map<std::string, json11::Json>& adJson) {
    KorvathTool::AdLog("AdWorthStatistic::initWithAdJson: %zu sections", adJson.size());
    // When no reader is created, the map stays as it was.
    if (AdUtilsReader* reader = AdUtilsReader::create(adJson)) reader->readMapAdIdAdIdInfo(_statisticMap);
}

int AdWorthStatistic::adShow_All() const {
    return AdWorthDataUtils::getInstance()->getUserTotalAdShow();
}

float AdWorthStatistic::adWorth_All() const {
    return AdWorthDataUtils::getInstance()->getUserTotalAdWorth();
}

int AdWorthStatistic::adShow(AdShowType showType) const {
    return _sumAdShowFromMap(_filte(_statisticMap, showType));
}

float AdWorthStatistic::adWorth(AdShowType showType) const {
    return _sumAdWorthFromMap(_filte(_statisticMap, showType));
}

int AdWorthStatistic::adShowExceptKorvath(AdShowType showType) const {
    return _sumAdShowFromMap(_filteExceptKorvath(_statisticMap, showType));
}

int AdWorthStatistic::adShow(const std::string& network) const {
    return _sumAdShowFromMap(_filte(_statisticMap, network));
}

float AdWorthStatistic::adWorth(const std::string& network) const {
    return _sumAdWorthFromMap(_filte(_statisticMap, network));
}

int AdWorthStatistic::adShow(AdShowType showType, const std::string& network) const {
    return _sumAdShowFromMap(_filte(_filte(_statisticMap, showType), network));
}

float AdWorthStatistic::adWorth(AdShowType showType, const std::string& network) const {
    return _sumAdWorthFromMap(_filte(_filte(_statisticMap, showType), network));
}

int AdWorthStatistic::adShow_Max(AdShowType showType, const std::string& network) const {
    // An empty selection yields an empty key, and the totals are then asked for that key.
    const std::string key = _maxPrioritySdkId(_filte(_filte(_statisticMap, showType), network));
    return AdWorthDataUtils::getInstance()->getUserTotalAdShowForKey(key);
}

float AdWorthStatistic::adWorth_Max(AdShowType showType, const std::string& network) const {
    const std::string key = _maxPrioritySdkId(_filte(_filte(_statisticMap, showType), network));
    return AdWorthDataUtils::getInstance()->getUserTotalAdWorthForAdKey(key);
}

int AdWorthStatistic::adInterstitialShowNum(AdWorthLevel level) const {
    return _sumAdShowFromMap(_filte(_statisticMap, AdShowType_Interstitial, level));
}

int AdWorthStatistic::getAdTypeByAdKey(const std::string& adKey) const {
    const auto found = _statisticMap.find(adKey);
    return found == _statisticMap.end() ? AdType_Unknown : found->second.adType;
}

int AdWorthStatistic::adInterstitialAdWorthType(const std::string& adKey, bool exceptKorvath) const {
    // A key has one entry and so one show type: at most one pass can match, and the order of the
    // passes does not change the result. With exceptKorvath, a key of ad type 206 matches none of
    // them.
    for (const AdShowType showType : {AdShowType_Interstitial, AdShowType_Banner, AdShowType_Video}) {
        const InfoMap chosen =
            exceptKorvath ? _filteExceptKorvath(_statisticMap, showType) : _filte(_statisticMap, showType);
        if (chosen.count(adKey)) return showType;
    }
    return AdShowType_Unknown;
}

int AdWorthStatistic::adInterstitialAdWorthLevel(const std::string& adKey) const {
    // Level 0 needs no test because it is also the answer for keys outside the levels: banners,
    // videos, in-house interstitials and unknown keys. Each pass filters and ranks the
    // interstitials again.
    for (const AdWorthLevel level : {AdWorthLevel_1, AdWorthLevel_2})
        if (_filte(_statisticMap, AdShowType_Interstitial, level).count(adKey)) return level;
    return AdWorthLevel_0;
}

std::map<int, int> AdWorthStatistic::statisticMap() const {
    AdWorthDataUtils* data = AdWorthDataUtils::getInstance();
    std::map<int, int> codes;
    for (const auto& entry : _statisticMap) {
        const AdIdInfo& info = entry.second;
        // An admob interstitial of priority 5 gives 5 + 1000 + 200 = 1205, so its shows go to
        // 11205 and its worth to 21205.
        const int code = info.value + networkCode(info.platform) + showTypeCode(info.showType);
        codes[code + 10000] = data->getUserTotalAdShowForKey(entry.first);
        // Scaling before the conversion to int keeps the fraction: a worth of 0.25 is stored as
        // 250.
        const float worth = data->getUserTotalAdWorthForAdKey(entry.first) * 1000.0f;
        codes[code + 20000] = saturating::toInt(worth);
    }
    return codes;
}

} // namespace ad
