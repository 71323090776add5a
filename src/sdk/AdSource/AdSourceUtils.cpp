#include "sdk/AdSource/AdSourceUtils.h"

#include <new>

#include "engine/Log.h"

namespace adsource {

AdSourceUtils* AdSourceUtils::_instance = nullptr;

AdSourceUtils* AdSourceUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdSourceUtils(); // lives as long as the process
    return _instance;
}

AdSourceUtils::AdSourceUtils() {
    engine::log("adsource::AdSourceUtils created");
}

void AdSourceUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdSourceUtils::requestAllSource() {
    engine::log("adsource::AdSourceUtils::requestAllSource");
}

} // namespace adsource
