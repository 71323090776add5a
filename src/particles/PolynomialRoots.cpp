/*
 * Solves A·x³ + B·x² + C·x + D = 0 in stages: one root from CardanoRoot, the others from the
 * quadratic left after dividing it out, with plain quadratic and linear branches when the leading
 * coefficients are close to zero.
 */
#include "particles/PolynomialRoots.h"

#include <cmath>

namespace QLP {

namespace {

double CubeRoot(double v) {
    return v < 0 ? -std::pow(-v, 1.0 / 3.0) : std::pow(v, 1.0 / 3.0);
}

// The one root Cardano's formula gives (the trigonometric form when three roots are real).
double CardanoRoot(double a, double b, double c, double d) {
    // Substituting x = y - p removes the square term and leaves y³ + 3q·y + 2r = 0.
    const double p = b / a / 3.0;
    const double q = c / a / 3.0 - p * p;
    const double r = p * p * p - (c / a) * p / 2.0 + (d / a) / 2.0;
    const double disc = q * q * q + r * r;
    if (disc >= 0) {
        const double u = CubeRoot(std::sqrt(disc) - r);
        return u - p - q / u;
    }
    // Here q³ + r² is below 0, so q is negative and |r| < s; the square root and acos both stay
    // within their domains.
    const double s = std::sqrt(-q * q * q);
    const double cs = std::pow(s, 1.0 / 3.0);
    return (cs - q / cs) * std::cos(std::acos(-r / s) / 3.0) - p;
}

} // namespace

int FindCubicRoots(float A, float B, float C, float D, float roots[3]) {
    int n = 0;
    if (std::fabs(static_cast<double>(A)) >= 0.0001) {
        const float root = static_cast<float>(CardanoRoot(A, B, C, D));
        roots[n++] = root;
        // What is left of the cubic once that root is divided out.
        const float qb = B + A * root;
        const float qc = C + B * root + A * root * root;
        if (std::fabs(A) < 0.00001f) {
            if (std::fabs(qb) > 0.00001f) roots[n++] = -qc / qb;
        } else {
            // For x³ - x the first root is 1, which leaves x² + x and adds 0 and -1. A double root
            // is written twice.
            const float disc = qb * qb - 4.0f * A * qc;
            if (disc >= 0) {
                const float s = std::sqrt(disc);
                roots[n++] = (0.5f / A) * (s - qb);
                roots[n++] = (0.5f / A) * (-s - qb);
            }
        }
    } else if (std::fabs(B) >= 0.00001f) {
        const float disc = C * C - 4.0f * B * D;
        if (disc >= 0) {
            const float s = std::sqrt(disc);
            roots[n++] = (0.5f / B) * (s - C);
            roots[n++] = (0.5f / B) * (-s - C);
        }
    } else if (std::fabs(C) > 0.00001f) {
        roots[n++] = -D / C;
    }
    return n;
}

} // namespace QLP
