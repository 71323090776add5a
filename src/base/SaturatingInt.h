#pragma once
// A float or double taken to int the way C truncates, without the undefined behaviour outside
// the int range: values beyond it stop at INT_MIN or INT_MAX and NaN gives 0. Every value in
// range converts exactly as static_cast<int> would. Server prices and summed worth can be any
// float, so every "× 1000 to int" of the SDK goes through here.

#include <climits>
#include <cmath>

namespace saturating {

inline int toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

} // namespace saturating
