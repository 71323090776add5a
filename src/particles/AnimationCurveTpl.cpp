/*
 * Samples curves of float, vector and quaternion keys as cubic Hermite segments, component by
 * component. Evaluate and EvaluateClamp each try their own cached segment first; on a miss they
 * look for the neighbouring keys, starting at the cached index, and keep the resulting cubic for
 * the next call. Times outside the keys are clamped, repeated or mirrored. Keys must stay in
 * ascending time order, because the searches rely on it, and a change to keys or rules must come
 * with a cache reset, because a cache hit is answered without looking at the keys.
 */
#include "particles/AnimationCurveTpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QLP {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kMinSegmentLength = 0.0001f;

// Curve formulas run per component; these give the components of each value type.
template <class T> struct Components;
template <> struct Components<float> {
    static constexpr int kCount = 1;
    static float& at(float& v, int) { return v; }
    static float at(const float& v, int) { return v; }
};
template <> struct Components<engine::Vec3> {
    static constexpr int kCount = 3;
    static float& at(engine::Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
    static float at(const engine::Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
};
template <> struct Components<engine::Quaternion> {
    static constexpr int kCount = 4;
    static float& at(engine::Quaternion& v, int i) {
        return i == 0 ? v.x : (i == 1 ? v.y : (i == 2 ? v.z : v.w));
    }
    static float at(const engine::Quaternion& v, int i) {
        return i == 0 ? v.x : (i == 1 ? v.y : (i == 2 ? v.z : v.w));
    }
};

// Only +infinity steps: a value above the largest finite float.
inline bool IsStepSlope(float slope) {
    return slope > std::numeric_limits<float>::max();
}

// One end is enough: an infinite slope leaving the left key or entering the right key makes the
// segment hold the left value.
template <class T> bool ComponentSteps(const KeyframeTpl<T>& lhs, const KeyframeTpl<T>& rhs, int k) {
    typedef Components<T> C;
    return IsStepSlope(C::at(lhs.outSlope, k)) || IsStepSlope(C::at(rhs.inSlope, k));
}

template <class T> bool AnySteps(const KeyframeTpl<T>& lhs, const KeyframeTpl<T>& rhs) {
    for (int k = 0; k < Components<T>::kCount; ++k)
        if (ComponentSteps(lhs, rhs, k)) return true;
    return false;
}

// Turns the cubic of a stepping component into the constant left value. The infinite slope would
// otherwise leave infinities or NaN in the coefficients. Components that do not step keep their
// cubic.
template <class T>
void SetupSteppedPerComponent(T coeff[4], const KeyframeTpl<T>& lhs, const KeyframeTpl<T>& rhs) {
    typedef Components<T> C;
    for (int k = 0; k < C::kCount; ++k) {
        if (!ComponentSteps(lhs, rhs, k)) continue;
        C::at(coeff[0], k) = 0;
        C::at(coeff[1], k) = 0;
        C::at(coeff[2], k) = 0;
        C::at(coeff[3], k) = C::at(lhs.value, k);
    }
}

template <class T>
void HandleSteppedPerComponent(const KeyframeTpl<T>& lhs, const KeyframeTpl<T>& rhs, T& value) {
    typedef Components<T> C;
    for (int k = 0; k < C::kCount; ++k)
        if (ComponentSteps(lhs, rhs, k)) C::at(value, k) = C::at(lhs.value, k);
}

template <class T>
void HandleSteppedTangentPerComponent(const KeyframeTpl<T>& lhs, const KeyframeTpl<T>& rhs, T& slope) {
    typedef Components<T> C;
    for (int k = 0; k < C::kCount; ++k)
        if (ComponentSteps(lhs, rhs, k)) C::at(slope, k) = kInfinity;
}

} // namespace

// Values other than 2 and 4 all become clamp, and clamp goes back out as 8, so an external value
// of 1 returns as 8 after a round trip.
int ToInternalInfinity(int external) {
    switch (external) {
    case 2:
        return kInternalRepeat;
    case 4:
        return kInternalPingPong;
    default:
        return kInternalClamp;
    }
}

int FromInternalInfinity(int internal) {
    switch (internal) {
    case kInternalRepeat:
        return 2;
    case kInternalPingPong:
        return 4;
    default:
        return 8;
    }
}

void SetupStepped(float coeff[4], const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs) {
    SetupSteppedPerComponent(coeff, lhs, rhs);
}
void SetupStepped(engine::Vec3 coeff[4], const KeyframeTpl<engine::Vec3>& lhs,
                  const KeyframeTpl<engine::Vec3>& rhs) {
    SetupSteppedPerComponent(coeff, lhs, rhs);
}
void SetupStepped(engine::Quaternion coeff[4], const KeyframeTpl<engine::Quaternion>& lhs,
                  const KeyframeTpl<engine::Quaternion>& rhs) {
    // A quaternion steps as a whole: one stepping component holds all four, so a rotation is never
    // mixed from held and interpolated parts.
    if (!AnySteps(lhs, rhs)) return;
    const engine::Quaternion zero = CurveValueZero<engine::Quaternion>();
    coeff[0] = coeff[1] = coeff[2] = zero;
    coeff[3] = lhs.value;
}

void HandleSteppedCurve(const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs, float& value) {
    HandleSteppedPerComponent(lhs, rhs, value);
}
void HandleSteppedCurve(const KeyframeTpl<engine::Vec3>& lhs, const KeyframeTpl<engine::Vec3>& rhs,
                        engine::Vec3& value) {
    HandleSteppedPerComponent(lhs, rhs, value);
}
void HandleSteppedCurve(const KeyframeTpl<engine::Quaternion>& lhs,
                        const KeyframeTpl<engine::Quaternion>& rhs, engine::Quaternion& value) {
    if (AnySteps(lhs, rhs)) value = lhs.value;
}

void HandleSteppedTangent(const KeyframeTpl<float>& lhs, const KeyframeTpl<float>& rhs, float& slope) {
    HandleSteppedTangentPerComponent(lhs, rhs, slope);
}
void HandleSteppedTangent(const KeyframeTpl<engine::Vec3>& lhs, const KeyframeTpl<engine::Vec3>& rhs,
                          engine::Vec3& slope) {
    HandleSteppedTangentPerComponent(lhs, rhs, slope);
}
void HandleSteppedTangent(const KeyframeTpl<engine::Quaternion>& lhs,
                          const KeyframeTpl<engine::Quaternion>& rhs, engine::Quaternion& slope) {
    HandleSteppedTangentPerComponent(lhs, rhs, slope);
}

// --- Cache ------------------------------------------------------------------------------------

template <class T> AnimationCurveTpl<T>::Cache::Cache() : time(kInfinity) {
    for (T& c : coeff)
        c = CurveValueZero<T>();
}

// The coefficients may stay stale, because both functions that fill a cache overwrite all four.
// The index returns to 0 as the starting point of the next search.
template <class T> void AnimationCurveTpl<T>::Cache::Invalidate() {
    index = 0;
    time = kInfinity;
}

template <class T> T AnimationCurveTpl<T>::Cache::Value(float t) const {
    typedef Components<T> C;
    // The cubic runs on the time since the segment's start. With time 1 and coefficients 0, 0, 2,
    // 5, a t of 3 gives x = 2 and 5 + 2 * 2 = 9.
    const float x = t - time;
    T out = CurveValueZero<T>();
    for (int k = 0; k < C::kCount; ++k)
        C::at(out, k) =
            C::at(coeff[3], k) + x * (C::at(coeff[2], k) + x * (C::at(coeff[1], k) + x * C::at(coeff[0], k)));
    return out;
}

// --- AnimationCurveTpl ----------------------------------------------------------------------------

template <class T> AnimationCurveTpl<T>::AnimationCurveTpl() {
    InvalidateCache();
}

template <class T> void AnimationCurveTpl<T>::InvalidateCache() {
    m_Cache.Invalidate();
    m_ClampCache.Invalidate();
}

template <class T> void AnimationCurveTpl<T>::SetPreInfinity(int external) {
    m_PreInfinity = ToInternalInfinity(external);
    // A cached stretch beyond the first or last key was built under the old rule and would go on
    // answering without this reset.
    InvalidateCache();
}

template <class T> void AnimationCurveTpl<T>::SetPostInfinity(int external) {
    m_PostInfinity = ToInternalInfinity(external);
    InvalidateCache();
}

// Rewrites the Hermite segment between two keys as powers of the time since the left key. For
// values 0 to 1 over a length of 2 with flat slopes, the coefficients are -0.25, 0.75, 0, 0, which
// gives 0.5 at x = 1 and 1 at x = 2.
template <class T>
void AnimationCurveTpl<T>::CalculateCacheData(Cache& cache, int lhs, int rhs, float timeOffset) const {
    typedef Components<T> C;
    const Keyframe& l = m_Curve[static_cast<size_t>(lhs)];
    const Keyframe& r = m_Curve[static_cast<size_t>(rhs)];
    cache.index = lhs;
    cache.time = l.time + timeOffset;
    cache.timeEnd = r.time + timeOffset;

    // Keys closer than the minimum are joined as if that far apart: no division by zero.
    float dx = r.time - l.time;
    float invDx2;
    if (dx < kMinSegmentLength) {
        dx = kMinSegmentLength;
        // This is 1 / (0.0001 * 0.0001), so it has to change together with kMinSegmentLength.
        invDx2 = 1e8f;
    } else {
        invDx2 = 1.0f / (dx * dx);
    }
    for (int k = 0; k < C::kCount; ++k) {
        const float m1 = dx * C::at(l.outSlope, k);
        const float m2 = dx * C::at(r.inSlope, k);
        const float dy = C::at(r.value, k) - C::at(l.value, k);
        C::at(cache.coeff[0], k) = (m1 + m2 - dy - dy) * invDx2 / dx;
        C::at(cache.coeff[1], k) = (dy + dy + dy - m1 - m1 - m2) * invDx2;
        C::at(cache.coeff[2], k) = C::at(l.outSlope, k);
        C::at(cache.coeff[3], k) = C::at(l.value, k);
    }
    // Has to come after the loop, since it replaces what the loop computed from infinite slopes.
    SetupStepped(cache.coeff, l, r);
}

// Finds the last key at or before t as lhs and the key after it as rhs. Before the first key lhs
// is -1; from the last key on, both are the last key. The cached index is tried first, up to three
// keys ahead or two back, which suits times that move in small steps. With keys at 0, 1, 2 and
// index 0, a t of 1.5 fails against key 1, passes against key 2 and gives 1 and 2.
template <class T>
void AnimationCurveTpl<T>::FindIndexForSampling(const Cache& cache, float t, int& lhs, int& rhs) const {
    const int count = GetKeyCount();
    const int last = count - 1;
    const int h = cache.index;
    // A hint left over from other keys is no hint.
    if (h >= 0 && h < count) {
        if (GetKey(h).time < t) {
            for (int k = h + 1; k <= h + 3; ++k) {
                if (k < count && t < GetKey(k).time) {
                    lhs = k - 1;
                    rhs = std::min(k, last);
                    return;
                }
            }
        } else {
            if (t >= GetKey(h).time) {
                lhs = h;
                rhs = std::min(lhs + 1, last);
                return;
            }
            for (int k = h - 1; k >= h - 2; --k) {
                if (k >= 0 && t >= GetKey(k).time) {
                    lhs = k;
                    rhs = std::min(lhs + 1, last);
                    return;
                }
            }
        }
    }
    const Keyframe* upper = std::upper_bound(
        m_Curve.begin(), m_Curve.end(), t, [](float value, const Keyframe& key) { return value < key.time; });
    const int p = static_cast<int>(upper - m_Curve.begin());
    lhs = p - 1;
    rhs = std::min(p, last);
}

// Gives the segment whose left key lies strictly before t, or -1 at or beyond either end. With
// keys at 0, 1, 2, a t of 1 gives 0, whereas FindIndexForSampling gives 1 as lhs.
template <class T> int AnimationCurveTpl<T>::FindIndex(float t) const {
    const int count = GetKeyCount();
    if (count == 0 || t <= GetKey(0).time || t >= GetKey(count - 1).time) return -1;
    const Keyframe* lower = std::lower_bound(
        m_Curve.begin(), m_Curve.end(), t, [](const Keyframe& key, float value) { return key.time < value; });
    const int p = static_cast<int>(lower - m_Curve.begin());
    return std::max(0, std::min(p - 1, count - 2));
}

// Has no -1 for times outside the keys: before the first key the result is 0, past the last it is
// count - 2. Only an empty curve gives -1. The cached index is read but not updated.
template <class T> int AnimationCurveTpl<T>::FindIndex(const Cache& cache, float t) const {
    const int count = GetKeyCount();
    if (count == 0) return -1;
    const int i = cache.index;
    if (i >= 0 && i < count) {
        // The bounds on i guarantee that all three neighbours read in a branch exist.
        if (t > GetKey(i).time && i + 3 < count) {
            if (t < GetKey(i + 1).time) return i;
            if (t < GetKey(i + 2).time) return i + 1;
            if (t < GetKey(i + 3).time) return i + 2;
        } else if (t <= GetKey(i).time && i > 2) {
            if (GetKey(i - 1).time < t) return i - 1;
            if (GetKey(i - 2).time < t) return i - 2;
            if (GetKey(i - 3).time < t) return i - 3;
        }
    }
    const Keyframe* lower = std::lower_bound(
        m_Curve.begin(), m_Curve.end(), t, [](const Keyframe& key, float value) { return key.time < value; });
    const int p = static_cast<int>(lower - m_Curve.begin());
    return std::max(0, std::min(p - 1, count - 2));
}

// With the higher terms at zero, Value returns the constant for any finite time. The index is left
// alone and still serves as a hint for the next search.
template <class T>
void AnimationCurveTpl<T>::SetConstantCache(Cache& cache, float from, float to, const T& value) const {
    cache.time = from;
    cache.timeEnd = to;
    cache.coeff[0] = cache.coeff[1] = cache.coeff[2] = CurveValueZero<T>();
    cache.coeff[3] = value;
}

template <class T> T AnimationCurveTpl<T>::EvaluateLooped(float t, float first, float range) const {
    // The cached interval is moved into the repetition that holds t itself. Keys that all
    // share one time have no range to repeat: they wrap onto that time.
    const float wrapped = range == 0 ? first : first + (t - first) - range * std::floor((t - first) / range);
    // Shifting the segment by this offset lets the cache be tested against unwrapped times, so
    // later calls in the same repetition can hit it. With keys from 0 to 2, a t of 5 wraps to 1
    // with offset 4, and a t of -0.5 wraps to 1.5 with offset -2.
    const float offset = t - wrapped;
    int lhs, rhs;
    FindIndexForSampling(m_Cache, wrapped, lhs, rhs);
    if (lhs < 0) lhs = 0; // a wrapped time rounded just below the first key
    CalculateCacheData(m_Cache, lhs, rhs, offset);
    return m_Cache.Value(t);
}

// Although const, this rewrites m_Cache, so calls on one curve from several threads need a lock
// around them.
template <class T> T AnimationCurveTpl<T>::Evaluate(float t) const {
    if (m_Cache.Covers(t)) return m_Cache.Value(t);
    const int count = GetKeyCount();
    if (count == 0) return CurveValueZero<T>();
    if (count == 1) return GetKey(0).value;

    const float first = GetKey(0).time;
    const float last = GetKey(count - 1).time;
    const float range = last - first;
    // The last key's own time belongs to the outside. Under repeat it wraps to the start, so with
    // keys from 0 to 2, Evaluate(2) gives the value of the first key.
    if (t >= last) {
        if (m_PostInfinity == kInternalClamp) {
            SetConstantCache(m_Cache, last, kInfinity, GetKey(count - 1).value);
            return GetKey(count - 1).value;
        }
        if (m_PostInfinity == kInternalRepeat) return EvaluateLooped(t, first, range);
        T out;
        // Ping-pong plays every other repetition backwards, which a time offset cannot express, so
        // the value comes straight from the keys and nothing is cached.
        EvaluateWithoutCache(t, out);
        return out;
    }
    if (t < first) {
        if (m_PreInfinity == kInternalClamp) {
            // The start must be finite: Value subtracts it from t, and an infinite difference
            // times the zero coefficients would be NaN. Times down to 1000 below this t can then
            // reuse the entry.
            SetConstantCache(m_Cache, t - 1000.0f, first, GetKey(0).value);
            return GetKey(0).value;
        }
        if (m_PreInfinity == kInternalRepeat) return EvaluateLooped(t, first, range);
        T out;
        EvaluateWithoutCache(t, out);
        return out;
    }
    int lhs, rhs;
    FindIndexForSampling(m_Cache, t, lhs, rhs);
    CalculateCacheData(m_Cache, lhs, rhs, 0.0f);
    return m_Cache.Value(t);
}

// Ignores the infinity rules and holds the end values. It needs its own cache because m_Cache may
// hold a repeated segment for the same t. The curve must have at least one key; unlike Evaluate,
// this has no answer for an empty one.
template <class T> T AnimationCurveTpl<T>::EvaluateClamp(float t) const {
    if (m_ClampCache.Covers(t)) return m_ClampCache.Value(t);
    const int count = GetKeyCount();
    const float first = GetKey(0).time;
    const float last = GetKey(count - 1).time;
    if (t > last) {
        SetConstantCache(m_ClampCache, last, kInfinity, GetKey(count - 1).value);
        return GetKey(count - 1).value;
    }
    if (t < first) {
        SetConstantCache(m_ClampCache, t - 1000.0f, first, GetKey(0).value);
        return GetKey(0).value;
    }
    int lhs, rhs;
    FindIndexForSampling(m_ClampCache, t, lhs, rhs);
    CalculateCacheData(m_ClampCache, lhs, rhs, 0.0f);
    return m_ClampCache.Value(t);
}

template <class T> float AnimationCurveTpl<T>::WrapTime(float t) const {
    const float first = GetKey(0).time;
    const float last = GetKey(GetKeyCount() - 1).time;
    const float range = last - first;
    const float g = t - first;
    int rule;
    if (t < first)
        rule = m_PreInfinity;
    else if (t > last)
        rule = m_PostInfinity;
    else
        return t;
    // A zero range has to end here, since both formulas below divide by it.
    if (rule == kInternalClamp || range == 0) return t < first ? first : last;
    if (rule == kInternalRepeat) return first + (g - range * std::floor(g / range));
    // Mirrors every second repetition. With keys from 0 to 2, a t of 2.5 gives 1.5 on the way back
    // and 4.5 gives 0.5 on the way forward again.
    return first + (range - std::fabs(g - 2.0f * range * std::floor(g / (2.0f * range)) - range));
}

// Uses m_Cache only as a search hint and never writes it, so a cached segment survives this call.
template <class T> void AnimationCurveTpl<T>::EvaluateWithoutCache(float t, T& out) const {
    typedef Components<T> C;
    const float w = WrapTime(t);
    int lhs, rhs;
    FindIndexForSampling(m_Cache, w, lhs, rhs);
    if (lhs < 0) lhs = 0; // only for a time no wrap rule could place (NaN)
    const Keyframe& l = GetKey(lhs);
    const Keyframe& r = GetKey(rhs);
    const float dx = r.time - l.time;
    // Both indices are the same key when the wrapped time falls on the last one; dividing by dx
    // would then fail.
    if (dx == 0) {
        out = l.value;
        return;
    }
    // The weights work on the fraction s of the segment. At s = 0.5 the two values count 0.5 each
    // and the slopes, scaled by dx, count 0.125 and -0.125.
    const float s = (w - l.time) / dx;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h01 = 3 * s2 - 2 * s3;
    const float h10 = s3 - 2 * s2 + s;
    const float h11 = s3 - s2;
    out = CurveValueZero<T>();
    for (int k = 0; k < C::kCount; ++k)
        C::at(out, k) = h00 * C::at(l.value, k) + h01 * C::at(r.value, k) + dx * C::at(l.outSlope, k) * h10 +
                        dx * C::at(r.inSlope, k) * h11;
    // Must follow the sum, which an infinite slope has turned into infinity or NaN for the
    // stepping components.
    HandleSteppedCurve(l, r, out);
}

// Inserts the key at its place in time order and returns its index: adding time 1 between keys at
// 0 and 2 gives 1. A key with exactly the same time blocks the insertion and gives -1. Indices of
// later keys move up by one.
template <class T> int AnimationCurveTpl<T>::AddKey(const Keyframe& key) {
    InvalidateCache();
    Keyframe* at = std::lower_bound(m_Curve.begin(), m_Curve.end(), key.time,
                                    [](const Keyframe& k, float value) { return k.time < value; });
    if (at != m_Curve.end() && at->time == key.time) return -1;
    return static_cast<int>(m_Curve.insert(at, key) - m_Curve.begin());
}

// The range excludes last: RemoveKeys(1, 3) erases keys 1 and 2. The caller keeps both bounds
// within the array.
template <class T> void AnimationCurveTpl<T>::RemoveKeys(int first, int last) {
    InvalidateCache();
    m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
}

// Takes the keys in the order given without sorting them, so they must already ascend in time.
template <class T> void AnimationCurveTpl<T>::Assign(const Keyframe* first, const Keyframe* last) {
    InvalidateCache();
    m_Curve.assign(first, last);
}

template <class T> std::pair<float, float> AnimationCurveTpl<T>::GetRange() const {
    // The reversed infinite range leaves any other range unchanged when the two are merged by
    // minimum and maximum.
    if (m_Curve.empty()) return {kInfinity, -kInfinity};
    return {m_Curve.front().time, m_Curve.back().time};
}

// The member definitions are in this source file, so a further value type needs its own line here,
// plus a Components specialisation and the SetupStepped and HandleSteppedCurve overloads.
template class AnimationCurveTpl<float>;
template class AnimationCurveTpl<engine::Vec3>;
template class AnimationCurveTpl<engine::Quaternion>;

// --- transforms ------------------------------------------------------------------------------------

void ScaleCurveValue(AnimationCurve& curve, float scale) {
    for (Keyframe& key : curve.GetArray()) {
        key.value *= scale;
        key.inSlope *= scale;
        key.outSlope *= scale;
    }
    curve.InvalidateCache();
}

void OffsetCurveValue(AnimationCurve& curve, float offset) {
    for (Keyframe& key : curve.GetArray())
        key.value += offset;
    curve.InvalidateCache();
}

// Stretching time flattens the slopes: with scale 2, a slope of 3 becomes 1.5. The scale must be
// positive, since zero would divide by zero and a negative one would reverse the key order.
void ScaleCurveTime(AnimationCurve& curve, float scale) {
    for (Keyframe& key : curve.GetArray()) {
        key.time *= scale;
        key.inSlope /= scale;
        key.outSlope /= scale;
    }
    curve.InvalidateCache();
}

void OffsetCurveTime(AnimationCurve& curve, float offset) {
    for (Keyframe& key : curve.GetArray())
        key.time += offset;
    // The caches store absolute segment times, so they would answer for the old position of the
    // keys.
    curve.InvalidateCache();
}

} // namespace QLP
