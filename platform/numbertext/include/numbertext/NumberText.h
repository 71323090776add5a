#pragma once
// Number text read and written the same way whatever locale the process runs in (the Java VM
// applies the user's, so a comma-decimal locale would turn "0.5" into 0 and 200.0 into
// "200,000000" in the C library's functions). Everything here goes through std::from_chars and
// std::to_chars, which follow the "C" locale by definition.
//
// Readers take decimal text only: digits, for floating types a "." fraction and an exponent,
// and "inf", "infinity" and "nan" (no hexadecimal). They report a number outside the type's
// range as such instead of clamping or wrapping it, so each caller decides what bad input gives.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace numbertext {

enum class Read {
    ok,         // a number, in range
    none,       // no number where one was expected
    outOfRange, // a number the type cannot hold; the output is left as it was
};

namespace detail {

inline bool isBlank(char c) { // the C library's white space in the "C" locale
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool startsNumber(std::string_view text, bool floating) {
    if (text.empty()) return false;
    const char c = text.front();
    if (c >= '0' && c <= '9') return true;
    return floating && (c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N');
}

// Decimal places left of the point of the number text (its order of magnitude, roughly):
// positive for texts too large for a type, zero or negative for texts too small.
inline long magnitude(std::string_view number) {
    size_t i = 0;
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    long places = 0;
    bool seenDigit = false;
    for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
        seenDigit = seenDigit || number[i] != '0';
        if (seenDigit) ++places;
    }
    if (!seenDigit && i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && number[i] == '0'; ++i)
            --places;
    }
    const size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        long exponent = 0;
        const char* first = number.data() + e + 1;
        if (first < number.data() + number.size() && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, number.data() + number.size(), exponent);
        (void)end;
        if (ec == std::errc::result_out_of_range) exponent = *first == '-' ? -1000000 : 1000000;
        places += exponent;
    }
    return places;
}

} // namespace detail

// The number at the start of text, as the C library's strtol or strtod read one: blanks, an
// optional "+" or "-", then the longest number text. used (when given) is the count of
// characters read, 0 with none.
template <class T> Read leading(std::string_view text, T& out, size_t* used = nullptr) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a number type");
    constexpr bool floating = std::is_floating_point_v<T>;
    if (used) *used = 0;
    size_t start = 0;
    while (start < text.size() && detail::isBlank(text[start]))
        ++start;
    size_t digits = start;
    bool negative = false;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        negative = text[digits] == '-';
        ++digits;
    }
    // from_chars takes a "-" but no "+", and nothing after either that is not a number.
    if (!detail::startsNumber(text.substr(digits), floating)) return Read::none;
    const char* first = text.data() + digits;
    const char* last = text.data() + text.size();
    T value{};
    std::from_chars_result result{};
    if constexpr (floating) {
        result = std::from_chars(first, last, value, std::chars_format::general);
        if (negative) value = -value;
    } else if constexpr (std::is_signed_v<T>) {
        // A "-" goes with the digits, so that the smallest value reads.
        result = std::from_chars(negative ? first - 1 : first, last, value);
    } else {
        result = std::from_chars(first, last, value);
        if (result.ec == std::errc() && negative && value != 0) result.ec = std::errc::result_out_of_range;
    }
    if (result.ec == std::errc::invalid_argument) return Read::none;
    if (used) *used = static_cast<size_t>(result.ptr - text.data());
    if (result.ec == std::errc::result_out_of_range) return Read::outOfRange;
    out = value;
    return Read::ok;
}

// Like leading, but the whole text must be the one number, without blanks or a "+".
template <class T> Read whole(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || detail::isBlank(text.front())) return Read::none;
    T value{};
    size_t used = 0;
    const Read read = leading(text, value, &used);
    if (read == Read::none || used != text.size()) return Read::none;
    if (read == Read::ok) out = value;
    return read;
}

// The C library's atoi without its undefined overflow: the leading number (0 when none), an
// integer beyond the range of int clamped.
inline int leadingInt(std::string_view text) {
    long long value = 0;
    size_t used = 0;
    const Read read = leading(text, value, &used);
    if (read == Read::outOfRange) {
        const size_t sign = text.find_first_not_of(" \t\n\v\f\r");
        return sign != std::string_view::npos && text[sign] == '-' ? std::numeric_limits<int>::min()
                                                                   : std::numeric_limits<int>::max();
    }
    if (read != Read::ok) return 0;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The C library's strtod (or strtof) in the "C" locale: the leading number, 0 when none; a
// number too large for the type reads as infinity, one too small as zero, each with its sign.
template <class T = double> T leadingFloating(std::string_view text, size_t* used = nullptr) {
    static_assert(std::is_floating_point_v<T>, "a floating type");
    T value = 0;
    size_t count = 0;
    const Read read = leading(text, value, &count);
    if (used) *used = count;
    if (read == Read::ok) return value;
    if (read == Read::none) return 0;
    std::string_view number = text.substr(0, count);
    number.remove_prefix(std::min(number.find_first_not_of(" \t\n\v\f\r"), number.size()));
    const T sign = !number.empty() && number.front() == '-' ? T(-1) : T(1);
    return detail::magnitude(number) > 0 ? sign * std::numeric_limits<T>::infinity() : sign * T(0);
}

inline double leadingDouble(std::string_view text) {
    return leadingFloating<double>(text);
}

// printf's "%.<precision>g" in the "C" locale.
inline std::string general(double value, int precision = 6) {
    char text[400];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::general,
                                         precision < 0 ? 6 : precision);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

// printf's "%.<precision>f" in the "C" locale (a precision of up to 60 places).
inline std::string fixed(double value, int precision = 6) {
    char text[400];
    const int places = precision < 0 ? 6 : (precision > 60 ? 60 : precision);
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

// The shortest "%.<p>g" text (p from 1 up) that reads back as the same double, "%.17g" at most.
inline std::string shortest(double value) {
    if (!std::isfinite(value)) return general(value, 17);
    for (int precision = 1; precision < 17; ++precision) {
        const std::string text = general(value, precision);
        double back = 0;
        if (whole(text, back) == Read::ok && back == value) return text;
    }
    return general(value, 17);
}

// The same for a float, from "%.6g" up to "%.9g", which always reads back.
inline std::string shortest(float value) {
    if (!std::isfinite(value)) return general(static_cast<double>(value), 9);
    for (int precision = 6; precision < 9; ++precision) {
        const std::string text = general(static_cast<double>(value), precision);
        float back = 0;
        if (whole(text, back) == Read::ok && back == value) return text;
    }
    return general(static_cast<double>(value), 9);
}

} // namespace numbertext
