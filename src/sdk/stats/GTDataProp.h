#pragma once
// One reported prop-count change: the prop, the signed change and the caller's pltid.

#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/stats/GTDataRecord.h"

namespace gtuser2 {

class GTDataProp : public GTDataRecord {
public:
    ~GTDataProp() override = default;

    // A new record, taking the next auto index; null only when memory runs out.
    static GTDataProp* create(int pltid, int pid, int pc, const std::vector<int>& gais, int ci1, int ci2,
                              int lsl, int dayIndex, int totalSeconds, int firstLoginTime);
    // A record read back from its JSON; null when the text is no JSON.
    static GTDataProp* create(const std::string& text);
    bool init(int pltid, int pid, int pc, const std::vector<int>& gais, int ci1, int ci2, int lsl,
              int dayIndex, int totalSeconds, int firstLoginTime);
    bool init(const std::string& text);

    json11::Json toJson() const;

    int pid = 0;
    int pc = 0;
    int pltid = 0;
};

} // namespace gtuser2
