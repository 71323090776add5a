/*
 * Keeps the latest state of each request kind in memory only, so a new process starts with nothing
 * in flight. A kind marked as sending stays blocked until onNetStateChanged records another state
 * for it.
 */
#include "sdk/AdSource/AdSourceNetStates.h"

#include <new>

namespace adsource {

AdSourceNetStates* AdSourceNetStates::_instance = nullptr;

AdSourceNetStates* AdSourceNetStates::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) AdSourceNetStates(); // lives as long as the process
        if (_instance) _instance->_init();
    }
    return _instance;
}

void AdSourceNetStates::forget() {
    // Deletes outright, whatever the reference count, so pointers taken from getInstance earlier
    // are dead afterwards.
    delete _instance;
    _instance = nullptr;
}

void AdSourceNetStates::_init() {
    for (int type = ADSOURCE_NET_TYPE_GOOGLE_REFERRER_API; type <= ADSOURCE_NET_TYPE_GOOGLE_S2S; ++type)
        _states[type] = ADSOURCE_NET_STATE_NONE;
}

bool AdSourceNetStates::isNetNeedSend(int type) const {
    auto found = _states.find(type);
    return found == _states.end() || found->second != ADSOURCE_NET_STATE_SENDING;
}

void AdSourceNetStates::onNetStateChanged(int type, int state) {
    _states[type] = state;
}

int AdSourceNetStates::getNetState(int type) const {
    auto found = _states.find(type);
    return found == _states.end() ? ADSOURCE_NET_STATE_NONE : found->second;
}

} // namespace adsource
