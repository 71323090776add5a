#pragma once
// Passes once the player's highest reached level is at least the minimum.

#include "sdk/ads/AdChecker.h"

namespace ad {

class AdLevelChecker : public AdChecker {
public:
    static AdLevelChecker* create();
    void init(int minimumLevel) { _minimumLevel = minimumLevel; }
    bool check() override;
    int getMinimumLevel() const { return _minimumLevel; }

private:
    AdLevelChecker() = default;
    int _minimumLevel = 0;
};

} // namespace ad
