#pragma once
// The module every system runs: start values of new particles (lifetime, size, rotation,
// colour, seed, the emitter's position and Z axis as direction), gravity and the per-frame
// reset of animated velocity and rotational speed, the system-wide start speed, inherited
// velocity and particle limit, and the generator every start value comes from.

#include <cstdint>

#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/MinMaxGradient.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"
#include "particles/Random.h"
#include "particles/SubEmitterInheritValues.h"

namespace QLP {

class QParticleSystem;

// The most particles one system holds, whatever a scene file asks for.
constexpr int kMaxParticleCeiling = 100000;

class InitialModule : public ParticleSystemModule {
public:
    // A gravity step of a smaller squared length changes no velocity.
    static constexpr float kLeastGravityStep = 9.999999e-9f;

    MinMaxCurve startLifetime;
    MinMaxCurve startSpeed; // read by the simulation step
    MinMaxGradient startColor;
    MinMaxCurve startSize;
    MinMaxCurve startRotation; // degrees
    float gravityModifier = 0;
    float inheritVelocity = 0;
    int32_t maxNumParticles = 1000;

    InitialModule() : ParticleSystemModule(true) {}

    // (0, -9.8, 0) × modifier × render scale; in local space turned into the node's space.
    engine::Vec3 GetGravity(const ParticleSystemReadOnlyState& roState,
                            const ParticleSystemState& state) const;
    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt) const;
    // Start values of the particles from fromIndex to the end of the store, at system time t.
    void Start(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
               ParticleSystemParticles& ps, const engine::Mat4& matrix, unsigned fromIndex, float t);
    void CheckConsistency();
    // Forces the module on first: a writer always stores true.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void SetInheritedParams(const SubEmitterInheritValues& values) { m_InheritValues = values; }
    const SubEmitterInheritValues& GetInheritedParams() const { return m_InheritValues; }
    // Seeds the generator with the settings' seed, or the next global seed when that is 0.
    void ResetSeed(const ParticleSystemReadOnlyState& roState);
    void AwakeFromLoad(QParticleSystem* system, const ParticleSystemReadOnlyState& roState);
    Rand& GetRandom() { return m_Random; }

    // The particle limit as a count: below 0 is 0, above the ceiling the ceiling.
    int GetSafeMaxNumParticles() const;

private:
    Rand m_Random;
    SubEmitterInheritValues m_InheritValues;
};

} // namespace QLP
