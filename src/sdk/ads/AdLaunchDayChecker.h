#pragma once
// Passes from the given launch day on (1 is the day of the first launch).

#include "sdk/ads/AdChecker.h"

namespace ad {

class AdLaunchDayChecker : public AdChecker {
public:
    static AdLaunchDayChecker* create();
    void init(int minimumDay) { _minimumDay = minimumDay; }
    bool check() override;
    int getMinimumDay() const { return _minimumDay; }

private:
    AdLaunchDayChecker() = default;
    int _minimumDay = 0;
};

} // namespace ad
