#pragma once
// The common part of the particle actions of ".ccbi" timelines: one emitter setting of the
// engine's particle system, a pair of floats (value and variance; x and y for gravity and
// position variance), driven from the pair the system has at start to the end pair given at
// creation. Eased times outside 0..1 overshoot; nothing is clamped. A node that is not an
// engine particle system (the game's forked emitter included) is left alone.

#include "engine/ActionInterval.h"
#include "engine/Math.h"
#include "scene/ParticlePairs.h"

namespace engine {
class ParticleSystem;
}

namespace ccbi {

class SceneParticlePairTo : public engine::ActionInterval {
public:
    // The emitter settings the actions drive, one per action class.
    using Setting = ParticlePair;

    bool initWithDuration(float duration, const engine::Vec2& end);

    const engine::Vec2& getStartPair() const { return _start; }
    const engine::Vec2& getEndPair() const { return _end; }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    SceneParticlePairTo* clone() const override = 0;
    SceneParticlePairTo* reverse() const override; // none

    // The setting's pair on a system, and its change.
    static engine::Vec2 getSetting(const engine::ParticleSystem* system, Setting setting);
    static void setSetting(engine::ParticleSystem* system, Setting setting, const engine::Vec2& pair);

protected:
    virtual Setting setting() const = 0;

    engine::Vec2 _start;
    engine::Vec2 _end;
    engine::Vec2 _delta;
    engine::ParticleSystem* _system = nullptr; // the target, while it is a particle system
};

} // namespace ccbi
