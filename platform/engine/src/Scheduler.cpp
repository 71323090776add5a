/*
 * Runs per-frame callbacks, then keyed timers, then functions queued by other threads, in each
 * update. While an update runs, cancelling only marks an entry; the purge methods remove marked
 * entries when the outermost update ends, so a callback may cancel or schedule anything, itself
 * included. Emptied timers, target entries and map nodes go to free lists for reuse. Only the
 * function queue is guarded by the mutex, so the other methods belong on the thread that calls
 * update.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kReachEpsilon = 1e-6;
}

// elapsed counts toward the delay while useDelay is set and toward the interval afterwards. repeat
// counts the firings after the first, so a value of 2 fires three times.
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

// Links the targets in the order they first scheduled. _targetStorage owns the entries and
// _byTarget finds them by pointer, so an entry keeps its address while it waits in the free list.
struct Scheduler::TargetEntry {
    void* target = nullptr;
    std::vector<std::unique_ptr<Timer>> timers;
    TargetEntry* prev = nullptr;
    TargetEntry* next = nullptr;
};

// serial grows with each new entry and settles the order between equal priorities. Entries are
// held by pointer, so those in an update's snapshot stay valid when _updates grows or is sorted.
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
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

// Returns the target's entry, or appends one at the end of the list. Appending matters: update
// stops at the entry that was last when it began, so a new target waits for the next frame.
Scheduler::TargetEntry& Scheduler::targetFor(void* target) {
    if (TargetEntry* entry = findTarget(target)) return *entry;
    TargetEntry* entry;
    if (_freeTargets.empty()) {
        _targetStorage.push_back(std::make_unique<TargetEntry>());
        entry = _targetStorage.back().get();
    } else {
        entry = _freeTargets.back();
        _freeTargets.pop_back();
    }
    entry->target = target;
    entry->prev = _lastTarget;
    entry->next = nullptr;
    (_lastTarget ? _lastTarget->next : _firstTarget) = entry;
    _lastTarget = entry;
    if (_freeLookups.empty()) {
        _byTarget.emplace(target, entry);
    } else {
        // The key of a map node can be changed while the node is outside the map, so one taken out
        // by purgeTarget is reused without a new allocation.
        auto lookup = std::move(_freeLookups.back());
        _freeLookups.pop_back();
        lookup.key() = target;
        lookup.mapped() = entry;
        _byTarget.insert(std::move(lookup));
    }
    return *entry;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    TargetEntry& entry = targetFor(target);
    // Only ever adds the pause mark: passing false does not resume a target that is already
    // paused.
    if (paused && !isTargetPaused(target)) _pausedTargets.push_back(target);
    // Scheduling a key again only changes its interval, as the engine does.
    for (auto& timer : entry.timers) {
        // A cancelled timer may stay in the list until the update ends. Skipping it lets a
        // callback schedule its own key afresh.
        if (!timer->cancelled && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    std::unique_ptr<Timer> timer;
    if (_freeTimers.empty()) {
        timer = std::make_unique<Timer>();
    } else {
        timer = std::move(_freeTimers.back());
        _freeTimers.pop_back();
        *timer = Timer{std::move(timer->key), std::move(timer->callback)}; // keeps the key's storage
    }
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval;
    timer->delay = delay;
    // A zero or negative delay means none, and the timer counts toward its interval from the
    // start.
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    entry.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TargetEntry* entry = findTarget(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        if (timer->key == key) timer->cancelled = true;
    // This may empty the entry and put it on the free list, so entry must not be used after it.
    if (_updating == 0) purgeTarget(entry);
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
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->callback = callback;
    entry->priority = priority;
    entry->serial = _updateSerial++;
    _updates.push_back(std::move(entry));
    // Lower priorities run first, and equal ones run in the order they were added.
    std::stable_sort(_updates.begin(), _updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->serial < b->serial;
    });
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : _updates)
        if (u->target == target) u->cancelled = true;
    if (_updating == 0) purgeUpdates();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (const auto& u : _updates)
        if (u->target == target && !u->cancelled) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    TargetEntry* entry = findTarget(target);
    if (entry)
        for (auto& timer : entry->timers)
            timer->cancelled = true;
    unscheduleUpdate(target);
    // The pause mark goes as well, so the target starts unpaused if it is scheduled again.
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
    if (_updating == 0 && entry) purgeTarget(entry);
}

void Scheduler::unscheduleAll() {
    for (TargetEntry* entry = _firstTarget; entry; entry = entry->next)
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

// May be called from any thread. The function runs after the callbacks and timers of an update, on
// the thread that calls update.
void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queued.push_back(std::move(function));
}

size_t Scheduler::pendingFunctionCount() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queued.size();
}

// Closes the gaps left by cancelled timers and keeps the order of the others: for live A,
// cancelled B and live C, C moves into B's slot and the last slot is erased. If no timer is left,
// the entry itself is unlinked and recycled. It must not run during an update, which still walks
// these lists.
void Scheduler::purgeTarget(TargetEntry* entry) {
    auto& timers = entry->timers;
    auto kept = timers.begin();
    for (auto& timer : timers) {
        if (!timer->cancelled) {
            if (&*kept != &timer) *kept = std::move(timer);
            ++kept;
            continue;
        }
        timer->callback = nullptr; // what it holds goes now, not at its reuse
        _freeTimers.push_back(std::move(timer));
    }
    timers.erase(kept, timers.end());
    if (!timers.empty()) return;
    // Has to come before target is cleared, since the target is the key.
    _freeLookups.push_back(_byTarget.extract(entry->target));
    (entry->prev ? entry->prev->next : _firstTarget) = entry->next;
    (entry->next ? entry->next->prev : _lastTarget) = entry->prev;
    entry->prev = entry->next = nullptr;
    entry->target = nullptr;
    _freeTargets.push_back(entry);
}

void Scheduler::purgeUpdates() {
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const auto& u) { return u->cancelled; }),
        _updates.end());
}

void Scheduler::purgeCancelled() {
    for (TargetEntry* entry = _firstTarget; entry;) {
        // Read first, because purgeTarget clears the links of an entry it recycles.
        TargetEntry* next = entry->next;
        purgeTarget(entry);
        entry = next;
    }
    purgeUpdates();
}

void Scheduler::fireTimers(TargetEntry& entry, double dt) {
    void* target = entry.target;
    // Timers scheduled by the callbacks start next frame; none is freed before the update ends.
    const size_t count = entry.timers.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback can add to entry.timers and make the vector move its pointers, but the Timer
        // itself stays where it is.
        Timer* timer = entry.timers[i].get();
        if (timer->cancelled) continue;
        timer->elapsed += dt;
        const bool forever = timer->repeat == kRepeatForever;
        auto fire = [&](double passed) {
            ++timer->timesFired;
            // Mark a finished timer before its callback, so the callback may schedule the
            // same key again (as a new timer: this one stays as it is until the update ends).
            if (!forever && timer->timesFired > timer->repeat) timer->cancelled = true;
            timer->callback(static_cast<float>(passed));
        };
        if (timer->useDelay) {
            if (timer->elapsed + kReachEpsilon < timer->delay) continue;
            // Time beyond the delay is kept. With delay 1, interval 0.1 and 1.25 elapsed, the
            // delay fires once and the remaining 0.25 gives two more firings in the loop below, if
            // repeat allows them.
            timer->elapsed -= timer->delay;
            timer->useDelay = false;
            fire(timer->delay);
            if (timer->cancelled || isTargetPaused(target)) continue;
            if (timer->interval <= 0) continue; // the rest of this step counts toward the next
        }
        // A timer without an interval fires once per update and receives the frame's time. The
        // loop below would never use up its elapsed time.
        if (timer->interval <= 0) {
            timer->elapsed = 0;
            fire(dt);
            continue;
        }
        // Catches up after a long frame: interval 0.1 with 0.25 elapsed fires twice and keeps
        // 0.05. The tests run again after each firing because the callback may cancel the timer or
        // pause its target; time not yet used stays in elapsed.
        while (!timer->cancelled && timer->elapsed + kReachEpsilon >= timer->interval) {
            timer->elapsed -= timer->interval;
            fire(timer->interval);
            if (isTargetPaused(target)) break;
        }
    }
}

void Scheduler::update(float rawDt) {
    const double dt = static_cast<double>(rawDt) * _timeScale;
    const float fdt = static_cast<float>(dt);
    ++_updating;

    // Per-frame updates, in priority order. Snapshot: entries added now start next frame; none
    // is freed before the update ends.
    std::vector<UpdateEntry*> nested;
    // The member snapshot keeps its storage from frame to frame. A callback that calls update
    // again gets a vector of its own, since the outer call is still walking the member.
    std::vector<UpdateEntry*>& updates = _updating == 1 ? _updateSnapshot : nested;
    updates.clear();
    for (const auto& u : _updates)
        updates.push_back(u.get());
    for (UpdateEntry* u : updates) {
        if (u->cancelled || isTargetPaused(u->target)) continue;
        u->callback(fdt);
    }

    // Timers, per target in the order they first scheduled; targets that first schedule now
    // start next frame. Entries are only appended while updating.
    if (TargetEntry* last = _lastTarget) {
        for (TargetEntry* entry = _firstTarget;; entry = entry->next) {
            if (!isTargetPaused(entry->target)) fireTimers(*entry, dt);
            if (entry == last) break;
        }
    }

    // Functions handed over from other threads.
    std::vector<std::function<void()>> queued;
    {
        // The queue is swapped out under the lock and run without it, so a queued function can
        // queue another without deadlock. The new one waits for a later update.
        std::lock_guard<std::mutex> lock(_queueMutex);
        queued.swap(_queued);
    }
    for (auto& f : queued)
        f();

    --_updating;
    // A nested update must not purge, since the outer one still holds pointers to entries.
    if (_updating == 0) purgeCancelled();
}

} // namespace engine
