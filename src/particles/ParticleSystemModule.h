#pragma once
// Base of the particle modules, and the conventions they share: particle ranges are [from,
// to); a particle's normalised age is (start lifetime - remaining) / start lifetime, 0 for a
// particle born with no lifetime; a module limiting or damping motion works on velocity plus
// animated velocity and writes back the result minus the animated velocity.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemState.h"
#include "particles/Random.h"

namespace QLP {

class ParticleSystemModule {
public:
    explicit ParticleSystemModule(bool enabledByDefault = false) : enabled(enabledByDefault) {}
    virtual ~ParticleSystemModule() = default;

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool on) { enabled = on; }

    // "enabled", the first field of every module's document object.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    bool enabled;
};

inline float NormalizedAge(float startLifetime, float lifetime) {
    // Divides unconditionally (by 1 where the answer is 0), so loops over particles vectorise.
    const bool alive = startLifetime > 0;
    const float age = (startLifetime - lifetime) / (alive ? startLifetime : 1.0f);
    return alive ? age : 0.0f;
}

// t clamped to [0, 1]; NaN gives 0.
inline float Clamp01(float t) {
    return t > 0 ? (t < 1 ? t : 1.0f) : 0.0f;
}

// A size or rate factor that may not go below 0; NaN gives 0.
inline float NonNegative(float v) {
    return v > 0 ? v : 0.0f;
}

// Runs body(std::integral_constant<mode>) for the mode, so that each mode has its own loop
// instance and the loop body never tests the mode.
template <class Body> void RunInMode(ParticleSystemCurveEvalMode mode, Body&& body) {
    switch (mode) {
    case kEMScalar:
        body(std::integral_constant<ParticleSystemCurveEvalMode, kEMScalar>());
        break;
    case kEMOptimized:
        body(std::integral_constant<ParticleSystemCurveEvalMode, kEMOptimized>());
        break;
    case kEMOptimizedMinMax:
        body(std::integral_constant<ParticleSystemCurveEvalMode, kEMOptimizedMinMax>());
        break;
    default:
        body(std::integral_constant<ParticleSystemCurveEvalMode, kEMSlow>());
        break;
    }
}

// Three per-axis curves at t in the mode, with the first, second and third draws of a
// generator seeded with seed + salt as their random values.
template <ParticleSystemCurveEvalMode mode>
engine::Vec3 EvaluateAxes(const CurveInMode<mode>& x, const CurveInMode<mode>& y, const CurveInMode<mode>& z,
                          float t, uint32_t seed, uint32_t salt) {
    Rand random(seed + salt);
    const float rx = Random01(random), ry = Random01(random), rz = Random01(random);
    return engine::Vec3(x(t, rx), y(t, ry), z(t, rz));
}
template <ParticleSystemCurveEvalMode mode>
engine::Vec3 EvaluateAxes(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z, float t,
                          uint32_t seed, uint32_t salt) {
    return EvaluateAxes(CurveInMode<mode>(x), CurveInMode<mode>(y), CurveInMode<mode>(z), t, seed, salt);
}

// The by-speed modules' map from a speed to curve or gradient time: range.x (times the render
// scale) to 0, range.y to 1, clamped. Bounds that are equal after the render scale leave no
// width to divide by: a speed above the bound reads 1, any other 0.
class SpeedToTime {
public:
    SpeedToTime(const engine::Vec2& range, float renderScale) {
        const float lo = range.x * renderScale, hi = range.y * renderScale;
        if (lo == hi) {
            m_Step = true;
            m_Bound = hi;
            return;
        }
        const std::pair<float, float> scaleOffset = CalculateInverseLerpOffsetScale({lo, hi});
        m_Scale = scaleOffset.first;
        m_Offset = scaleOffset.second;
    }
    float operator()(float speed) const {
        if (m_Step) return speed > m_Bound ? 1.0f : 0.0f;
        return Clamp01(m_Offset + speed * m_Scale);
    }

private:
    float m_Scale = 0, m_Offset = 0, m_Bound = 0;
    bool m_Step = false;
};

} // namespace QLP
