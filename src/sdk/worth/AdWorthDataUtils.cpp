#include "sdk/worth/AdWorthDataUtils.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdWorthDataUtils* AdWorthDataUtils::_instance = nullptr;

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthDataUtils(); // lives as long as the process
    return _instance;
}

AdWorthDataUtils::AdWorthDataUtils() {
    engine::log("ad::AdWorthDataUtils created");
}

void AdWorthDataUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

} // namespace ad
