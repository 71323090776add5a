/*
 * Reads one result row through the arrays SQLite hands to the callback, which are not copied, so a
 * row must not outlive that callback.
 */
#include "base/SQLiteRow.h"

#include <cstring>

#include "numbertext/NumberText.h"

// A null array or a count of zero or less gives an empty row, where each lookup misses.
SQLiteRow::SQLiteRow(int columnCount, char** values, char** names)
    : _count(values && names && columnCount > 0 ? columnCount : 0), _values(values), _names(names) {}

const char* SQLiteRow::cell(const char* name) const {
    for (int c = 0; c < _count; ++c)
        if (_names[c] && std::strcmp(_names[c], name) == 0) return _values[c];
    return nullptr;
}

bool SQLiteRow::read(const char* name, int& field) const {
    // Null covers both NULL cells and absent columns.
    const char* text = cell(name);
    if (!text) return false;
    field = numbertext::leadingInt(text);
    return true;
}

bool SQLiteRow::read(const char* name, float& field) const {
    const char* text = cell(name);
    if (!text) return false;
    field = static_cast<float>(numbertext::leadingDouble(text));
    return true;
}

bool SQLiteRow::read(const char* name, std::string& field) const {
    const char* text = cell(name);
    if (!text) return false;
    field = text;
    return true;
}
