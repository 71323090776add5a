#pragma once
// The full polynomial form of a keyframed curve: up to eight cubic segments, one per pair of
// keys plus constant ends where the keys do not reach 0 or 1. Segment i runs from the end of
// segment i-1 (0 for the first) up to and including times[i]; the last one ends at 1.01, so
// every normalised time is found. Integrate and DoubleIntegrate replace the coefficients
// (a fresh build is needed to integrate again).

#include <cstdint>
#include <utility>

#include "particles/AnimationCurveTpl.h"
#include "particles/Polynomial.h"

namespace QLP {

struct PolynomialCurve {
    static constexpr int kMaxNumSegments = 8;

    Polynomial segments[kMaxNumSegments];
    float integrationCache[kMaxNumSegments] = {};       // integral from 0 to each segment's start
    float doubleIntegrationCache[kMaxNumSegments] = {}; // double integral from 0 to each start
    float times[kMaxNumSegments] = {1.01f};             // end of each segment
    int32_t segmentCount = 1;

    // Answers false, leaving the value 0 everywhere, for a curve that needs more than eight
    // segments (IsValidCurve).
    bool BuildCurve(const AnimationCurve& curve, float scale);
    static bool IsValidCurve(const AnimationCurve& curve);
    void Integrate();
    void DoubleIntegrate();
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;
    static void GenerateIntegrationCache(PolynomialCurve& curve);
    static void GenerateDoubleIntegrationCache(PolynomialCurve& curve);

    // The segment that holds t, or -1 when t lies beyond the last segment.
    int FindSegment(float t) const {
        for (int i = 0; i < segmentCount; ++i)
            if (t <= times[i]) return i;
        return -1;
    }
    float SegmentStart(int i) const { return i == 0 ? 0.0f : times[i - 1]; }

    // Each answers 1 past the last segment.
    float Evaluate(float t) const {
        const int i = FindSegment(t);
        return i < 0 ? 1.0f : segments[i].Evaluate(t - SegmentStart(i));
    }
    float EvaluateIntegrated(float t) const;
    float EvaluateDoubleIntegrated(float t) const;
};

} // namespace QLP
