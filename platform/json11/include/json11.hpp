#pragma once

// A small immutable JSON value: null, number (held as int or double), bool, string, array and
// object (members always come out in key order). Copies share their data.
// Parsing is done by rapidjson; dumping writes the compact form with ", " and ": " separators.
//
// Scalars live in the value itself; strings, arrays and objects in one counted block each that
// copies share. A parsed object keeps its members in a sorted vector and makes the std::map
// that object_items() hands out only when it is first asked for.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace json11 {

enum class JsonParse { STANDARD, COMMENTS };

class Json final {
public:
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };

    typedef std::vector<Json> array;
    typedef std::map<std::string, Json> object;
    typedef std::initializer_list<std::pair<std::string, Type>> shape;

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double value);
    Json(int value);
    Json(bool value);
    Json(const std::string& value);
    Json(std::string&& value);
    Json(const char* value);
    Json(const array& values);
    Json(array&& values);
    Json(const object& values);
    Json(object&& values);

    // Any map whose keys make strings and whose values make Json values.
    template <
        class M,
        typename std::enable_if<
            std::is_constructible<std::string, decltype(std::declval<const M&>().begin()->first)>::value &&
                std::is_constructible<Json, decltype(std::declval<const M&>().begin()->second)>::value,
            int>::type = 0>
    Json(const M& values) : Json(object(values.begin(), values.end())) {}

    // Any sequence of values that make Json values (texts excluded: they are strings, not arrays).
    template <class V,
              typename std::enable_if<
                  !std::is_constructible<std::string, const V&>::value &&
                      std::is_constructible<Json, decltype(*std::declval<const V&>().begin())>::value,
                  int>::type = 0>
    Json(const V& values) : Json(array(values.begin(), values.end())) {}

    // A pointer would otherwise silently become a bool.
    Json(void*) = delete;

    Json(const Json& other) noexcept;
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other) noexcept;
    Json& operator=(Json&& other) noexcept;
    ~Json();

    Type type() const;

    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }
    // A number held as an int (parsed from short integer text, or built from an int).
    bool is_int() const;

    // Wrong-type reads give 0, false or an empty value, never an error.
    double number_value() const;
    int int_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;

    // A missing element or member, or a value of another type, gives a shared null.
    const Json& operator[](size_t i) const;
    const Json& operator[](const std::string& key) const;

    // Appends the compact text of the value to out.
    void dump(std::string& out) const;
    std::string dump() const {
        std::string out;
        dump(out);
        return out;
    }

    // On failure returns null and sets err to a non-empty message; err is cleared on success.
    static Json parse(const std::string& in, std::string& err, JsonParse strategy = JsonParse::STANDARD);
    static Json parse(const char* in, std::string& err, JsonParse strategy = JsonParse::STANDARD);

    // Numbers compare by value whatever they are held as; values of different types order by type.
    bool operator==(const Json& other) const;
    bool operator<(const Json& other) const;
    bool operator!=(const Json& other) const { return !(*this == other); }
    bool operator<=(const Json& other) const { return !(other < *this); }
    bool operator>(const Json& other) const { return other < *this; }
    bool operator>=(const Json& other) const { return !(*this < other); }

    // True when this is an object whose listed members have the listed types.
    bool has_shape(const shape& types, std::string& err) const;

private:
    struct Node;
    struct StringNode;
    struct ArrayNode;
    struct ObjectNode;
    friend class JsonBuilder;
    friend class JsonWriter;

    enum class Kind : unsigned char { Null, Double, Int, Bool, String, Array, Object };

    // The scalar, or the block of a string, array or object; copied whole.
    union Payload {
        double d;
        int i;
        bool b;
        Node* node;
    };

    Json(Kind kind, Node* node) noexcept : _kind(kind) { _value.node = node; }
    bool holdsNode() const { return _kind >= Kind::String; }
    void release() noexcept;

    Kind _kind = Kind::Null;
    Payload _value{};
};

} // namespace json11
