#include "json11.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>
#include <variant>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace json11 {

namespace {

// Slots of the node's variant; the order is the one of Json::Node::Value.
enum Slot : std::size_t { kDouble, kInt, kBool, kString, kArray, kObject };

constexpr Json::Type kSlotTypes[] = {Json::NUMBER, Json::NUMBER, Json::BOOL,
                                     Json::STRING, Json::ARRAY,  Json::OBJECT};

// Documents deeper than this are refused rather than risking the stack of every recursive walk.
constexpr std::size_t kMaxDepth = 200;

// Integer text up to this many characters (sign included) always fits an int.
constexpr std::size_t kMaxIntChars = 9;

struct Empties {
    const std::string string;
    const Json::array array;
    const Json::object object;
    const Json null;
};

const Empties& empties() {
    static const Empties shared{};
    return shared;
}

// A C cast of an out-of-range double is undefined; clamp instead, and read NaN as 0.
int truncateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(d);
}

// Number text must read the same whatever locale the process runs in.
double parseDouble(const char* text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (cLocale == static_cast<locale_t>(0)) return std::strtod(text, nullptr);
    return strtod_l(text, nullptr, cLocale);
}

void appendQuoted(std::string& out, const std::string& text) {
    // Bytes with a two-character escape, and the letter that follows the backslash for each.
    static const char kShort[] = {'"', '\\', '\b', '\f', '\n', '\r', '\t'};
    static const char kLetters[] = {'"', '\\', 'b', 'f', 'n', 'r', 't'};
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        const void* found = std::memchr(kShort, c, sizeof kShort);
        out.append(text, plainFrom, i - plainFrom);
        if (found) {
            const char escape[] = {'\\', kLetters[static_cast<const char*>(found) - kShort]};
            out.append(escape, sizeof escape);
        } else {
            const char unicode[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
            out.append(unicode, sizeof unicode);
        }
        plainFrom = i + 1;
    }
    out.append(text, plainFrom, std::string::npos);
    out += '"';
}

template <class T, class... Format> void appendNumber(std::string& out, T value, Format... format) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    out.append(buffer, result.ptr);
}

// Builds the value tree from rapidjson's reader events. Numbers arrive as their text so that
// short integers become ints and everything else a double.
class TreeBuilder {
public:
    bool Null() { return add(Json()); }
    bool Bool(bool value) { return add(Json(value)); }
    // Never called while numbers are read as text.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const char* end = text + length;
        const bool integral =
            std::none_of(text, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
        if (integral && length <= kMaxIntChars) {
            const bool negative = *text == '-';
            int value = 0;
            for (const char* p = negative ? text + 1 : text; p < end; ++p)
                value = value * 10 + (*p - '0');
            return add(Json(negative ? -value : value));
        }
        // The reader hands the text null-terminated.
        const double value = parseDouble(text);
        if (!std::isfinite(value)) {
            _failure = rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig);
            return false;
        }
        return add(Json(value));
    }

    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(Json(std::string(text, length)));
    }

    bool StartObject() { return open(true); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        _frames.back().key.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        Json value(std::move(_frames.back().members));
        _frames.pop_back();
        return add(std::move(value));
    }

    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) {
        Json value(std::move(_frames.back().items));
        _frames.pop_back();
        return add(std::move(value));
    }

    const std::string& failure() const { return _failure; }
    Json takeRoot() { return std::move(_root); }

private:
    struct Frame {
        bool isObject = false;
        Json::array items;
        Json::object members;
        std::string key;
    };

    bool open(bool isObject) {
        if (_frames.size() >= kMaxDepth) {
            _failure = "Nesting deeper than " + std::to_string(kMaxDepth) + " levels.";
            return false;
        }
        _frames.emplace_back();
        _frames.back().isObject = isObject;
        return true;
    }

    bool add(Json&& value) {
        if (_frames.empty()) {
            _root = std::move(value);
            return true;
        }
        Frame& frame = _frames.back();
        if (!frame.isObject) {
            frame.items.push_back(std::move(value));
        } else {
            // A repeated key keeps the last value; sorted input appends at the end cheaply.
            frame.members.insert_or_assign(frame.members.end(), std::move(frame.key), std::move(value));
        }
        return true;
    }

    std::vector<Frame> _frames;
    Json _root;
    std::string _failure;
};

// Iterative so that deep input cannot exhaust the stack before the depth check stops it.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

std::string errorText(std::size_t offset, const std::string& reason) {
    return "JSON parse error at offset " + std::to_string(offset) + ": " + reason;
}

} // namespace

struct Json::Node {
    typedef std::variant<double, int, bool, std::string, array, object> Value;

    template <std::size_t I, class T>
    Node(std::in_place_index_t<I> slot, T&& value) : value(slot, std::forward<T>(value)) {}

    const Value value;
};

Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept {}
Json::Json(double value) : _node(std::make_shared<Node>(std::in_place_index<kDouble>, value)) {}
Json::Json(int value) : _node(std::make_shared<Node>(std::in_place_index<kInt>, value)) {}
Json::Json(bool value) {
    static const std::shared_ptr<const Node> trueNode =
        std::make_shared<Node>(std::in_place_index<kBool>, true);
    static const std::shared_ptr<const Node> falseNode =
        std::make_shared<Node>(std::in_place_index<kBool>, false);
    _node = value ? trueNode : falseNode;
}
Json::Json(const std::string& value) : _node(std::make_shared<Node>(std::in_place_index<kString>, value)) {}
Json::Json(std::string&& value)
    : _node(std::make_shared<Node>(std::in_place_index<kString>, std::move(value))) {}
Json::Json(const char* value)
    : _node(std::make_shared<Node>(std::in_place_index<kString>, std::string(value ? value : ""))) {}
Json::Json(const array& values) : _node(std::make_shared<Node>(std::in_place_index<kArray>, values)) {}
Json::Json(array&& values) : _node(std::make_shared<Node>(std::in_place_index<kArray>, std::move(values))) {}
Json::Json(const object& values) : _node(std::make_shared<Node>(std::in_place_index<kObject>, values)) {}
Json::Json(object&& values)
    : _node(std::make_shared<Node>(std::in_place_index<kObject>, std::move(values))) {}

Json::Type Json::type() const {
    return _node ? kSlotTypes[_node->value.index()] : NUL;
}

bool Json::is_int() const {
    return _node && _node->value.index() == kInt;
}

double Json::number_value() const {
    if (!_node) return 0;
    if (const double* d = std::get_if<kDouble>(&_node->value)) return *d;
    if (const int* i = std::get_if<kInt>(&_node->value)) return *i;
    return 0;
}

int Json::int_value() const {
    if (!_node) return 0;
    if (const int* i = std::get_if<kInt>(&_node->value)) return *i;
    if (const double* d = std::get_if<kDouble>(&_node->value)) return truncateToInt(*d);
    return 0;
}

bool Json::bool_value() const {
    const bool* b = _node ? std::get_if<kBool>(&_node->value) : nullptr;
    return b && *b;
}

const std::string& Json::string_value() const {
    const std::string* s = _node ? std::get_if<kString>(&_node->value) : nullptr;
    return s ? *s : empties().string;
}

const Json::array& Json::array_items() const {
    const array* a = _node ? std::get_if<kArray>(&_node->value) : nullptr;
    return a ? *a : empties().array;
}

const Json::object& Json::object_items() const {
    const object* o = _node ? std::get_if<kObject>(&_node->value) : nullptr;
    return o ? *o : empties().object;
}

const Json& Json::operator[](size_t i) const {
    const array& items = array_items();
    return i < items.size() ? items[i] : empties().null;
}

const Json& Json::operator[](const std::string& key) const {
    const object& members = object_items();
    const auto found = members.find(key);
    return found != members.end() ? found->second : empties().null;
}

void Json::dump(std::string& out) const {
    if (!_node) {
        out += "null";
        return;
    }
    const Node::Value& value = _node->value;
    switch (value.index()) {
    case kDouble: {
        const double d = std::get<kDouble>(value);
        if (std::isfinite(d)) {
            // The same digits as printf's "%.17g", without its locale.
            appendNumber(out, d, std::chars_format::general, 17);
        } else {
            out += "null";
        }
        break;
    }
    case kInt:
        appendNumber(out, std::get<kInt>(value));
        break;
    case kBool:
        out += std::get<kBool>(value) ? "true" : "false";
        break;
    case kString:
        appendQuoted(out, std::get<kString>(value));
        break;
    case kArray: {
        out += '[';
        bool first = true;
        for (const Json& item : std::get<kArray>(value)) {
            if (!first) out += ", ";
            first = false;
            item.dump(out);
        }
        out += ']';
        break;
    }
    case kObject: {
        out += '{';
        bool first = true;
        for (const auto& member : std::get<kObject>(value)) {
            if (!first) out += ", ";
            first = false;
            appendQuoted(out, member.first);
            out += ": ";
            member.second.dump(out);
        }
        out += '}';
        break;
    }
    }
}

Json Json::parse(const std::string& in, std::string& err, JsonParse strategy) {
    TreeBuilder builder;
    rapidjson::Reader reader;
    // The stream stops at the first NUL byte; anything after it is caught as trailing text below.
    rapidjson::StringStream stream(in.c_str());
    rapidjson::ParseResult result;
    try {
        if (strategy == JsonParse::COMMENTS) {
            result = reader.Parse<kParseFlags | rapidjson::kParseCommentsFlag>(stream, builder);
        } else {
            result = reader.Parse<kParseFlags>(stream, builder);
        }
    } catch (const std::bad_alloc&) {
        err = "JSON parse error: out of memory";
        return Json();
    }
    if (result.IsError()) {
        const bool byBuilder =
            result.Code() == rapidjson::kParseErrorTermination && !builder.failure().empty();
        err = errorText(result.Offset(), byBuilder ? builder.failure()
                                                   : std::string(rapidjson::GetParseError_En(result.Code())));
        return Json();
    }
    if (stream.Tell() != in.size()) {
        err = errorText(stream.Tell(),
                        rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular));
        return Json();
    }
    err.clear();
    return builder.takeRoot();
}

Json Json::parse(const char* in, std::string& err, JsonParse strategy) {
    return parse(std::string(in ? in : ""), err, strategy);
}

bool Json::operator==(const Json& other) const {
    if (_node == other._node) return true;
    const Type kind = type();
    if (kind != other.type()) return false;
    switch (kind) {
    case NUL:
        return true;
    // Every int is exact as a double, so one comparison serves ints, doubles and mixes.
    case NUMBER:
        return number_value() == other.number_value();
    case BOOL:
        return bool_value() == other.bool_value();
    case STRING:
        return string_value() == other.string_value();
    case ARRAY:
        return array_items() == other.array_items();
    case OBJECT:
        return object_items() == other.object_items();
    }
    return false;
}

bool Json::operator<(const Json& other) const {
    if (_node == other._node) return false;
    const Type kind = type();
    const Type otherKind = other.type();
    if (kind != otherKind) return kind < otherKind;
    switch (kind) {
    case NUL:
        return false;
    case NUMBER:
        return number_value() < other.number_value();
    case BOOL:
        return bool_value() < other.bool_value();
    case STRING:
        return string_value() < other.string_value();
    case ARRAY:
        return array_items() < other.array_items();
    case OBJECT:
        return object_items() < other.object_items();
    }
    return false;
}

bool Json::has_shape(const shape& types, std::string& err) const {
    if (!is_object()) {
        err = "expected a JSON object, got " + dump();
        return false;
    }
    for (const auto& member : types) {
        if ((*this)[member.first].type() != member.second) {
            err = "bad type for member \"" + member.first + "\" in " + dump();
            return false;
        }
    }
    return true;
}

} // namespace json11
