#pragma once
// One value bound to a "?" of a statement: null, an integer, a real number or a text. Texts
// from outside (titles, kind names) go into statements this way, never formatted into them.

#include <cstddef>
#include <string>
#include <utility>

class SQLiteParam {
public:
    enum class Kind { NUL, INTEGER, REAL, TEXT };

    SQLiteParam() = default;
    SQLiteParam(std::nullptr_t) {}
    SQLiteParam(int value) : _kind(Kind::INTEGER), _integer(value) {}
    SQLiteParam(long long value) : _kind(Kind::INTEGER), _integer(value) {}
    SQLiteParam(double value) : _kind(Kind::REAL), _real(value) {}
    SQLiteParam(const char* value) : _kind(value ? Kind::TEXT : Kind::NUL), _text(value ? value : "") {}
    SQLiteParam(std::string value) : _kind(Kind::TEXT), _text(std::move(value)) {}

    Kind kind() const { return _kind; }
    long long integer() const { return _integer; }
    double real() const { return _real; }
    const std::string& text() const { return _text; }

private:
    Kind _kind = Kind::NUL;
    long long _integer = 0;
    double _real = 0;
    std::string _text;
};
