#pragma once
// The keyframed curve: keys sorted by time joined by cubic Hermite segments, with a wrap rule
// before the first key and after the last. Evaluation keeps the last segment used as a
// polynomial (one cache for Evaluate, one for EvaluateClamp), so sampling at slowly moving
// times costs one cubic per sample. Evaluation is logically read-only but writes the caches:
// one curve must not be evaluated from two threads at once.

#include <cstdint>
#include <utility>

#include "engine/Math.h"
#include "particles/KeyframeTpl.h"
#include "particles/dynamic_array.h"

namespace QLP {

// Wrap rules as the curve stores them. The outside world (records, getters) uses the external
// codes 2 (loop), 4 (ping-pong) and 8 (clamp, also for every other value).
enum CurveInternalInfinity {
    kInternalPingPong = 0,
    kInternalRepeat = 1,
    kInternalClamp = 2,
};
int ToInternalInfinity(int external);
int FromInternalInfinity(int internal);

template <class T> class AnimationCurveTpl {
public:
    typedef KeyframeTpl<T> Keyframe;
    typedef dynamic_array<Keyframe> KeyframeContainer;

    // One segment as d + x·(c + x·(b + x·a)) with x = t - time, valid for time ≤ t < timeEnd.
    struct Cache {
        int32_t index = 0; // left key of the segment; -1 gives the key searches no hint
        float time;
        float timeEnd = 0;
        T coeff[4]; // a, b, c, d
        Cache();
        void Invalidate();
        bool Covers(float t) const { return time <= t && t < timeEnd; }
        T Value(float t) const;
    };

    AnimationCurveTpl();

    T Evaluate(float t) const;
    // Clamps at both ends whatever the wrap rules say. Needs at least one key.
    T EvaluateClamp(float t) const;
    // The Hermite form; reads the evaluation cache as a hint only. Needs at least one key.
    void EvaluateWithoutCache(float t, T& out) const;
    // t brought into [first key time, last key time] by the wrap rules. Needs a key.
    float WrapTime(float t) const;

    int FindIndex(float t) const;
    int FindIndex(const Cache& cache, float t) const;
    void FindIndexForSampling(const Cache& cache, float t, int& lhs, int& rhs) const;
    void CalculateCacheData(Cache& cache, int lhs, int rhs, float timeOffset) const;

    // Inserts in time order and answers the index; -1 (and no change) when a key already has
    // that time.
    int AddKey(const Keyframe& key);
    // Erases the keys [first, last).
    void RemoveKeys(int first, int last);
    // Replaces every key, in the order given (not sorted).
    void Assign(const Keyframe* first, const Keyframe* last);
    // (first key time, last key time); (+infinity, -infinity) without keys.
    std::pair<float, float> GetRange() const;

    int GetKeyCount() const { return static_cast<int>(m_Curve.size()); }
    const Keyframe& GetKey(int i) const { return m_Curve[static_cast<size_t>(i)]; }
    // Direct access to the keys: a caller that changes them calls InvalidateCache.
    Keyframe& GetKey(int i) { return m_Curve[static_cast<size_t>(i)]; }
    KeyframeContainer& GetArray() { return m_Curve; }
    const KeyframeContainer& GetArray() const { return m_Curve; }

    void InvalidateCache();
    void SetPreInfinity(int external);
    void SetPostInfinity(int external);
    int GetPreInfinity() const { return FromInternalInfinity(m_PreInfinity); }
    int GetPostInfinity() const { return FromInternalInfinity(m_PostInfinity); }
    int GetPreInfinityInternal() const { return m_PreInfinity; }
    int GetPostInfinityInternal() const { return m_PostInfinity; }

    const Cache& GetEvaluationCache() const { return m_Cache; }
    const Cache& GetClampCache() const { return m_ClampCache; }

    // Walks the stored fields (serialization defines it).
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    T EvaluateLooped(float t, float first, float range) const;
    void SetConstantCache(Cache& cache, float from, float to, const T& value) const;

    mutable Cache m_Cache;
    mutable Cache m_ClampCache;
    KeyframeContainer m_Curve;
    int32_t m_PreInfinity = kInternalClamp;
    int32_t m_PostInfinity = kInternalClamp;
};

typedef AnimationCurveTpl<float> AnimationCurve;
typedef AnimationCurveTpl<engine::Vec3> AnimationCurveVec3;
typedef AnimationCurveTpl<engine::Quaternion> AnimationCurveQuat;

extern template class AnimationCurveTpl<float>;
extern template class AnimationCurveTpl<engine::Vec3>;
extern template class AnimationCurveTpl<engine::Quaternion>;

// The stepped rule. A segment steps when the left key's outSlope or the right key's inSlope
// is +infinity (-infinity and NaN do not): per component for the vector, all or nothing for
// the quaternion.
void SetupStepped(float coeff[4], const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs);
void SetupStepped(engine::Vec3 coeff[4], const KeyframeTpl<engine::Vec3>& lhs,
                  const KeyframeTpl<engine::Vec3>& rhs);
void SetupStepped(engine::Quaternion coeff[4], const KeyframeTpl<engine::Quaternion>& lhs,
                  const KeyframeTpl<engine::Quaternion>& rhs);
void HandleSteppedCurve(const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs, float& value);
void HandleSteppedCurve(const KeyframeTpl<engine::Vec3>& lhs, const KeyframeTpl<engine::Vec3>& rhs,
                        engine::Vec3& value);
void HandleSteppedCurve(const KeyframeTpl<engine::Quaternion>& lhs,
                        const KeyframeTpl<engine::Quaternion>& rhs, engine::Quaternion& value);
// Marks the slope +infinity where the segment steps (per component for both vector types).
void HandleSteppedTangent(const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs, float& slope);
void HandleSteppedTangent(const KeyframeTpl<engine::Vec3>& lhs, const KeyframeTpl<engine::Vec3>& rhs,
                          engine::Vec3& slope);
void HandleSteppedTangent(const KeyframeTpl<engine::Quaternion>& lhs,
                          const KeyframeTpl<engine::Quaternion>& rhs, engine::Quaternion& slope);

// Value and time transforms of every key; each invalidates the caches.
void ScaleCurveValue(AnimationCurve& curve, float scale);
void OffsetCurveValue(AnimationCurve& curve, float offset);
void ScaleCurveTime(AnimationCurve& curve, float scale);
void OffsetCurveTime(AnimationCurve& curve, float offset);

} // namespace QLP
