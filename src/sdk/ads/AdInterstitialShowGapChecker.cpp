#include "sdk/ads/AdInterstitialShowGapChecker.h"

#include <new>

#include "sdk/ads/AdCommonUtils.h"
#include "sdk/ads/AdGlobalData.h"

namespace ad {

AdInterstitialShowGapChecker* AdInterstitialShowGapChecker::create() {
    auto* checker = new (std::nothrow) AdInterstitialShowGapChecker();
    if (checker) checker->autorelease();
    return checker;
}

void AdInterstitialShowGapChecker::init(int seconds) {
    // Formed as a 32-bit product, as the configured gaps always were; done unsigned so that an
    // out-of-range gap wraps instead of being undefined.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(seconds) * 1000u);
    _gapMilliseconds = product;
}

bool AdInterstitialShowGapChecker::check() {
    const int64_t since =
        AdCommonUtils::millisecondNow() - AdGlobalData::getInstance()->getLastInterstitialTime();
    return since >= _gapMilliseconds;
}

} // namespace ad
