/*
 * Runs listed countdowns from one scheduler entry, which is registered when the first callback is
 * added. Each tick, myUpdate walks the list in order and drops the entries that report done. A
 * tick that finds the list empty unregisters the update, so removing the last entry does not stop
 * it at once. Callbacks may add, remove or clear entries while the walk is running.
 */
#include "base/QSchedule.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

const char* const kUpdateKey = "callBackMyUpdate";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

QSchedule::~QSchedule() {
    clearCallBack();
}

MCallBack* QSchedule::addCallBack(const MCallBack::Callback& callback, float interval, bool deleteWhenDone,
                                  int repeatCount) {
    MCallBack* callBack = MCallBack::create(callback, interval);
    if (!callBack) return nullptr;
    callBack->setRepeatCount(repeatCount);
    callBack->setDeleteWhenDone(deleteWhenDone);
    addCallBack(callBack);
    return callBack;
}

void QSchedule::addCallBack(MCallBack* callBack) {
    if (!callBack) return;
    if (std::find(_callBacks.begin(), _callBacks.end(), callBack) == _callBacks.end())
        _callBacks.push_back(callBack);
    // The update may still be registered from an earlier entry whose removal no tick has noticed
    // yet; it is then reused.
    if (_callBacks.size() == 1 && !isUpdating())
        scheduler()->schedule([this](float dt) { myUpdate(dt); }, this, 0.0f, false, kUpdateKey);
}

void QSchedule::removeCallBack(MCallBack* callBack) {
    auto it = std::find(_callBacks.begin(), _callBacks.end(), callBack);
    if (it != _callBacks.end()) _callBacks.erase(it);
}

void QSchedule::clearCallBack() {
    std::vector<MCallBack*> entries;
    // Emptied first, so that code run while an entry is destroyed finds no freed pointers in the
    // list.
    entries.swap(_callBacks);
    for (MCallBack* callBack : entries)
        MCallBack::destroy(callBack);
    scheduler()->unschedule(kUpdateKey, this);
}

bool QSchedule::isUpdating() const {
    return scheduler()->isScheduled(kUpdateKey, this);
}

void QSchedule::myUpdate(float dt) {
    if (_callBacks.empty()) {
        scheduler()->unschedule(kUpdateKey, this);
        return;
    }
    for (size_t i = 0; i < _callBacks.size();) {
        MCallBack* callBack = _callBacks[i];
        bool done = false;
        callBack->update(dt, done);
        // The callback may have changed the list; find the entry again.
        if (i >= _callBacks.size() || _callBacks[i] != callBack) {
            // Only the pointer value is compared, as the entry may be freed by now. If B in A, B,
            // C removes A, B is found at 0 and C comes next instead of being skipped.
            auto it = std::find(_callBacks.begin(), _callBacks.end(), callBack);
            if (it == _callBacks.end()) continue; // taken off (or destroyed) by its callback
            i = static_cast<size_t>(it - _callBacks.begin());
        }
        if (!done) {
            ++i;
            continue;
        }
        _callBacks.erase(_callBacks.begin() + static_cast<std::ptrdiff_t>(i));
        if (callBack->isDeleteWhenDone()) MCallBack::destroy(callBack);
    }
}
