#pragma once
// Property lists in their XML form, as sheet packers and particle editors export them:
// <plist><dict>...</dict></plist>. Elements map to values: dict to a map (each <key> followed by
// its value element), array to a vector, string, date and data to text (data stays in its
// base-64 text form), integer to an int (clamped to the int range), real to a double,
// true and false to a bool.

#include <cstddef>
#include <string>

#include "engine/Value.h"

namespace engine {

class Plist {
public:
    // The root element of the list (usually a map). False, with a reason, for malformed XML,
    // a missing root, an unknown element or nesting deeper than 256 levels.
    static bool parse(const char* data, size_t size, Value& root, std::string* error = nullptr);
};

} // namespace engine
