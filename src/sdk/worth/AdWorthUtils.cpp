#include "sdk/worth/AdWorthUtils.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdWorthUtils* AdWorthUtils::_instance = nullptr;

AdWorthUtils* AdWorthUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthUtils(); // lives as long as the process
    return _instance;
}

AdWorthUtils::AdWorthUtils() {
    engine::log("ad::AdWorthUtils created");
}

void AdWorthUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthUtils::readEcpmFromServer() {
    engine::log("ad::AdWorthUtils::readEcpmFromServer");
}

} // namespace ad
