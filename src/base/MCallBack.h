#pragma once
// A countdown callback: it fires once its time has run down, then re-arms on the next update,
// a given number of times (-1 for ever). A QSchedule drives a list of them.

#include <functional>

class MCallBack {
public:
    using Callback = std::function<void(MCallBack*)>;

    // Fires once after `interval` seconds unless the count is changed. The caller owns the
    // result until a QSchedule destroys it (see QSchedule).
    static MCallBack* create(const Callback& callback, float interval);
    // Destroys what create made.
    static void destroy(MCallBack* callBack);

    // Advances the countdown by dt; done is set on the update after the last firing.
    void update(float dt, bool& done);
    void resetFireTime() { _timeLeft = _interval; }
    void resetOnceTime() {
        _timeLeft = _interval;
        _repeatCount = 1;
    }

    int getRepeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }
    float getTimeLeft() const { return _timeLeft; }
    float getInterval() const { return _interval; }
    void setInterval(float interval) { _interval = interval; }
    bool isDeleteWhenDone() const { return _deleteWhenDone; }
    void setDeleteWhenDone(bool on) { _deleteWhenDone = on; }
    void setCallback(const Callback& callback) { _callback = callback; }

private:
    MCallBack() = default;
    void fire();

    int _repeatCount = 1;
    float _timeLeft = 0;
    float _interval = 0;
    bool _deleteWhenDone = false;
    Callback _callback;
};
