#pragma once
// The shop's tests run their clock in a zone eight hours east of UTC, so that a local date
// differs from the UTC one: the zone is set while the object lives and the one before comes
// back after.

#include <ctime>
#include <string>

namespace screenstest {

// 2023-11-15 00:30 in that zone.
constexpr time_t kLocalHalfPastMidnight = 1699979400;

class LocalZone {
public:
    LocalZone();
    ~LocalZone();
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    bool _hadTz = false;
    std::string _tz;
};

} // namespace screenstest
