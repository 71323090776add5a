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

    // A row callback (user: a FirstCell) that reads one column of the first row into a field;
    // later rows are ignored. seen tells whether a first row came.
    template <typename T> struct FirstCell {
        const char* column;
        T* field;
        bool seen = false;
    };
    template <typename T> static int readFirstCell(void* user, int columnCount, char** values, char** names) {
        auto* first = static_cast<FirstCell<T>*>(user);
        if (first->seen) return 0;
        first->seen = true;
        SQLiteRow(columnCount, values, names).read(first->column, *first->field);
        return 0;
    }

private:
    int _count;
    char** _values;
    char** _names;
};
