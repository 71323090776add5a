#pragma once
// Property names are matched exactly and case-sensitively by every loader.

#include <cstring>

inline bool isPropertyName(const char* propertyName, const char* expected) {
    return std::strcmp(propertyName, expected) == 0;
}
