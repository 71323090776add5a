/*
 * Turns keyframes into cubic segments and evaluates the curve's first and second integrals in
 * closed form. BuildCurve comes first, then either Integrate or DoubleIntegrate; after that only
 * the matching evaluation and range search give meaningful answers, because the coefficients have
 * been divided in place. The two caches hold what has accumulated up to each segment's start, so
 * one evaluation touches a single segment.
 */
#include "particles/PolynomialCurve.h"

#include <algorithm>

#include "particles/MinMaxCurve.h"
#include "particles/PolynomialRoots.h"

namespace QLP {

namespace {

void Reset(PolynomialCurve& curve) {
    curve.segmentCount = 1;
    for (int i = 0; i < PolynomialCurve::kMaxNumSegments; ++i) {
        curve.segments[i] = Polynomial();
        curve.integrationCache[i] = 0;
        curve.doubleIntegrationCache[i] = 0;
        curve.times[i] = 0;
    }
    // Must follow the loop, which zeroes this entry; with an end of 0, FindSegment would answer -1
    // for positive times.
    curve.times[0] = 1.01f;
}

void CopySegment(Polynomial& out, const AnimationCurve& curve, int lhs, int rhs) {
    AnimationCurve::Cache cache;
    curve.CalculateCacheData(cache, lhs, rhs, 0.0f);
    for (int k = 0; k < 4; ++k)
        out.coeff[k] = cache.coeff[k];
}

} // namespace

// Counts the gaps between keys plus a constant end on either side that falls short of 0 or 1. Nine
// keys from 0 to 1 need 8 segments and fit; keys at 0.2 and 0.6 need 2 - 0 + 1 = 3.
bool PolynomialCurve::IsValidCurve(const AnimationCurve& curve) {
    const int count = curve.GetKeyCount();
    if (count == 0) return true;
    const int segmentsNeeded =
        count - (curve.GetKey(0).time == 0.0f ? 1 : 0) + (curve.GetKey(count - 1).time != 1.0f ? 1 : 0);
    return segmentsNeeded <= kMaxNumSegments;
}

bool PolynomialCurve::BuildCurve(const AnimationCurve& curve, float scale) {
    Reset(*this);
    const int count = curve.GetKeyCount();
    if (count == 0) return true;
    if (count == 1) {
        segments[0].coeff[3] = curve.GetKey(0).value * scale;
        return true;
    }
    // More segments than the form has room for: keep the value 0 rather than write past it.
    if (!IsValidCurve(curve)) return false;

    const int n = count - 1;
    int offset = 0;
    if (curve.GetKey(0).time != 0.0f) {
        segments[0].SetConstant(curve.GetKey(0).value);
        times[0] = curve.GetKey(0).time;
        offset = 1;
    }
    for (int i = 0; i < n; ++i) {
        CopySegment(segments[offset + i], curve, i, i + 1);
        times[offset + i] = curve.GetKey(i + 1).time;
    }
    segmentCount = n + offset;
    if (curve.GetKey(count - 1).time != 1.0f) {
        segments[segmentCount].SetConstant(curve.GetKey(count - 1).value);
        ++segmentCount;
    }
    // Overwrites the last end, be it a key's 1.0 or the 0 that Reset left for a constant tail.
    // Keys at 0.2 and 0.6 end up with the times 0.2, 0.6 and 1.01.
    times[segmentCount - 1] = 1.01f;
    for (int i = 0; i < segmentCount; ++i)
        segments[i].Scale(scale);
    return true;
}

// Expects the undivided coefficients, since the divisors 2, 3 and 4 are applied here.
void PolynomialCurve::GenerateIntegrationCache(PolynomialCurve& curve) {
    curve.integrationCache[0] = 0;
    for (int i = 1; i < curve.segmentCount; ++i) {
        const Polynomial& p = curve.segments[i - 1];
        const float length = curve.times[i - 1] - curve.SegmentStart(i - 1);
        curve.integrationCache[i] =
            curve.integrationCache[i - 1] +
            length * (p.coeff[3] +
                      length * (p.coeff[2] / 2 + length * (p.coeff[1] / 3 + length * p.coeff[0] / 4)));
    }
}

void PolynomialCurve::GenerateDoubleIntegrationCache(PolynomialCurve& curve) {
    curve.doubleIntegrationCache[0] = 0;
    for (int i = 1; i < curve.segmentCount; ++i) {
        const Polynomial& p = curve.segments[i - 1];
        // Works on coefficients DoubleIntegrate has already divided and on a filled
        // integrationCache. A constant 2 over a first segment of length 0.5 has become 1, so the
        // next entry is 0 + 0.5·0 + 0.25·1 = 0.25.
        const float m = std::max(0.0f, curve.times[i - 1] - curve.SegmentStart(i - 1));
        curve.doubleIntegrationCache[i] =
            curve.doubleIntegrationCache[i - 1] + m * curve.integrationCache[i - 1] + m * m * p.Evaluate(m);
    }
}

void PolynomialCurve::Integrate() {
    // The cache is filled while the coefficients are still the curve's own; dividing first would
    // apply the divisors twice.
    GenerateIntegrationCache(*this);
    for (int i = 0; i < segmentCount; ++i) {
        segments[i].coeff[0] /= 4;
        segments[i].coeff[1] /= 3;
        segments[i].coeff[2] /= 2;
    }
}

void PolynomialCurve::DoubleIntegrate() {
    GenerateIntegrationCache(*this);
    for (int i = 0; i < segmentCount; ++i) {
        segments[i].coeff[0] /= 20;
        segments[i].coeff[1] /= 12;
        segments[i].coeff[2] /= 6;
        segments[i].coeff[3] /= 2;
    }
    GenerateDoubleIntegrationCache(*this);
}

float PolynomialCurve::EvaluateIntegrated(float t) const {
    const int i = FindSegment(t);
    if (i < 0) return 1.0f;
    const float x = t - SegmentStart(i);
    return integrationCache[i] + x * segments[i].Evaluate(x);
}

float PolynomialCurve::EvaluateDoubleIntegrated(float t) const {
    const int i = FindSegment(t);
    if (i < 0) return 1.0f;
    const float x = t - SegmentStart(i);
    return doubleIntegrationCache[i] + x * integrationCache[i] + x * x * segments[i].Evaluate(x);
}

std::pair<float, float> PolynomialCurve::FindMinMaxIntegrated() const {
    std::pair<float, float> range(0.0f, 0.0f);
    for (int i = 0; i < segmentCount; ++i) {
        const float start = SegmentStart(i);
        const float end = times[i];
        const Polynomial& p = segments[i];
        float roots[3];
        // A segment's integral is x times the divided cubic, so the factors 4, 3 and 2 restore the
        // original curve, whose zeros are where the integral can turn.
        const int n = FindCubicRoots(4 * p.coeff[0], 3 * p.coeff[1], 2 * p.coeff[2], p.coeff[3], roots);
        for (int r = 0; r < n; ++r) {
            const float t = start + roots[r];
            if (start <= t && t < end) CalculateMinMax(range, EvaluateIntegrated(t));
        }
        CalculateMinMax(range, EvaluateIntegrated(end));
    }
    return range;
}

std::pair<float, float> PolynomialCurve::FindMinMaxDoubleIntegrated() const {
    std::pair<float, float> range(0.0f, 0.0f);
    float t = 0.05f;
    // The double integral is a quintic and its derivative a quartic, beyond FindCubicRoots, so the
    // range comes from 20 samples between 0.05 and 1.
    for (int i = 0; i < 20; ++i) {
        CalculateMinMax(range, EvaluateDoubleIntegrated(t));
        t += 0.05f;
    }
    return range;
}

} // namespace QLP
