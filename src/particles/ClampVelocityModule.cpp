/*
 * Update limits speed first and applies drag second, so drag acts on velocities already limited.
 * Each pass picks an evaluation mode once per call through RunInMode, then runs a loop compiled
 * for that mode over [fromIndex, toIndex). The loops work on the sum of the stored and the
 * animated velocity, but write back only the stored part. CheckConsistency brings the settings
 * into the ranges that this arithmetic relies on.
 */
#include "particles/ClampVelocityModule.h"

#include <algorithm>
#include <cmath>

#include "particles/Random.h"
#include "particles/SpaceTransform.h"

namespace QLP {

namespace {

using engine::Mat4;
using engine::Vec3;

// The two salts differ, so a particle's random limit and its random drag come from different draws
// of the same seed.
constexpr uint32_t kLimitSalt = 0x13371337u;
constexpr uint32_t kDragSalt = 0x53271233u;
constexpr float kFloatEpsilon = 1.1920929e-7f;

// Moves magnitude m towards limit by the fraction h of the excess: m 10, limit 4, h 0.5 gives 7. A
// magnitude at or below the limit is returned unchanged, and so is any magnitude when the limit is
// not a number.
float Limited(float m, float limit, float h) {
    return limit < m ? limit * h + m * (1 - h) : m;
}

template <ParticleSystemCurveEvalMode mode>
void MagnitudeUpdatePerAxisTpl(const MinMaxCurve& cx, const MinMaxCurve& cy, const MinMaxCurve& cz,
                               const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                               ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float h,
                               bool inWorldSpace) {
    Mat4 toLimits, back;
    const bool convert = GetTransformationMatrices(toLimits, back, !roState.moveWithTransform, inWorldSpace,
                                                   state.localToWorld);
    // Limits are scaled by the render scale before they are compared with particle velocities.
    const float rs = roState.GetRenderScale();
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        Vec3 v = ps.velocity[i] + ps.animatedVelocity[i];
        if (convert) v = toLimits.transformVector(v);
        const float t = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        const Vec3 limit = EvaluateAxes<mode>(cx, cy, cz, t, ps.randomSeed[i], kLimitSalt) * rs;
        const float limits[3] = {limit.x, limit.y, limit.z};
        float* axes[3] = {&v.x, &v.y, &v.z};
        for (int a = 0; a < 3; ++a) {
            // The sign is set aside so that the limit works on the size alone: -6 with limit 2 and
            // h 1 becomes -2.
            const float sign = *axes[a] < 0 ? -1.0f : 1.0f;
            *axes[a] = sign * Limited(std::fabs(*axes[a]), limits[a], h);
        }
        v = v - ps.animatedVelocity[i];
        if (convert) v = back.transformVector(v);
        ps.velocity[i] = v;
    }
}

template <ParticleSystemCurveEvalMode mode>
void MagnitudeUpdateTpl(const MinMaxCurve& magnitude, const ParticleSystemReadOnlyState& roState,
                        ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float h) {
    const float rs = roState.GetRenderScale();
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const Vec3 v = ps.velocity[i] + ps.animatedVelocity[i];
        const float len = v.length();
        // Nearly still particles get a zero direction, which avoids dividing by a length close to
        // 0.
        const Vec3 direction = len > kFloatEpsilon ? v / len : Vec3(0, 0, 0);
        const float t = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        const float limit = rs * Evaluate<mode>(magnitude, t, Random01FromSeed(ps.randomSeed[i], kLimitSalt));
        // The limit applies to the combined speed, so the animated part is taken off again before
        // the rest is stored.
        ps.velocity[i] = direction * Limited(len, limit, h) - ps.animatedVelocity[i];
    }
}

template <ParticleSystemCurveEvalMode mode>
void DragUpdateTpl(const MinMaxCurve& drag, bool bySize, bool byVelocity, ParticleSystemParticles& ps,
                   unsigned fromIndex, unsigned toIndex, float dt) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float t = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        float d = Evaluate<mode>(drag, t, Random01FromSeed(ps.randomSeed[i], kDragSalt));
        const Vec3 v = ps.velocity[i] + ps.animatedVelocity[i];
        const float q = v.lengthSquared();
        // Multiplies drag by the area of a circle whose diameter is the particle size: size 2 has
        // half 1, a factor of about 3.14.
        if (bySize) {
            const float half = ps.size[i] * 0.5f;
            d *= static_cast<float>(static_cast<double>(half) *
                                    (static_cast<double>(half) * 3.141592653589793));
        }
        const float len = std::sqrt(q);
        // q is the squared speed, so a particle at speed 3 gets 9 times the drag.
        if (byVelocity) d *= q;
        const Vec3 direction = len > 0 ? v / len : Vec3(0, 0, 0);
        // Drag takes a fixed amount off the speed: length 5, d 2 and dt 0.5 leave 4. Stopping at 0
        // keeps strong drag from reversing the motion.
        float newLen = len - d * dt;
        if (newLen <= 0) newLen = 0;
        ps.velocity[i] = direction * newLen - ps.animatedVelocity[i];
    }
}

// Only the x curve's state decides between constant and random pair; all three must have
// their optimized form for the optimized paths.
ParticleSystemCurveEvalMode PerAxisMode(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z) {
    if (x.minMaxState == kMMCScalar) return kEMScalar;
    if (!x.isOptimized || !y.isOptimized || !z.isOptimized) return kEMSlow;
    if (x.minMaxState == kMMCTwoCurves || x.minMaxState == kMMCTwoConstants) return kEMOptimizedMinMax;
    return kEMOptimized;
}

// The curves are rebuilt after the scalar changes because their optimized form has the scalar
// built in.
void ClampScalar(MinMaxCurve& curve, float lo, float hi) {
    curve.scalar = curve.scalar > lo ? std::min(curve.scalar, hi) : lo; // not a number: lo
    curve.BuildCurves();
}

} // namespace

void ClampVelocityModule::CheckConsistency() {
    // Update raises 1 - dampen to a fractional power, so dampen must not exceed 1.
    dampen = dampen > 0 ? std::min(dampen, 1.0f) : 0.0f; // not a number: 0
    for (MinMaxCurve* curve : {&x, &y, &z, &magnitude})
        ClampScalar(*curve, 0, INFINITY);
    ClampScalar(drag, 0, 100000);
}

void ClampVelocityModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                                 ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex,
                                 float dt) {
    if (dampen > 0) {
        // Makes damping independent of the step length: dampen 0.5 gives h 0.5 for a step of 1/30
        // and 0.75 for 1/15, the same as two short steps.
        const float h = 1 - powf(1 - dampen, dt * 30);
        if (separateAxis) {
            RunInMode(PerAxisMode(x, y, z), [&](auto mode) {
                MagnitudeUpdatePerAxisTpl<decltype(mode)::value>(x, y, z, roState, state, ps, fromIndex,
                                                                 toIndex, h, inWorldSpace);
            });
        } else {
            RunInMode(GetEvalMode(magnitude), [&](auto mode) {
                MagnitudeUpdateTpl<decltype(mode)::value>(magnitude, roState, ps, fromIndex, toIndex, h);
            });
        }
    }
    if (drag.scalar != 0) {
        RunInMode(GetEvalMode(drag), [&](auto mode) {
            DragUpdateTpl<decltype(mode)::value>(drag, multiplyDragByParticleSize,
                                                 multiplyDragByParticleVelocity, ps, fromIndex, toIndex, dt);
        });
    }
}

} // namespace QLP
