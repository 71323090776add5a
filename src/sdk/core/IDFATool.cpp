#include "sdk/core/IDFATool.h"

#include <new>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kMaxPolls = 29; // polling stops once the count passes this

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

IDFATool* IDFATool::getInstance() {
    static IDFATool* instance = new (std::nothrow) IDFATool(); // lives as long as the process
    return instance;
}

std::string IDFATool::getIDFAForUnity() {
    return engine::UserDefault::getInstance()->getStringForKey(kStoreKey, "");
}

void IDFATool::getIdfa(const Callback& callback) {
    const std::string id = getIDFAForUnity();
    if (!id.empty()) {
        if (callback) callback(id);
        return;
    }
    _pending.push_back(callback);
    if (!scheduler()->isScheduled(kPollKey, this))
        scheduler()->schedule([this](float elapsed) { check(elapsed); }, this, 1.0f, false, kPollKey);
}

void IDFATool::check(float) {
    const std::string id = getIDFAForUnity();
    if (!id.empty()) {
        // Taken out first: a callback may ask again, and none is answered twice.
        std::vector<Callback> answered;
        answered.swap(_pending);
        scheduler()->unscheduleAllForTarget(this);
        for (const Callback& callback : answered)
            if (callback) callback(id);
        return;
    }
    ++_pollCount;
    if (_pollCount > kMaxPolls) scheduler()->unscheduleAllForTarget(this);
}
