#include "scene/EaseBezierByTimeAction.h"

#include <algorithm>
#include <cmath>

EaseBezierByTimeAction* EaseBezierByTimeAction::create(engine::ActionInterval* action) {
    auto* ease = new (std::nothrow) EaseBezierByTimeAction();
    return engine::autoreleaseIfInit(ease, ease && ease->initWithAction(action));
}

void EaseBezierByTimeAction::setBezierParamer(float x1, float y1, float x2, float y2) {
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
}

void EaseBezierByTimeAction::update(float t) {
    _inner->update(lumivex::bezierByTime(_x1, _y1, _x2, _y2, t));
}

EaseBezierByTimeAction* EaseBezierByTimeAction::clone() const {
    engine::ActionInterval* copy = _inner ? _inner->clone() : nullptr;
    EaseBezierByTimeAction* ease = copy ? create(copy) : nullptr;
    if (ease) ease->setBezierParamer(_x1, _y1, _x2, _y2);
    return ease;
}

EaseBezierByTimeAction* EaseBezierByTimeAction::reverse() const {
    engine::ActionInterval* back = _inner ? _inner->reverse() : nullptr;
    EaseBezierByTimeAction* ease = back ? create(back) : nullptr;
    if (ease) ease->setBezierParamer(_y2, _x2, _y1, _x1);
    return ease;
}

namespace lumivex {

namespace {

constexpr float kThird = 0.33333334f;

// Cuts a root of the three-root case to four decimals, toward zero.
float cutToFourDecimals(float root) {
    return static_cast<float>(static_cast<int>(root * 10000.0f) / 10000.0);
}

bool acceptable(float root) {
    return root >= 0 && root <= 1;
}

// d = 3(x2 - x1) - 1 is the cubic term's factor; below this the cubic form divides by almost
// nothing (x2 - x1 = 1/3, the straight line among them) and its float roots are noise.
constexpr float kCubicEpsilon = 1e-3f;

// The same equation without the cubic term's division: d·s³ + a·s² + b·s + c = 0 with d near
// 0, solved as a quadratic (or linear) one and polished on the full cubic.
float solveNearlyQuadratic(double d, double a, double b, double c, double x) {
    double s;
    if (std::fabs(a) < 1e-9) {
        s = std::fabs(b) < 1e-12 ? x : -c / b;
    } else {
        double disc = b * b - 4 * a * c;
        if (disc < 0) disc = 0;
        double root = std::sqrt(disc);
        double r1 = (-b + root) / (2 * a), r2 = (-b - root) / (2 * a);
        bool ok1 = r1 >= 0 && r1 <= 1, ok2 = r2 >= 0 && r2 <= 1;
        if (ok1 && ok2)
            s = std::max(r1, r2);
        else if (ok1 || ok2)
            s = ok1 ? r1 : r2;
        else
            s = std::fabs(r1 - 0.5) < std::fabs(r2 - 0.5) ? r1 : r2;
    }
    for (int i = 0; i < 3; ++i) {
        double f = ((d * s + a) * s + b) * s + c;
        double df = (3 * d * s + 2 * a) * s + b;
        if (std::fabs(df) < 1e-12) break;
        s -= f / df;
    }
    return static_cast<float>(s);
}

// The curve's x at parameter s.
double curveX(double x1, double x2, double s) {
    const double r = 1 - s;
    return 3 * r * r * s * x1 + 3 * r * s * s * x2 + s * s * s;
}

// How far the closed form's root may miss the curve: the three-root case cuts its roots to four
// decimals, which moves x by a few 1e-4 at most.
constexpr double kRootTolerance = 1e-3;

// The curve parameter s in [0, 1] whose x is the given one: x(0) - x < 0 < x(1) - x for x in
// (0, 1), so halving the interval always closes in on a root.
float bisectCurveParameter(float x1, float x2, float x) {
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        if (curveX(x1, x2, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<float>((lo + hi) / 2);
}

} // namespace

float max(float a, float b) {
    return a > b ? a : b;
}

float crt(float v) {
    if (v < 0) return -static_cast<float>(std::pow(static_cast<double>(-v), 1.0 / 3.0));
    return static_cast<float>(std::pow(static_cast<double>(v), 1.0 / 3.0));
}

float cardano(float x1, float x2, float x) {
    float pa = x;
    float pb = x - x1;
    float pc = x - x2;
    float pd = x - 1;

    float d = -pa + 3 * pb - 3 * pc + pd;
    if (std::fabs(d) < kCubicEpsilon)
        return solveNearlyQuadratic(d, 3 * pa - 6 * pb + 3 * pc, -3 * pa + 3 * pb, pa, x);
    float rd = 1 / d;

    float a = (3 * pa - 6 * pb + 3 * pc) * rd;
    float b = (-3 * pa + 3 * pb) * rd;
    float c = pa * rd;

    float p = (3 * b - a * a) * kThird;
    float p3 = p * kThird;
    float q = (2 * a * a * a - 9 * a * b + 27 * c) / 27;
    float q2 = q * 0.5f;
    float a3 = a * kThird;

    float discriminant = p3 * p3 * p3 + q2 * q2;

    if (discriminant < 0) {
        float r = std::sqrt(-p3 * p3 * p3);
        float t = static_cast<float>(-static_cast<double>(q) / (2 * static_cast<double>(r)));
        if (t < -1) t = -1;
        if (t > 1) t = 1;
        float phi = std::acos(t);
        float k = 2 * crt(r);
        float r1 = cutToFourDecimals(k * std::cos(phi * kThird) - a3);
        float r2 = cutToFourDecimals(k * std::cos((phi + 6.2831855f) * kThird) - a3);
        float r3 = cutToFourDecimals(k * std::cos((phi + 12.566371f) * kThird) - a3);
        bool ok1 = acceptable(r1), ok2 = acceptable(r2), ok3 = acceptable(r3);
        if (ok1 && ok2) return ok3 ? max(max(r1, r2), r3) : max(r1, r2);
        if (ok1) return ok3 ? max(r1, r3) : r1;
        if (ok2) return ok3 ? max(r2, r3) : r2;
        return r3;
    }

    if (discriminant == 0) {
        float u = q2 < 0 ? crt(-q2) : -crt(q2);
        float first = 2 * u - a3;
        float second = -u - a3;
        if (acceptable(first)) return acceptable(second) ? max(first, second) : first;
        return second;
    }

    float sd = std::sqrt(discriminant);
    return crt(sd - q2) - crt(q2 + sd) - a3;
}

float bezierByTime(float x1, float y1, float x2, float y2, float x) {
    // The curve starts at (0, 0) and ends at (1, 1) whatever its control points.
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    float s = cardano(x1, x2, x);
    // Near a double root float arithmetic can leave a tiny discriminant of the wrong sign, and
    // just outside the nearly-quadratic band the closed form divides by almost nothing: its
    // root then lands off the curve. The root is still there, so search for it.
    if (!(s >= 0 && s <= 1) || std::fabs(curveX(x1, x2, s) - x) > kRootTolerance)
        s = bisectCurveParameter(x1, x2, x);
    return s * (s * s + 3 * (1 - s) * (y1 + s * (y2 - y1)));
}

} // namespace lumivex
