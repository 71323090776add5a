#pragma once
// The scheduler: per-frame updates with a priority, and interval, repeating and one-shot
// callbacks under string keys, grouped by target (any pointer; nodes use themselves).
//
// Timing rules (deterministic, in double precision):
// - A timer's clock starts at 0 when it is scheduled and every update adds dt (scaled).
// - With a delay > 0 it first fires on the first update at which its clock reaches the delay;
//   then every `interval` seconds of clock (several times in one update if dt is large).
//   Without a delay it first fires when the clock reaches the interval. Interval 0 fires once
//   per update.
// - `repeat` counts the firings after the first: repeat 0 fires once, kRepeatForever never ends.
// - "Reaches" allows 1e-6 s of rounding, so six steps of 1/60 s reach 0.1 s.
// Firing order per update: update callbacks by priority (lower first, then in the order they
// were added), then targets in the order they first scheduled a timer, each target's timers in
// their scheduling order, then functions queued from other threads.
// Unscheduling anything, also the running callback itself, is safe from inside a callback.
// Timers and targets that are done go to free lists and are reused: a battle schedules and
// unschedules one-shot keys on hundreds of nodes a second without allocating once warmed up.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;
constexpr unsigned int kRepeatForever = std::numeric_limits<unsigned int>::max() - 1;

class Scheduler : public Ref {
public:
    // Priorities of the engine's own per-frame work: the action manager runs before everything.
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler() override;

    void update(float dt);

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Timers under a key.
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame updates.
    void scheduleUpdate(const SchedulerFunc& callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(void* target); // timers and the update
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Runs the function on the engine thread at the start of the queued-function phase of the
    // next update. Safe to call from any thread.
    void performFunctionInEngineThread(std::function<void()> function);
    size_t pendingFunctionCount() const;

private:
    struct Timer;
    struct TargetEntry;
    struct UpdateEntry;
    TargetEntry* findTarget(const void* target) const;
    TargetEntry& targetFor(void* target);
    void purgeCancelled();
    // Drops the target's cancelled timers, and the target itself when none is left.
    void purgeTarget(TargetEntry* entry);
    void purgeUpdates();
    void fireTimers(TargetEntry& entry, double dt);

    float _timeScale = 1.0f;
    // The targets with timers, in the order they first scheduled: a list, so that a target
    // leaves it at once however many there are. Only appended to while updating.
    TargetEntry* _firstTarget = nullptr;
    TargetEntry* _lastTarget = nullptr;
    std::vector<std::unique_ptr<TargetEntry>> _targetStorage; // every entry made, listed or free
    std::unordered_map<const void*, TargetEntry*> _byTarget;
    std::vector<std::unordered_map<const void*, TargetEntry*>::node_type> _freeLookups;
    std::vector<TargetEntry*> _freeTargets;
    std::vector<std::unique_ptr<Timer>> _freeTimers;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<UpdateEntry*> _updateSnapshot; // the updates of the running frame
    std::vector<void*> _pausedTargets;         // targets paused before they scheduled anything
    uint64_t _updateSerial = 0;
    int _updating = 0;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queued;
};

} // namespace engine
