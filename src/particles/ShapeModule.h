#pragma once
// Where a new particle starts and which way it goes: on or in one of the emitter shapes, in
// the emitter's local space, with a generator of its own. Also the conservative box of the
// particles for the analytic bounds.

#include <cstdint>
#include <utility>

#include "engine/AABB.h"
#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"
#include "particles/Random.h"

namespace QLP {

class QParticleSystem;

enum ParticleSystemShapeType {
    kShapeSphere = 0,
    kShapeSphereShell = 1,
    kShapeHemiSphere = 2,
    kShapeHemiSphereShell = 3,
    kShapeCone = 4,
    kShapeBox = 5,
    kShapeNone = 6, // no placement
    kShapeConeShell = 7,
    kShapeConeVolume = 8,
    kShapeConeVolumeShell = 9,
    kShapeCircle = 10,
    kShapeNoPlacement = 11,
};

class ShapeModule : public ParticleSystemModule {
public:
    int32_t type = kShapeCone;
    float radius = 1;
    float radiusThickness = 1; // 1: the whole volume, 0: the surface only
    float angle = 25;          // degrees
    float length = 5;
    float arc = 360; // degrees
    bool burstSpread = false;
    float spreadSpaceThickness = 1;
    float boxX = 1, boxY = 1, boxZ = 1;
    bool randomDirection = false;

    ShapeModule() : ParticleSystemModule(true) {}

    // Moves the particles from fromIndex to the end of the store onto the shape and turns
    // their velocity (the emitter's Z axis) into the shape's direction.
    void Start(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
               ParticleSystemParticles& ps, const engine::Mat4& matrix, unsigned fromIndex, float t);
    // Widens box (scaled by scale) to hold particles moving at speeds within speedRange.
    void CalculateProceduralBounds(engine::AABB& box, const engine::Vec3& scale,
                                   std::pair<float, float> speedRange) const;
    void CheckConsistency();
    // The arc, burst spread, spread-space thickness and generator are not carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);
    void ResetSeed(const ParticleSystemReadOnlyState& roState);
    void AwakeFromLoad(QParticleSystem* system, const ParticleSystemReadOnlyState& roState);
    Rand& GetRandom() { return m_Random; }

private:
    Rand m_Random;
};

// Writes one particle's position and velocity from a local position and direction: the
// direction (randomised first when asked) normalised and given the particle's current speed,
// the position scaled by scale, both turned by the emitter matrix.
void EmitterStoreData(const engine::Mat4& matrix, const engine::Vec3& scale, ParticleSystemParticles& ps,
                      size_t index, engine::Vec3 position, engine::Vec3 direction, Rand& random,
                      bool randomDirection);

} // namespace QLP
