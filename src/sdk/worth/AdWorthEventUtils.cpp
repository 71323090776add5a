#include "sdk/worth/AdWorthEventUtils.h"

#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"

namespace ad {

AdWorthEventUtils* AdWorthEventUtils::_instance = nullptr;

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthEventUtils(); // lives as long as the process
    return _instance;
}

AdWorthEventUtils::AdWorthEventUtils() {
    engine::log("ad::AdWorthEventUtils created");
    if (KorvathFile::getInstance()->getFirstVersionCode() >=
        KorvathAppConfig::getInstance()->getAdSourceStartUseEventAppVersion())
        engine::Director::getInstance()->getScheduler()->schedule([](float) {}, this, 3.0f, false, kTimerKey);
}

void AdWorthEventUtils::forget() {
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

void AdWorthEventUtils::sendTotalWorthForEventByGame() {
    engine::log("ad::AdWorthEventUtils::sendTotalWorthForEventByGame");
}

} // namespace ad
