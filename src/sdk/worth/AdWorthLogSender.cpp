#include "sdk/worth/AdWorthLogSender.h"

#include <new>

#include "engine/Log.h"

namespace ad {

AdWorthLogSender* AdWorthLogSender::_instance = nullptr;

AdWorthLogSender* AdWorthLogSender::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthLogSender(); // lives as long as the process
    return _instance;
}

AdWorthLogSender::AdWorthLogSender() {
    engine::log("ad::AdWorthLogSender created");
}

void AdWorthLogSender::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthLogSender::onAppPause() {
    engine::log("ad::AdWorthLogSender::onAppPause");
}

void AdWorthLogSender::onAppResume() {
    engine::log("ad::AdWorthLogSender::onAppResume");
}

} // namespace ad
