#pragma once
// A particle node's settings, which the simulation only reads, and its run-time state, which
// the frame pipeline writes; the emission state inside it; the library's global seed counter.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/AABB.h"
#include "engine/Math.h"
#include "particles/MatrixCache.h"

namespace QLP {

class QParticleSystem;
struct ParticleSystemSubEmitterData;
struct SubEmitterEmitCommand;

// Where a length divides or wraps time it is taken as at least this (the consistency clamp's
// minimum), since the setters store what scene files give.
constexpr float kMinLengthInSec = 0.1f;

// The renderer's scale choices (ParticleSystemRenderer).
enum ParticleSystemScalingMode {
    kScalingModeHierarchy = 0, // the scale of the transform the node is drawn with
    kScalingModeLocal = 1,     // the node's own scale
    kScalingModeShape = 2,     // none
};

struct ParticleSystemReadOnlyState {
    float lengthInSec = 5;
    float startDelay = 0;
    float speed = 1;         // negative counts as 0
    uint32_t randomSeed = 0; // 0: every reset takes a new global seed
    bool looping = true;
    bool prewarm = false;
    int32_t scalingMode = kScalingModeHierarchy;
    bool playOnAwake = true;
    bool moveWithTransform = true; // particles live in the node's space
    float renderScale = 1;

    ParticleSystemReadOnlyState() = default;
    // Clamps a loaded system's values: length to [0.1, 100000], delay and speed to at least 0.
    void CheckConsistency();
    // The eight settings; the always-0 word and the render scale are not carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);
    // The render scale times the engine's content scale factor.
    float GetRenderScale() const;
    // The length where it divides or wraps time.
    float GetSafeLengthInSec() const { return lengthInSec > kMinLengthInSec ? lengthInSec : kMinLengthInSec; }
};

struct ParticleSystemEmissionState {
    float m_ParticleSpacing = 0;   // 1 / the rate particles of the last step (1 below 1e-4)
    float m_ToEmitAccumulator = 0; // fractional rate particle carried to the next step

    void Clear() { m_ParticleSpacing = m_ToEmitAccumulator = 0; }
};

// A list of sub-emitters, rebuilt every frame.
struct SubEmitterList {
    ParticleSystemSubEmitterData* data = nullptr;
    int count = 0;
};

struct ParticleSystemState {
    QParticleSystem* system;
    float accumulatedDt = 0;
    float delayT = 0;
    bool playing = false;
    bool stopEmitting = false;
    bool isSubEmitter = false;
    bool supportsProcedural = true;
    bool invalidateProcedural = false;
    int32_t numLoops = 0;
    engine::Mat4 localToWorld;
    engine::Mat4 worldToLocal;
    engine::Vec3 emitterVelocity{0, 0, 0};
    engine::Vec3 emitterScale{1, 1, 1};
    engine::AABB minMaxAABB{engine::Vec3(0, 0, 0), engine::Vec3(0, 0, 0)};
    float t = 0; // time within the current cycle
    SubEmitterList subEmittersBirth, subEmittersCollision, subEmittersDeath;
    void* cachedForces = nullptr;
    int numCachedForces = 0;
    void* cachedCollisionPlanes = nullptr;
    int numCachedCollisionPlanes = 0;
    SubEmitterEmitCommand* subEmitterCommands = nullptr; // stays empty: every event emits at once
    int numSubEmitterCommands = 0;
    int maxSubEmitterCommands = 0;
    ParticleSystemEmissionState emissionState;
    // The frame's matrix work, kept while the node stands still: the local-to-world matrix
    // without scale of a node-to-world matrix, and the inverse of a local-to-world matrix.
    mutable MatrixCache noScaleCache;
    mutable MatrixCache inverseCache;

    explicit ParticleSystemState(QParticleSystem* owner) : system(owner) {}
    ParticleSystemState(const ParticleSystemState&) = delete;
    ParticleSystemState& operator=(const ParticleSystemState&) = delete;
    ~ParticleSystemState();

    // Carries nothing: a document holds no run-time state.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // Advances the cycle time: capped at the length when not looping; wrapped once (with the
    // loop count) when looping.
    void Tick(const ParticleSystemReadOnlyState& settings, float dt);
    // Frees the frame's sub-emitter lists.
    void ClearSubEmitterCommandBuffer();
    // The local-to-world matrix without scale of a node-to-world matrix.
    const engine::Mat4& LocalToWorldNoScaleOf(const engine::Mat4& nodeToWorld) const;
    // localToWorld's general 3-D inverse.
    const engine::Mat4& InverseOfLocalToWorld() const {
        return inverseCache.get(localToWorld, [](const engine::Mat4& m) { return m.getInversed(); });
    }
};

// Frees one of the state's caches and marks it empty.
void FreeStateCache(void*& cache, int& count);

// Increases the library's seed counter (from 4919) and returns the new value.
uint32_t GetGlobalRandomSeed();
void ResetGlobalRandomSeed();

// (scale, offset) with value · scale + offset mapping min to 0 and max to 1.
std::pair<float, float> CalculateInverseLerpOffsetScale(const std::pair<float, float>& range);

} // namespace QLP
