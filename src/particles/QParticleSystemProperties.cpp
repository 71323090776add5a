// The node's properties as scene files set them: the record converters, and the setters with
// more to do than store a value.
#include <algorithm>
#include <cmath>

#include "engine/Material.h"
#include "particles/QParticleSystem.h"

namespace QLP {

namespace {

// The key a two-constant curve without keys receives.
const Keyframe kNeutralKey(0, 0);

// Leaves the curve with exactly one key: an empty curve gets the neutral key, passed as a
// one-element range, and a longer one loses everything from index 1 on. A curve of three keys
// keeps its first.
void KeepFirstKeyOnly(AnimationCurve& curve) {
    if (curve.GetKeyCount() == 0) {
        curve.Assign(&kNeutralKey, &kNeutralKey + 1);
    } else if (curve.GetKeyCount() > 1) {
        curve.RemoveKeys(1, curve.GetKeyCount());
    }
}

} // namespace

// Rebuilds a runtime curve from its scene record. The polynomial form is derived here and is no
// part of the record, so TransferMinMaxCurveToData writes back only scalar, mode and editor keys;
// after a two-constant load that is one key per curve.
void QParticleSystem::TransferMinMaxCurveFromData(MinMaxCurve& curve, const MinMaxCurveData& data) const {
    curve.scalar = data.scalar;
    curve.minMaxState = static_cast<int16_t>(data.mode);
    TransferAnimationCurveFromData(curve.editorCurves.max, data.maxCurve);
    TransferAnimationCurveFromData(curve.editorCurves.min, data.minCurve);
    if (data.mode == kMMCTwoConstants) {
        KeepFirstKeyOnly(curve.editorCurves.max);
        KeepFirstKeyOnly(curve.editorCurves.min);
    }
    // Has to stay last: BuildCurves takes the editor curves, scalar and mode, so running it before
    // the trimming would build from keys that are then removed.
    curve.isOptimized = BuildCurves(curve.polyCurves, curve.editorCurves, curve.scalar, curve.minMaxState);
}

void QParticleSystem::TransferMinMaxCurveToData(const MinMaxCurve& curve, MinMaxCurveData& data) const {
    data.scalar = curve.scalar;
    data.mode = curve.minMaxState;
    TransferAnimationCurveToData(curve.editorCurves.max, data.maxCurve);
    TransferAnimationCurveToData(curve.editorCurves.min, data.minCurve);
}

void QParticleSystem::TransferMinMaxGradientFromData(MinMaxGradient& gradient,
                                                     const MinMaxGradientData& data) const {
    gradient.minMaxState = static_cast<int16_t>(data.mode);
    gradient.minColor = data.minColor;
    gradient.maxColor = data.maxColor;
    TransferGradientNEWFromData(gradient.minGradient, data.minGradient);
    TransferGradientNEWFromData(gradient.maxGradient, data.maxGradient);
}

void QParticleSystem::TransferMinMaxGradientToData(const MinMaxGradient& gradient,
                                                   MinMaxGradientData& data) const {
    data.mode = gradient.minMaxState;
    data.minColor = gradient.minColor;
    data.maxColor = gradient.maxColor;
    TransferGradientNEWToData(gradient.minGradient, data.minGradient);
    TransferGradientNEWToData(gradient.maxGradient, data.maxGradient);
}

void QParticleSystem::TransferEmissionFromData(ParticleSystemEmissionData& emission,
                                               const EmissionData& data) const {
    emission.m_BurstCount = static_cast<uint8_t>(data.bursts.size());
    const size_t n =
        std::min(data.bursts.size(), static_cast<size_t>(ParticleSystemEmissionData::kMaxNumBursts));
    for (size_t i = 0; i < n; ++i) {
        emission.BurstTimeRef(static_cast<int>(i)) = data.bursts[i].time;
        emission.BurstCountRef(static_cast<int>(i)) = data.bursts[i].count;
    }
}

void QParticleSystem::TransferEmissionToData(const ParticleSystemEmissionData& emission,
                                             EmissionData& data) const {
    // A reused record would otherwise keep its old bursts ahead of the new ones.
    data.bursts.clear();
    for (int i = 0; i < emission.NumBursts(); ++i)
        data.bursts.push_back(BurstData{emission.BurstTime(i), emission.BurstCount(i)});
}

// Stores the bursts, then sizes the particle memory as longest start lifetime times highest rate,
// plus the burst counts. Lifetime 5, rate 10 and bursts of 20 and 10 give 80, unless the node's
// own maximum is lower. Lifetime and rate must be set before this call, as the estimate uses their
// current values.
void QParticleSystem::setEmissionModuleBurstData(const EmissionData& data) {
    ParticleSystemEmissionData& emission = m_EmissionModule.GetEmissionData();
    TransferEmissionFromData(emission, data);
    // Worked out in double and kept within the particle ceiling: scene files can give any
    // lifetime, rate and count.
    double n = std::floor(static_cast<double>(CurveGetMaxValue(m_InitialModule.startLifetime)) *
                          static_cast<double>(CurveGetMaxValue(emission.rate)));
    for (int i = 0; i < emission.NumBursts(); ++i)
        n += emission.BurstCount(i);
    // The negated test also turns a NaN into 0, as from an infinite lifetime times a zero rate;
    // the cast to int below needs a number in range.
    if (!(n > 0)) n = 0;
    n = std::min(n, static_cast<double>(kMaxParticleCeiling));
    allocMemory(std::min(static_cast<int>(n), m_InitialModule.GetSafeMaxNumParticles()));
}

// The scale is held twice and both copies must agree: AnalyticBounds reads the renderer's, while
// the read-only state carries its own.
void QParticleSystem::setRendererScale(float scale) {
    m_Renderer->m_Scale = scale;
    m_ReadOnlyState->renderScale = scale;
}

float QParticleSystem::getRendererScale() const {
    return m_Renderer->m_Scale;
}

float QParticleSystem::getRendererSortingFudge() const {
    return m_Renderer->GetSortingFudge();
}

} // namespace QLP
