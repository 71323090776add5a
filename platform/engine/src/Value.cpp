/*
 * Holds one value of a changeable type: a tag, _type, says which of the plain union-like field,
 * the string, the list or the map counts. The constructors set tag and content together, copies
 * are deep, and moves leave the source empty. The as... methods convert on reading and fall back
 * to zero, false or an empty result instead of failing. Only the non-const list and map accessors
 * change the type, through reset. The tag and the owning pointers must agree, because comparison
 * and the accessors follow a pointer on the word of the tag alone.
 */
#include "engine/Value.h"

#include <limits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numbertext/NumberText.h"
namespace engine {

const Value Value::Null;

namespace {
// Shared empties for the const accessors, which return references and so need an object that
// outlives the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// The short form when it reads back the same.
std::string formatNumber(double d) {
    return numbertext::shortest(d);
}
} // namespace

Value::Value() = default;
Value::Value(unsigned char v) : _type(Type::BYTE) {
    _field.byteVal = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _field.intVal = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _field.floatVal = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _field.doubleVal = v;
}
Value::Value(bool v) : _type(Type::BOOLEAN) {
    _field.boolVal = v;
}
// A null pointer becomes an empty string. Without this overload a literal would choose the bool
// constructor, because pointer to bool is a standard conversion and building a std::string is not.
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _string(v) {}
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vector(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(new ValueMap(v)) {}

Value::Value(const Value& other) {
    *this = other;
}
// Being noexcept lets a std::vector of Values move its elements when it grows, where it would
// otherwise copy whole trees.
Value::Value(Value&& other) noexcept {
    *this = std::move(other);
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    _type = other._type;
    _field = other._field;
    _string = other._string;
    // Lists and maps are cloned with everything in them, so a later change to the copy does not
    // show in the original.
    _vector.reset(other._vector ? new ValueVector(*other._vector) : nullptr);
    _map.reset(other._map ? new ValueMap(*other._map) : nullptr);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    _type = other._type;
    _field = other._field;
    _string = std::move(other._string);
    _vector = std::move(other._vector);
    _map = std::move(other._map);
    // The source has lost its pointers, so a tag left at VECTOR or MAP would make the next read or
    // comparison follow null.
    other._type = Type::NONE;
    return *this;
}

// Types are compared before contents and nothing is converted: BYTE 1 differs from INTEGER 1.
// Floating numbers compare exactly, so a NaN is unequal even to itself.
bool Value::operator==(const Value& o) const {
    if (_type != o._type) return false;
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return _field.byteVal == o._field.byteVal;
    case Type::INTEGER:
        return _field.intVal == o._field.intVal;
    case Type::FLOAT:
        return _field.floatVal == o._field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal == o._field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal == o._field.boolVal;
    case Type::STRING:
        return _string == o._string;
    case Type::VECTOR:
        return *_vector == *o._vector;
    case Type::MAP:
        return *_map == *o._map;
    }
    return false;
}

// Leaves both pointers null whatever the type, so after VECTOR or MAP the caller has to allocate
// the container before anything reads it, as the two writable accessors do.
void Value::reset(Type type) {
    _type = type;
    _field = {};
    _string.clear();
    _vector.reset();
    _map.reset();
}

// Keeps the low eight bits of the int: 300 gives 44 and -1 gives 255. A huge double is first held
// at the int maximum and so gives 255.
unsigned char Value::asByte() const {
    return static_cast<unsigned char>(asInt());
}

namespace {

// Numbers outside the int range come back as its nearest end, NaN as 0: a plain cast of them
// is undefined.
int saturatedInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(v);
}

} // namespace

int Value::asInt() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::FLOAT:
        return saturatedInt(_field.floatVal);
    case Type::DOUBLE:
        return saturatedInt(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? 1 : 0;
    case Type::STRING: {
        return numbertext::leadingInt(_string);
    }
    default:
        return 0;
    }
}

float Value::asFloat() const {
    switch (_type) {
    case Type::FLOAT:
        return _field.floatVal;
    case Type::STRING:
        return static_cast<float>(numbertext::leadingDouble(_string));
    default:
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::FLOAT:
        return _field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal ? 1.0 : 0.0;
    case Type::STRING:
        return numbertext::leadingDouble(_string);
    default:
        return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal != 0;
    case Type::INTEGER:
        return _field.intVal != 0;
    case Type::FLOAT:
        return _field.floatVal != 0;
    case Type::DOUBLE:
        return _field.doubleVal != 0;
    case Type::BOOLEAN:
        return _field.boolVal;
    case Type::STRING:
        // Only these three strings are false, compared exactly, so "0.0" and "False" are true.
        return !(_string.empty() || _string == "0" || _string == "false");
    default:
        return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
    case Type::BYTE:
        return std::to_string(_field.byteVal);
    case Type::INTEGER:
        return std::to_string(_field.intVal);
    case Type::FLOAT:
        return formatNumber(_field.floatVal);
    case Type::DOUBLE:
        return formatNumber(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? "true" : "false";
    case Type::STRING:
        return _string;
    default:
        return "";
    }
}

// Reading a value of another type gives the shared empty list and leaves the value as it was.
const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_vector : kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_map : kEmptyMap;
}

// Asking for a writable list turns any other value into an empty one and drops what it held:
// INTEGER 5 becomes a list of size 0. A value that is a list already keeps its items.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset(Type::VECTOR);
        _vector.reset(new ValueVector);
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset(Type::MAP);
        _map.reset(new ValueMap);
    }
    return *_map;
}

} // namespace engine
