#pragma once
// Reading numbers out of texts the way the C library does (leading blanks, a sign, then the
// leading digits; 0 when none lead), without its undefined overflow: an integer beyond the
// range of int is clamped.

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace numbertext {

inline int leadingInt(const std::string& text) {
    errno = 0;
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline double leadingDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

} // namespace numbertext
