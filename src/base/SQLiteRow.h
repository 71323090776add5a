#pragma once
// One result row of a query, as a row callback receives it, read by column name: numbers are
// the leading integer or real number of the cell's text; a NULL cell or a column the row does
// not have leaves the caller's field as it is. When a name comes twice (a join of two tables),
// the first column of that name is read.

#include <string>

class SQLiteRow {
public:
    SQLiteRow(int columnCount, char** values, char** names);

    // The cell of the column, null when it is NULL or the row has no such column.
    const char* cell(const char* name) const;
    bool read(const char* name, int& field) const;
    bool read(const char* name, float& field) const;
    bool read(const char* name, std::string& field) const;

private:
    int _count;
    char** _values;
    char** _names;
};
