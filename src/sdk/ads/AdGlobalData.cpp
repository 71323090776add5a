/*
 * Keeps both times in one lazily made object; the interstitial time is taken from the same
 * millisecond clock the gap checker later subtracts it from, so the two can be compared.
 */
#include "sdk/ads/AdGlobalData.h"

#include <new>

#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/ads/AdCommonUtils.h"

namespace ad {

AdGlobalData* AdGlobalData::_instance = nullptr;

AdGlobalData* AdGlobalData::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdGlobalData(); // lives as long as the process
    return _instance;
}

void AdGlobalData::forget() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

void AdGlobalData::updateLastInstersitialAdShowTime() {
    _lastInterstitialTime = AdCommonUtils::millisecondNow();
}

void AdGlobalData::onGameLaunch() {
    _launchTime = getTime();
}

} // namespace ad
