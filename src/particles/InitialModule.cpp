#include "particles/InitialModule.h"

#include <algorithm>
#include <cmath>

namespace QLP {

namespace {

using engine::Color4B;
using engine::Mat4;
using engine::Vec3;

using CurveFunction = float (*)(const MinMaxCurve&, float, float);

// Two constants are always mixed from the keys' values, optimized form or not.
float TwoConstantsFromKeys(const MinMaxCurve& curve, float, float r) {
    return EvaluateTwoConstants(curve, r);
}

CurveFunction StartCurveFunction(const MinMaxCurve& curve) {
    if (curve.minMaxState == kMMCTwoConstants && curve.editorCurves.min.GetKeyCount() > 0 &&
        curve.editorCurves.max.GetKeyCount() > 0)
        return TwoConstantsFromKeys;
    switch (GetEvalMode(curve)) {
    case kEMScalar:
        return Evaluate<kEMScalar>;
    case kEMOptimized:
        return Evaluate<kEMOptimized>;
    case kEMOptimizedMinMax:
        return Evaluate<kEMOptimizedMinMax>;
    default:
        return Evaluate<kEMSlow>;
    }
}

void ClampScalar(MinMaxCurve& curve, float lo, float hi) {
    curve.scalar = curve.scalar > lo ? std::min(curve.scalar, hi) : lo; // not a number: lo
    curve.BuildCurves();
}

} // namespace

Vec3 InitialModule::GetGravity(const ParticleSystemReadOnlyState& roState,
                               const ParticleSystemState& state) const {
    Vec3 gravity = Vec3(0, -9.8f, 0) * gravityModifier * roState.GetRenderScale();
    if (roState.moveWithTransform) gravity = state.InverseOfLocalToWorld().transformVector(gravity);
    return gravity;
}

void InitialModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                           ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex,
                           float dt) const {
    const Vec3 g = GetGravity(roState, state) * dt;
    if (g.lengthSquared() >= kLeastGravityStep) {
        Vec3* velocity = ps.velocity.data();
        for (unsigned i = fromIndex; i < toIndex; ++i)
            velocity[i] = velocity[i] + g;
    }
    Vec3* animated = ps.animatedVelocity.data();
    for (unsigned i = fromIndex; i < toIndex; ++i)
        animated[i] = Vec3(0, 0, 0);
    if (ps.usesRotationalSpeed) {
        float* speeds = ps.rotationalSpeed.data();
        for (unsigned i = fromIndex; i < toIndex; ++i)
            speeds[i] = 0;
    }
}

void InitialModule::Start(const ParticleSystemReadOnlyState& roState, const ParticleSystemState&,
                          ParticleSystemParticles& ps, const Mat4& matrix, unsigned fromIndex, float t) {
    const float time = std::isinf(m_InheritValues.time) && m_InheritValues.time > 0
                           ? t / roState.GetSafeLengthInSec()
                           : m_InheritValues.time;
    OptimizedMinMaxGradient gradient;
    startColor.InitializeOptimized(gradient);
    const CurveFunction lifetimeAt = StartCurveFunction(startLifetime);
    const CurveFunction sizeAt = StartCurveFunction(startSize);
    const CurveFunction rotationAt = StartCurveFunction(startRotation);
    const float renderScale = roState.GetRenderScale();
    const Vec3 direction(matrix.m[8], matrix.m[9], matrix.m[10]);
    const Vec3 origin = matrix.getTranslation();
    const Color4B inherited = m_InheritValues.color;

    const size_t count = ps.array_size();
    for (size_t i = fromIndex; i < count; ++i) {
        const uint32_t w = m_Random.Get();
        const float r = ToRandom01(w);
        const uint32_t b = (w >> 15) & 0xFF;
        Color4B color = Evaluate(startColor, gradient, time, b);
        color = MultiplyColor(color, inherited);
        // NaN (a curve that evaluates to it) starts at 0 like a negative value, or the particle
        // would never die.
        const float size = NonNegative(sizeAt(startSize, time, r)) * renderScale * m_InheritValues.size;
        const float lifetime = NonNegative(lifetimeAt(startLifetime, time, r)) * m_InheritValues.lifetime;
        const float rotation = m_InheritValues.rotation + rotationAt(startRotation, time, r);

        ps.position[i] = origin;
        ps.velocity[i] = direction;
        ps.animatedVelocity[i] = Vec3(0, 0, 0);
        ps.lifetime[i] = lifetime;
        ps.startLifetime[i] = lifetime;
        ps.size[i] = size;
        ps.rotation[i] = rotation;
        ps.color[i] = color;
        if (ps.usesRotationalSpeed) ps.rotationalSpeed[i] = 0;
        ps.randomSeed[i] = m_Random.Get();
        for (int a = 0; a < ps.numEmitAccumulators; ++a)
            ps.emitAccumulator[a][i] = 0;
    }
}

void InitialModule::CheckConsistency() {
    ClampScalar(startLifetime, 0.05f, 100000.0f);
    ClampScalar(startSize, 0, INFINITY);
    maxNumParticles = std::max(maxNumParticles, 0);
}

void InitialModule::ResetSeed(const ParticleSystemReadOnlyState& roState) {
    m_Random.SetSeed(roState.randomSeed != 0 ? roState.randomSeed : GetGlobalRandomSeed());
}

void InitialModule::AwakeFromLoad(QParticleSystem*, const ParticleSystemReadOnlyState& roState) {
    ResetSeed(roState);
}

int InitialModule::GetSafeMaxNumParticles() const {
    return std::min(std::max(maxNumParticles, 0), kMaxParticleCeiling);
}

} // namespace QLP
