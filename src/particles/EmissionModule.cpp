/*
 * Works out how many particles a step emits. Emit turns the rate into a fractional count for the
 * elapsed time or the distance travelled, adds the remainder carried in the emission state, takes
 * the whole part and, for the time type, adds the bursts that fall in the step. The emission state
 * must therefore persist between calls, or low rates would never add up to a particle.
 */
#include "particles/EmissionModule.h"

#include <cmath>

namespace QLP {

// The index is not checked: i must lie in [0, kMaxNumBursts).
float ParticleSystemEmissionData::BurstTime(int i) const {
    const float times[kMaxNumBursts] = {time0, time1, time2, time3};
    return times[i];
}

uint16_t ParticleSystemEmissionData::BurstCount(int i) const {
    const uint16_t counts[kMaxNumBursts] = {cnt0, cnt1, cnt2, cnt3};
    return counts[i];
}

float& ParticleSystemEmissionData::BurstTimeRef(int i) {
    float* times[kMaxNumBursts] = {&time0, &time1, &time2, &time3};
    return *times[i];
}

uint16_t& ParticleSystemEmissionData::BurstCountRef(int i) {
    uint16_t* counts[kMaxNumBursts] = {&cnt0, &cnt1, &cnt2, &cnt3};
    return *counts[i];
}

void EmissionModule::CheckConsistency() {
    ParticleSystemEmissionData& data = m_EmissionData;
    // Written as a negated test so that not a number also becomes 0.
    if (!(data.rate.scalar > 0)) data.rate.scalar = 0;
    data.rate.BuildCurves();
    for (int i = 0; i < data.NumBursts(); ++i) {
        float& time = data.BurstTimeRef(i);
        if (!(time > 0)) time = 0;
    }
}

// Answers the particles due over duration, not a rate: a rate of 10 over 0.1 gives 1.
float EmissionModule::EmissionRateAt(const ParticleSystemEmissionData& data, float length, float time,
                                     float duration) {
    const MinMaxCurve& rate = data.rate;
    float v;
    if (rate.minMaxState == kMMCScalar) {
        v = rate.scalar;
    } else if (rate.minMaxState == kMMCTwoConstants) {
        // For two constants, the upper one is the first key of the max curve times the scalar.
        v = rate.editorCurves.max.GetKeyCount() > 0 ? rate.scalar * rate.editorCurves.max.GetKey(0).value
                                                    : 0.0f;
    } else {
        const float u = time / (length > kMinLengthInSec ? length : kMinLengthInSec);
        // The polynomial form already contains the scalar; the editor curve has to be multiplied
        // by it.
        v = rate.isOptimized ? rate.polyCurves.max.Evaluate(u)
                             : rate.editorCurves.max.Evaluate(u) * rate.scalar;
    }
    return (v > 0 ? v : 0.0f) * duration; // NaN is not above 0
}

namespace {

// Each burst whose time lies in (start - 0.0001, end) adds its count.
unsigned BurstsIn(const ParticleSystemEmissionData& data, float start, float end) {
    unsigned amount = 0;
    for (int i = 0; i < data.NumBursts(); ++i) {
        const float time = data.BurstTime(i);
        if (time - start > -0.0001f && end > time) amount += data.BurstCount(i);
    }
    return amount;
}

} // namespace

void EmissionModule::Emit(const ParticleSystemReadOnlyState& roState,
                          ParticleSystemEmissionState& emissionState, unsigned& amount, unsigned& rateCount,
                          const ParticleSystemEmissionData& data, const engine::Vec3& emitterVelocity,
                          float fromT, float toT, float dt, float length, unsigned maxAmount) {
    const float F = fromT, T = toT, L = length;
    float c = 0;
    if (data.m_Type != kEmissionTypeTime) {
        const float renderScale = roState.GetRenderScale();
        // At render scale 0 no distance is ever travelled on screen.
        c = renderScale != 0 ? EmissionRateAt(data, L, T, dt) / renderScale * emitterVelocity.length() : 0.0f;
    } else if (F > 0 && T >= F) {
        c = EmissionRateAt(data, L, T, T - F);
    } else if (F > 0) {
        // The step wrapped past the end of the cycle, so both pieces are added: with L 5, F 4.9
        // and T 0.1, that is 0.1 at the start plus 0.1 at the end.
        const float end = T > 0 ? T : 0.0f;
        c = EmissionRateAt(data, L, end, end) + EmissionRateAt(data, L, L, L - F);
    } else if (T > 0) {
        c = EmissionRateAt(data, L, T, T);
    }
    // Negative and undefined counts become 0, but +infinity is kept and later fills all the room.
    if (!std::isfinite(c) || c < 0) c = std::isinf(c) && c > 0 ? c : 0.0f;
    // Spacing is the share of the step between two particles: 4 particles give 0.25.
    emissionState.m_ParticleSpacing = c >= 0.0001f ? 1.0f / c : 1.0f;

    // The whole number is cut to the room before it becomes an integer; the fraction carries
    // on as it would.
    const float acc = c + emissionState.m_ToEmitAccumulator;
    const float whole = std::floor(acc);
    const float room = static_cast<float>(maxAmount);
    const unsigned n = whole < room ? static_cast<unsigned>(whole) : maxAmount;
    // Only the fraction carries over: 0.4 plus a stored 0.7 emits 1 and keeps about 0.1. Whole
    // particles cut for lack of room are dropped.
    emissionState.m_ToEmitAccumulator = std::isfinite(acc) ? acc - whole : 0.0f;
    amount = n;
    rateCount = n;

    // rateCount stays without bursts, and emission by distance has none.
    if (data.m_Type != kEmissionTypeTime) return;
    unsigned bursts = 0;
    if (F > 0 && T >= F) {
        bursts = BurstsIn(data, F, T);
    } else if (F > 0) {
        // The small extension past L lets a burst placed exactly at the end of the cycle fire.
        bursts = BurstsIn(data, 0, T > 0 ? T : 0.0f) + BurstsIn(data, F, L + 0.0001f);
    } else {
        bursts = BurstsIn(data, 0, T > 0 ? T : 0.0f);
    }
    amount += bursts;
}

} // namespace QLP
