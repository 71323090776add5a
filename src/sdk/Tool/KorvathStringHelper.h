#pragma once
// Number and text conversion, printf-style formatting, splitting, replacing and deleting inside
// texts, the current second and whole-file text input and output, for the SDK's statistics,
// retention, ad and attribution code. Nothing here keeps state or reports an error: bad numbers
// read 0, missing files read empty.

#include <string>
#include <vector>

// The C library's atoi: white space, a sign, digits up to the first non-digit; 0 without any,
// and a number beyond the range of int clamped to it (where atoi's result is undefined).
int string2Int(const std::string& text);
// The same reading of a number that the server sent (named by what, for the log): a number
// beyond the range of int is bad input, logged, and reads 0 as no number does.
int serverInt(const std::string& text, const char* what);
// The leading number read as atof does in the "C" locale, narrowed to float.
float string2Float(const std::string& text);
std::string int2String(int value);   // "%d"
std::string long2String(long value); // "%ld"
// The wall clock's whole seconds since 1970 (the fraction dropped).
int getTime();

// printf into a 102400-byte buffer: at most 102399 characters; empty when no buffer can be had.
std::string format(const char* format, ...) __attribute__((__format__(__printf__, 1, 2)));

// Cuts the text at each character of the separator (every caller passes one) and appends the
// pieces, empty ones included, to the list it is given (rt_split) or to a new one (split1). An
// empty text or separator gives the whole text as the one piece.
void rt_split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
std::vector<std::string> split1(const std::string& text, const std::string& separator);

// Every non-overlapping occurrence of the pattern, left to right, replaced; an empty pattern
// changes nothing. replace is the same (its callers pass one character).
std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement);
std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement);
// Erases the first occurrence and searches again from the start, until none is left, so
// occurrences that the erasing joins together go too.
std::string deleteSubString(const std::string& text, const std::string& pattern);

// Despite its name, replaces the file's content with the text and one line end.
void write_string_to_file_append(const std::string& path, const std::string& text);
// The file's lines joined without their line ends; empty when it cannot be opened.
std::string readFileWithPath(const std::string& path);

// A value as decimal text ("-" in front of a negative).
template <typename T> std::string to_string_unityonly(const T& value);
template <> std::string to_string_unityonly<int>(const int& value);
template <> std::string to_string_unityonly<long>(const long& value);
