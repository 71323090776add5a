#include "sdk/stats/QorGoogleAnalytics.h"

#include <new>

#include "engine/Log.h"

namespace qorAnalytics {

QorGoogleAnalytics* QorGoogleAnalytics::_instance = nullptr;

QorGoogleAnalytics* QorGoogleAnalytics::getInstance() {
    if (!_instance) _instance = new (std::nothrow) QorGoogleAnalytics(); // lives as long as the process
    return _instance;
}

QorGoogleAnalytics::QorGoogleAnalytics() {
    engine::log("qorAnalytics::QorGoogleAnalytics created");
}

void QorGoogleAnalytics::forget() {
    delete _instance;
    _instance = nullptr;
}

void QorGoogleAnalytics::onAppPause() {
    engine::log("qorAnalytics::QorGoogleAnalytics::onAppPause");
}

void QorGoogleAnalytics::onAppResume() {
    engine::log("qorAnalytics::QorGoogleAnalytics::onAppResume");
}

} // namespace qorAnalytics
