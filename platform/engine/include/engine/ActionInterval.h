#pragma once
// An action that lasts a given time. step(dt) adds dt to the elapsed time and calls
// update(elapsed / duration), so subclasses only write update(t).
//
// Timing rules:
// - The elapsed time starts at 0 with startWithTarget; the first step after it (the "first
//   tick") counts its whole dt, and always calls update, even with dt = 0.
// - The end is reached when elapsed + 1e-6 s >= duration (the scheduler's rounding allowance,
//   so sixty steps of 1/60 s make one second); update then gets exactly t = 1.
// - A duration of 0 reaches t = 1 on its first step.
// - Elapsed time is kept in double, so long runs of small steps do not drift.

#include "engine/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double kTimeEpsilon = 1e-6;

    bool initWithDuration(float duration);

    float getElapsed() const { return static_cast<float>(_elapsed); }
    bool isFirstTick() const { return _firstTick; }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Amplitude of grid-style effects; plain actions have none.
    virtual void setAmplitudeRate(float) {}
    virtual float getAmplitudeRate() { return 0; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    // The normalised time of the current elapsed time (1 once the end is reached).
    float progress() const;
    // Allowance when containers turn a normalised t back into seconds of a span: the rounding
    // of t as a float over that span, plus the 1e-6 s of the timing rules.
    static double reachEpsilon(double span) { return kTimeEpsilon + span * 2.5e-7; }

    double _elapsed = 0;
    bool _firstTick = true;
};

} // namespace engine
