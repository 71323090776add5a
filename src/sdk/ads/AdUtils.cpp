#include "sdk/ads/AdUtils.h"

#include "engine/Log.h"

namespace ad {

AdUtils* AdUtils::shared() {
    static AdUtils* instance = new AdUtils(); // lives as long as the process
    return instance;
}

AdUtils::AdUtils() : interstitial(AdUtilsInterstitial::create()), video(AdUtilsVideo::create()) {
    if (interstitial) interstitial->retain();
    if (video) video->retain();
}

void AdUtils::init() {
    engine::log("ad::AdUtils::init");
}

void AdUtils::onPause() {
    engine::log("ad::AdUtils::onPause");
}

void AdUtils::onResume() {
    engine::log("ad::AdUtils::onResume");
}

void AdUtils::setOnResumePage(const std::string& page) {
    _onResumePage = page;
    engine::log("AdUtils::setOnResumePage %s", page.c_str());
}

} // namespace ad
