/*
 * Converts single values between memory and the text of a scene source: floats as short decimals,
 * bytes as hex pairs, and a byte offset as a line and column for messages. The functions are
 * independent and keep no state.
 */
#include "SourceJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace scenec {

std::string SourceJson::where(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string SourceJson::floatText(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
    char buf[32];
    // The reader goes through double (full precision), then float: test the same way.
    // 17 digits are the float's exact double, so the loop always ends with a match.
    for (int precision = 1; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(f));
        const float back = static_cast<float>(std::strtod(buf, nullptr));
        // Comparing bytes rather than values keeps 0 and -0 apart.
        if (std::memcmp(&back, &f, sizeof f) == 0) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(f));
    return buf;
}

std::string SourceJson::toHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would give a negative index.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// An odd length leaves bytes untouched, but a bad digit leaves the pairs decoded before it, so use
// the result only on true. "4f" gives 4 * 16 + 15 = 79.
bool SourceJson::fromHex(const std::string& hex, std::string* bytes) {
    if (hex.size() % 2 != 0) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bytes->clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes->push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

} // namespace scenec
