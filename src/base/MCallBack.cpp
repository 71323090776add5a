#include "base/MCallBack.h"

#include <new>

MCallBack* MCallBack::create(const Callback& callback, float interval) {
    MCallBack* callBack = new (std::nothrow) MCallBack();
    if (!callBack) return nullptr;
    callBack->_callback = callback;
    callBack->_timeLeft = interval;
    callBack->_interval = interval;
    return callBack;
}

void MCallBack::destroy(MCallBack* callBack) {
    delete callBack;
}

void MCallBack::fire() {
    if (_repeatCount > 0) --_repeatCount;
    // A copy: the callback may replace itself.
    Callback callback = _callback;
    if (callback) callback(this);
}

void MCallBack::update(float dt, bool& done) {
    done = false;
    if (_timeLeft > 0) {
        _timeLeft -= dt;
        if (_timeLeft > 0) return;
        fire();
        return;
    }
    // The update after a firing only re-arms the countdown (dt is not taken off).
    if (_repeatCount == 0) {
        done = true;
        return;
    }
    _timeLeft += _interval;
    if (_timeLeft > 0) return;
    fire();
}
