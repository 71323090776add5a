#include "sdk/ads/AdUtilsBanner.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdUtilsBanner* AdUtilsBanner::_instance = nullptr;

AdUtilsBanner* AdUtilsBanner::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdUtilsBanner(); // lives as long as the process
    return _instance;
}

AdUtilsBanner::AdUtilsBanner() {
    engine::log("ad::AdUtilsBanner created");
}

void AdUtilsBanner::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdUtilsBanner::setFacebookRefreshWith120Second(bool on) {
    _facebookRefreshWith120Second = on;
    engine::log("ad::AdUtilsBanner::setFacebookRefreshWith120Second %d", on ? 1 : 0);
}

void AdUtilsBanner::init(const std::map<std::string, json11::Json>&) {}

void AdUtilsBanner::onBannerAdReadyToShow() {
    engine::log("ad::AdUtilsBanner::onBannerAdReadyToShow");
}

void AdUtilsBanner::_setShow() {
    _innerVisible = true;
}

void AdUtilsBanner::_setHide() {
    _innerVisible = false;
}

} // namespace ad
