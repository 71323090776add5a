#pragma once
// Text splitting and rewriting, numbers read from and written to texts, Gregorian day counts,
// milliseconds since the library was loaded, and the base-64 positional digit form.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The 64 digits of the base-64 number form: value 0 is '0', 10 'A', 36 'a', 62 '-', 63 '_'.
extern const char* const WqC64;

class WqFun {
public:
    // Milliseconds since the library was loaded.
    static int bootMilliSecondNow();
    // The wall clock in milliseconds (seconds * 1000 + microseconds / 1000), as read at load.
    static int64_t loadMilliSecond();
    // Replaces the wall clock that bootMilliSecondNow reads (tests); an empty one restores it.
    static void setMilliSecondClock(std::function<int64_t()> clock);
    // The wall clock itself, in the same milliseconds.
    static int64_t systemMilliSecond();

    static int totalDaysInYear(int year);
    static int totalDaysInMonth(int year, int month);
    // Days from 1 January 1900 to the first day of the month.
    static int totalDaysFrom19000101(int year, int month);

    // A digit value as its character; '.' above 63 and ',' below 0, with an error line.
    static char to64Char(int num);
    // A digit character's value; '+' reads as 62 and '/' as 63, anything else as 0.
    static int to64Int(char c);
    // A digit string's value, most significant digit first, wrapping as a 32-bit integer.
    static int to64Int(const std::string& digits);
    // width digits of value, most significant first.
    static std::string to64Str(int value, int width);

    // The characters "-", "." and the digits of the text read as a decimal number.
    static double _num(const std::string& text);

    // Cuts the text at every character of separators and appends the pieces, keeping empty
    // ones (a trailing separator gives an empty last piece, an empty text one empty piece).
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& out);
    static std::vector<int> split2Int(const std::string& text, const std::string& separators);
    static std::vector<float> split2float(const std::string& text, const std::string& separators);

    static std::string removeSpecial(const std::string& text, const std::string& characters);
    // Replaces every occurrence of search, going on after each replacement; an empty search
    // changes nothing.
    static std::string& replace_all(std::string& text, const std::string& search,
                                    const std::string& replacement);
    // Puts value in place of the first character of text that occurs in pattern and drops the
    // pattern's length of text from there; the text is unchanged when no such character occurs.
    static std::string replace(const std::string& text, const std::string& pattern, int value);
    static std::string replace(const std::string& text, const std::string& pattern, const std::string& value);

    // Decimal digits grouped by three with ",", "-" in front of a negative.
    static std::string number2dotstring(int n);
};
