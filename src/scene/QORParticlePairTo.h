#pragma once
// The common part of the particle actions: one emitter parameter of the forked particle node,
// a pair of floats (value and variance, or x and y), driven from the pair read at start to an
// end pair. Eased times outside 0..1 overshoot; nothing is clamped. A node of another kind is
// left alone (its start pair is not read and nothing is written).

#include "engine/ActionInterval.h"
#include "engine/Math.h"
#include "scene/QORTimelineTargets.h"

class QORParticlePairTo : public engine::ActionInterval {
public:
    bool initWithDuration(float duration, const engine::Vec2& pair);

    const engine::Vec2& getEndPair() const { return _end; }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    QORParticlePairTo* clone() const override = 0;
    QORParticlePairTo* reverse() const override; // none

protected:
    virtual QORTimelineTargets::Particle parameter() const = 0;

    engine::Vec2 _end;
    engine::Vec2 _start;
    engine::Vec2 _diff;
    bool _onParticleNode = false;
};
