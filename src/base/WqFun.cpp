/*
 * Collects helpers for time, calendar arithmetic, base-64 digits, cutting text and formatting
 * numbers. Apart from the replaceable millisecond clock they keep nothing between calls. Cutting
 * text is left to textpieces and reading numbers to numbertext. to64Str and to64Int undo each
 * other for values from 0 up that fit the given width.
 */
#include "base/WqFun.h"

#include <cstdlib>
#include <sys/time.h>

#include <engine/engine.h>

#include "numbertext/NumberText.h"
#include "base/TextPieces.h"

// A character's position is its digit value: 0 to 9, then A to Z for 10 to 35, a to z for 36 to
// 61, '-' for 62 and '_' for 63. to64Int repeats this order as ranges, so the two must change
// together.
const char* const WqC64 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

namespace {

// A static inside the function is built on first use, so it is ready even during the static
// initialisation of other files. An empty function stands for the system clock.
std::function<int64_t()>& milliSecondClock() {
    static std::function<int64_t()> clock;
    return clock;
}

// Taken once when the library is loaded.
const int64_t kLoadMilliSecond = WqFun::systemMilliSecond();

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Reading also takes '+' for 62 and '/' for 63, the usual other spellings of those digits.
const char kAlias62 = '+';
// Writing never produces these two, so text read with them is written back with '-' and '_'.
const char kAlias63 = '/';

} // namespace

int64_t WqFun::systemMilliSecond() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    // The seconds are widened before multiplying, since today's time in milliseconds does not fit
    // 32 bits.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

int64_t WqFun::loadMilliSecond() {
    return kLoadMilliSecond;
}

void WqFun::setMilliSecondClock(std::function<int64_t()> clock) {
    milliSecondClock() = std::move(clock);
}

int WqFun::bootMilliSecondNow() {
    const auto& clock = milliSecondClock();
    int64_t now = clock ? clock() : systemMilliSecond();
    // The load time comes from the system clock, so a replacement clock has to count from the same
    // epoch. An int holds about 24.8 days of milliseconds.
    return static_cast<int>(now - kLoadMilliSecond);
}

int WqFun::totalDaysInYear(int year) {
    return isLeapYear(year) ? 366 : 365;
}

int WqFun::totalDaysInMonth(int year, int month) {
    // Month numbers outside 1 to 12 count as 30-day months.
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 30;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Counts the days before the first of the given month, so January 1900 gives 0. March 1904 gives 4
// * 365 + 31 + 29 = 1520.
int WqFun::totalDaysFrom19000101(int year, int month) {
    int days = 0;
    for (int y = 1900; y < year; ++y)
        days += totalDaysInYear(y);
    for (int m = 1; m < month; ++m)
        days += totalDaysInMonth(year, m);
    return days;
}

char WqFun::to64Char(int num) {
    if (num >= 0 && num <= 63) return WqC64[num];
    engine::log("============error======{num = %d}====", num);
    // Both marks lie outside the digit alphabet, so a bad digit shows in the text; to64Int reads
    // them as 0, like any other unknown character.
    return num > 63 ? '.' : ',';
}

int WqFun::to64Int(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 36;
    if (c == '-' || c == kAlias62) return 62;
    if (c == '_' || c == kAlias63) return 63;
    return 0;
}

int WqFun::to64Int(const std::string& digits) {
    // Each digit is worth 64 times the one after it, so Horner's rule gives the same sum; done
    // in unsigned arithmetic so that overlong strings wrap instead of overflowing.
    uint32_t value = 0;
    // "A1" gives 10 * 64 + 1 = 641, and an empty string gives 0.
    for (char c : digits)
        value = value * 64u + static_cast<uint32_t>(to64Int(c));
    return static_cast<int32_t>(value);
}

std::string WqFun::to64Str(int value, int width) {
    std::string digits;
    int64_t rest = value;
    for (int p = width - 1; p >= 0; --p) {
        // 64^6 already exceeds every int, so higher places are 0.
        if (p >= 6) {
            digits += to64Char(0);
            continue;
        }
        // Each digit covers 6 bits. 641 at width 3 is divided by 4096, 64 and 1, giving 0, 10 and
        // 1, thus "0A1". A value too large for the width overflows its first digit: 4096 at width
        // 2 gives 64 there and becomes ".0".
        int64_t place = int64_t(1) << (6 * p);
        digits += to64Char(static_cast<int>(rest / place));
        rest %= place;
    }
    return digits;
}

double WqFun::_num(const std::string& text) {
    // Characters are dropped wherever they stand, so digits on either side of them join:
    // "x1,250.5" is read as 1250.5.
    std::string kept;
    for (char c : text)
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
    return numbertext::leadingDouble(kept);
}

void WqFun::split(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    textpieces::cutAtAny(text, separators, [&out](std::string piece) { out.push_back(std::move(piece)); });
}

std::vector<int> WqFun::split2Int(const std::string& text, const std::string& separators) {
    std::vector<int> numbers;
    textpieces::cutAtAny(text, separators, [&numbers](const std::string& piece) {
        numbers.push_back(numbertext::leadingInt(piece));
    });
    return numbers;
}

std::vector<float> WqFun::split2float(const std::string& text, const std::string& separators) {
    std::vector<float> numbers;
    textpieces::cutAtAny(text, separators, [&numbers](const std::string& piece) {
        numbers.push_back(static_cast<float>(numbertext::leadingDouble(piece)));
    });
    return numbers;
}

std::string WqFun::removeSpecial(const std::string& text, const std::string& characters) {
    std::string kept;
    for (char c : text)
        if (characters.find(c) == std::string::npos) kept += c;
    return kept;
}

std::string& WqFun::replace_all(std::string& text, const std::string& search,
                                const std::string& replacement) {
    // An empty search text is found at every position, so the loop below would never end.
    if (search.empty()) return text;
    std::string::size_type start = 0;
    while ((start = text.find(search, start)) != std::string::npos) {
        text.replace(start, search.size(), replacement);
        // Going on behind the inserted text keeps a replacement that contains the search text from
        // being replaced again: "a" by "aa" turns "aba" into "aabaa".
        start += replacement.size();
    }
    return text;
}

std::string WqFun::replace(const std::string& text, const std::string& pattern, int value) {
    return replace(text, pattern, std::to_string(value));
}

std::string WqFun::replace(const std::string& text, const std::string& pattern, const std::string& value) {
    std::string::size_type at = text.find_first_of(pattern);
    if (at == std::string::npos) return text;
    std::string::size_type after = at + pattern.size();
    return text.substr(0, at) + value + (after < text.size() ? text.substr(after) : "");
}

std::string WqFun::number2dotstring(int n) {
    // The magnitude in 64 bits: -INT_MIN does not fit an int.
    int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    int inGroup = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        grouped.insert(grouped.begin(), *it);
        // Digits are taken from the last one forward, and a comma is set only when another digit
        // follows, so 123456 becomes "123,456" without a leading comma. The sign is added at the
        // end and does not count towards a group: -1234567 gives "-1,234,567".
        if (++inGroup == 3 && it + 1 != digits.rend()) {
            grouped.insert(grouped.begin(), ',');
            inGroup = 0;
        }
    }
    return n < 0 ? "-" + grouped : grouped;
}
