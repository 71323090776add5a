/*
 * Maps linear progress t, normally 0 to 1, to eased progress. The functions keep no state and do
 * not clamp t. In each family the ease-in form starts slowly, the ease-out form ends slowly, and
 * the in-out form joins two half-size curves at t = 0.5. Elastic and back curves leave the 0 to 1
 * range on the way, so users of the result must accept such values.
 */
#include "engine/TweenFunction.h"

#include <cmath>

// The formulas are written out once, in TweenFunction.h.

namespace engine {
namespace tweenfunc {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
} // namespace

float linear(float t) {
    return t;
}

float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    // The inverse of easeIn at the same rate: with rate 2, easeIn turns 0.5 into 0.25 and this
    // turns 0.25 into 0.5. A rate of 0 has no usable reciprocal.
    return std::pow(t, 1 / rate);
}

float easeInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    // The second half mirrors the first: for t = 0.75 and rate 2, t becomes 1.5 and the result is
    // 1 - 0.5 * 0.25 = 0.875.
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineEaseIn(float t) {
    return 1 - std::cos(t * kHalfPi);
}
float sineEaseOut(float t) {
    return std::sin(t * kHalfPi);
}
float sineEaseInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float quadEaseIn(float t) {
    return t * t;
}
float quadEaseOut(float t) {
    return -t * (t - 2);
}
float quadEaseInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

float cubicEaseIn(float t) {
    return t * t * t;
}
float cubicEaseOut(float t) {
    // Shifts t to run from -1 to 0, so the cube rises to 0 and the added 1 lifts it to the end
    // value; 0.5 gives -0.125 + 1 = 0.875.
    t -= 1;
    return t * t * t + 1;
}
float cubicEaseInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t + 2);
}

float quartEaseIn(float t) {
    return t * t * t * t;
}
float quartEaseOut(float t) {
    t -= 1;
    // An even power loses the sign of the shifted t, so the curve is negated here, unlike the
    // cubic and quintic ones.
    return -(t * t * t * t - 1);
}
float quartEaseInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t * t;
    t -= 2;
    return -0.5f * (t * t * t * t - 2);
}

float quintEaseIn(float t) {
    return t * t * t * t * t;
}
float quintEaseOut(float t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
float quintEaseInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t * t * t + 2);
}

// The exponential curves are pinned at both ends so an eased action lands exactly on its end
// value (the plain formula misses 0 and 1 by about 0.001).
float expoEaseIn(float t) {
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float expoEaseOut(float t) {
    return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float expoEaseInOut(float t) {
    if (t == 0 || t == 1) return t;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

float circEaseIn(float t) {
    // Past t = 1 the root's argument is negative and the result is NaN.
    return 1 - std::sqrt(1 - t * t);
}
float circEaseOut(float t) {
    t -= 1;
    return std::sqrt(1 - t * t);
}
float circEaseInOut(float t) {
    t *= 2;
    if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5f * (std::sqrt(1 - t * t) + 1);
}

float elasticEaseIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    // A quarter period of phase shift puts the sine at an extreme where the envelope is 1, so the
    // curve meets its end value of 1 there.
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period);
}

float elasticEaseOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float elasticEaseInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    // Replaces a zero period, which is a divisor below.
    if (period == 0) period = kDefaultElasticPeriod * 1.5f;
    const float s = period / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1;
}

float backEaseIn(float t) {
    const float k = kBackOvershoot;
    // For a positive k the result is negative until t reaches k / (k + 1), which is the pull back
    // before the move.
    return t * t * ((k + 1) * t - k);
}

float backEaseOut(float t) {
    const float k = kBackOvershoot;
    t -= 1;
    return t * t * ((k + 1) * t + k) + 1;
}

float backEaseInOut(float t) {
    const float k = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((k + 1) * t - k)) / 2;
    t -= 2;
    return (t * t * ((k + 1) * t + k)) / 2 + 1;
}

float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceEaseIn(float t) {
    // Runs the bounce backwards and upside down, so the small bounces come first.
    return 1 - bounceTime(1 - t);
}
float bounceEaseOut(float t) {
    return bounceTime(t);
}
float bounceEaseInOut(float t) {
    if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

} // namespace tweenfunc
} // namespace engine
