#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kReachEpsilon = 1e-6;
}

struct Scheduler::Timer {
    std::string key;
    SchedulerFunc callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned int repeat = 0;
    unsigned int timesFired = 0;
    bool useDelay = false;
    bool cancelled = false;
};

struct Scheduler::TargetEntry {
    void* target = nullptr;
    std::vector<std::shared_ptr<Timer>> timers;
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    SchedulerFunc callback;
    int priority = 0;
    uint64_t serial = 0;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
    for (const auto& entry : _targets)
        if (entry->target == target) return entry.get();
    return nullptr;
}

Scheduler::TargetEntry& Scheduler::targetFor(void* target) {
    if (TargetEntry* entry = findTarget(target)) return *entry;
    _targets.push_back(std::make_unique<TargetEntry>());
    _targets.back()->target = target;
    return *_targets.back();
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    TargetEntry& entry = targetFor(target);
    if (paused && !isTargetPaused(target)) _pausedTargets.push_back(target);
    // Scheduling a key again only changes its interval, as the engine does.
    for (auto& timer : entry.timers) {
        if (!timer->cancelled && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    entry.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        if (timer->key == key) timer->cancelled = true;
    if (_updating == 0) purgeCancelled();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    TargetEntry* entry = findTarget(target);
    if (!entry) return false;
    for (const auto& timer : entry->timers)
        if (!timer->cancelled && timer->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(const SchedulerFunc& callback, void* target, int priority, bool paused) {
    for (auto& u : _updates) {
        if (u->target == target && !u->cancelled) {
            u->callback = callback;
            u->priority = priority;
            return;
        }
    }
    if (paused && !isTargetPaused(target)) _pausedTargets.push_back(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->callback = callback;
    entry->priority = priority;
    entry->serial = _updateSerial++;
    _updates.push_back(entry);
    std::stable_sort(_updates.begin(), _updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->serial < b->serial;
    });
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : _updates)
        if (u->target == target) u->cancelled = true;
    if (_updating == 0) purgeCancelled();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (const auto& u : _updates)
        if (u->target == target && !u->cancelled) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (TargetEntry* entry = findTarget(target))
        for (auto& timer : entry->timers)
            timer->cancelled = true;
    unscheduleUpdate(target);
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
    if (_updating == 0) purgeCancelled();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : _targets)
        for (auto& timer : entry->timers)
            timer->cancelled = true;
    for (auto& u : _updates)
        u->cancelled = true;
    _pausedTargets.clear();
    if (_updating == 0) purgeCancelled();
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) _pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.push_back(std::move(function));
}

size_t Scheduler::pendingFunctionCount() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queued.size();
}

void Scheduler::purgeCancelled() {
    for (auto& entry : _targets) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->cancelled; }),
                     timers.end());
    }
    _targets.erase(
        std::remove_if(_targets.begin(), _targets.end(), [](const auto& e) { return e->timers.empty(); }),
        _targets.end());
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const auto& u) { return u->cancelled; }),
        _updates.end());
}

void Scheduler::update(float rawDt) {
    const double dt = static_cast<double>(rawDt) * _timeScale;
    const float fdt = static_cast<float>(dt);
    ++_updating;

    // Per-frame updates, in priority order. Snapshot: entries added now start next frame.
    std::vector<std::shared_ptr<UpdateEntry>> updates = _updates;
    for (const auto& u : updates) {
        if (u->cancelled || isTargetPaused(u->target)) continue;
        u->callback(fdt);
    }

    // Timers, per target in the order they first scheduled.
    std::vector<void*> targets;
    targets.reserve(_targets.size());
    for (const auto& entry : _targets)
        targets.push_back(entry->target);
    for (void* target : targets) {
        if (isTargetPaused(target)) continue;
        TargetEntry* entry = findTarget(target);
        if (!entry) continue;
        std::vector<std::shared_ptr<Timer>> timers = entry->timers;
        for (const auto& timer : timers) {
            if (timer->cancelled) continue;
            timer->elapsed += dt;
            const bool forever = timer->repeat == kRepeatForever;
            auto fire = [&](double passed) {
                ++timer->timesFired;
                // Mark a finished timer before its callback, so the callback may schedule the
                // same key again.
                if (!forever && timer->timesFired > timer->repeat) timer->cancelled = true;
                SchedulerFunc callback = timer->callback;
                callback(static_cast<float>(passed));
            };
            if (timer->useDelay) {
                if (timer->elapsed + kReachEpsilon < timer->delay) continue;
                timer->elapsed -= timer->delay;
                timer->useDelay = false;
                fire(timer->delay);
                if (timer->cancelled || isTargetPaused(target)) continue;
                if (timer->interval <= 0) continue; // the rest of this step counts toward the next
            }
            if (timer->interval <= 0) {
                timer->elapsed = 0;
                fire(dt);
                continue;
            }
            while (!timer->cancelled && timer->elapsed + kReachEpsilon >= timer->interval) {
                timer->elapsed -= timer->interval;
                fire(timer->interval);
                if (isTargetPaused(target)) break;
            }
        }
    }

    // Functions handed over from other threads.
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        queued.swap(_queued);
    }
    for (auto& f : queued)
        f();

    --_updating;
    if (_updating == 0) purgeCancelled();
}

} // namespace engine
