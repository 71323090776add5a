#pragma once
// One reported purchase: the caller's pltid and pid values and the amount.

#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/stats/GTDataRecord.h"

namespace gtuser2 {

class GTDataPurchase : public GTDataRecord {
public:
    ~GTDataPurchase() override = default;

    // A new record, taking the next auto index; null only when memory runs out.
    static GTDataPurchase* create(int pltid, int pid, float pm, const std::vector<int>& gais, int ci1,
                                  int ci2, int lsl, int dayIndex, int totalSeconds, int firstLoginTime);
    // A record read back from its JSON; null when the text is no JSON.
    static GTDataPurchase* create(const std::string& text);
    bool init(int pltid, int pid, float pm, const std::vector<int>& gais, int ci1, int ci2, int lsl,
              int dayIndex, int totalSeconds, int firstLoginTime);
    bool init(const std::string& text);

    json11::Json toJson() const;

    int pltid = 0;
    int pid = 0;
    float pm = 0;
};

} // namespace gtuser2
