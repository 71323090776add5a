/*
 * Swaps TZ for the object's lifetime; POSIX counts offsets westward, so XYZ-8 lies eight hours
 * ahead of UTC.
 */
#include "support/LocalZone.h"

#include <cstdlib>

namespace screenstest {

LocalZone::LocalZone() {
    const char* tz = std::getenv("TZ");
    _hadTz = tz != nullptr;
    if (tz) _tz = tz;
    setenv("TZ", "XYZ-8", 1);
    tzset();
}

LocalZone::~LocalZone() {
    if (_hadTz)
        setenv("TZ", _tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace screenstest
