#include "sdk/worth/AdWorthEventDataUtils.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdWorthEventDataUtils* AdWorthEventDataUtils::_instance = nullptr;

AdWorthEventDataUtils* AdWorthEventDataUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthEventDataUtils(); // lives as long as the process
    return _instance;
}

AdWorthEventDataUtils::AdWorthEventDataUtils() {
    engine::log("ad::AdWorthEventDataUtils created");
}

void AdWorthEventDataUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

} // namespace ad
