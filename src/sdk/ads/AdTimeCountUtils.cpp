#include "sdk/ads/AdTimeCountUtils.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdTimeCountUtils* AdTimeCountUtils::_instance = nullptr;

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdTimeCountUtils(); // lives as long as the process
    return _instance;
}

AdTimeCountUtils::AdTimeCountUtils() {
    engine::log("ad::AdTimeCountUtils created");
}

void AdTimeCountUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdTimeCountUtils::onAppPause() {
    engine::log("ad::AdTimeCountUtils::onAppPause");
}

void AdTimeCountUtils::onAppResume() {
    engine::log("ad::AdTimeCountUtils::onAppResume");
}

} // namespace ad
