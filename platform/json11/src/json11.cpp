#include "json11.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "numbertext/NumberText.h"

namespace json11 {

namespace {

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

// Number text must read the same whatever locale the process runs in. from_chars is exact and
// fast; it refuses results that underflow or overflow, which are rounded as strtod rounds them
// (to 0 or infinity).
double parseDouble(const char* text, const char* end) {
    double value = 0;
    const std::from_chars_result result = std::from_chars(text, end, value);
    if (result.ec == std::errc() && result.ptr == end) return value;
    return numbertext::leadingFloating<double>(std::string_view(text, static_cast<size_t>(end - text)));
}

// printf's "%.17g" for the doubles from 1e-6 to 1e17, which hold nearly every number a game file
// has: the exact value scaled by a power of ten to 17 digits in 128-bit integers, rounded half to
// even like printf. Null for other doubles, which std::to_chars writes.
__extension__ typedef unsigned __int128 u128;

char* writeDouble17Fast(char* out, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff) return nullptr;
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int e = biased - 1075; // d = m * 2^e
    // 10^E0 <= 2^(e+52) <= |d|, and |d| < 2^(e+53) < 10^(E0+2)
    const int k = e + 52;
    const int E0 = k >= 0 ? (k * 78913) >> 18 : -((-k * 78913 + (1 << 18) - 1) >> 18);
    if (E0 < -6 || E0 > 16) return nullptr;
    static const u128 kPow10[] = {
        1,
        10,
        100,
        1000,
        10000,
        100000,
        1000000,
        10000000,
        100000000,
        1000000000,
        10000000000ull,
        100000000000ull,
        1000000000000ull,
        10000000000000ull,
        100000000000000ull,
        1000000000000000ull,
        10000000000000000ull,
        100000000000000000ull,
        1000000000000000000ull,
        10000000000000000000ull,
        u128(10000000000000000000ull) * 10,
        u128(10000000000000000000ull) * 100,
        u128(10000000000000000000ull) * 1000,
    };
    const uint64_t kLow = 10000000000000000ull;   // 10^16
    const uint64_t kHigh = 100000000000000000ull; // 10^17
    uint64_t q;
    int E = E0;
    if (e >= 0) {
        if (e > 10) return nullptr;
        const uint64_t v = m << e; // below 2^63
        if (v >= kHigh) return nullptr;
        if (v >= kPow10[E + 1]) ++E;
        q = v * static_cast<uint64_t>(kPow10[16 - E]);
    } else {
        const int s = -e;
        if (s >= 127) return nullptr;
        u128 n = u128(m) * kPow10[16 - E];
        u128 whole = n >> s;
        if (whole >= kHigh) {
            ++E;
            if (16 - E < 0) return nullptr;
            n = u128(m) * kPow10[16 - E];
            whole = n >> s;
        }
        const u128 rest = n & ((u128(1) << s) - 1);
        const u128 half = u128(1) << (s - 1);
        q = static_cast<uint64_t>(whole);
        if (rest > half || (rest == half && (q & 1))) ++q;
        if (q == kHigh) {
            q = kLow;
            ++E;
        }
    }
    // Two digits at a time: 1 + 8 + 8.
    static const char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[17];
    uint32_t high = static_cast<uint32_t>(q / 100000000);
    uint32_t low = static_cast<uint32_t>(q % 100000000);
    for (int i = 15; i > 8; i -= 2) {
        std::memcpy(digits + i, kPairs + 2 * (low % 100), 2);
        low /= 100;
    }
    for (int i = 7; i > 0; i -= 2) {
        std::memcpy(digits + i, kPairs + 2 * (high % 100), 2);
        high /= 100;
    }
    digits[0] = static_cast<char>('0' + high);
    int last = 16; // the last digit kept, trailing zeros dropped
    while (last > 0 && digits[last] == '0')
        --last;
    char* p = out;
    if (bits >> 63) *p++ = '-';
    if (E < -4 || E >= 17) {
        *p++ = digits[0];
        if (last > 0) {
            *p++ = '.';
            std::memcpy(p, digits + 1, last);
            p += last;
        }
        *p++ = 'e';
        int x = E;
        if (x < 0) {
            *p++ = '-';
            x = -x;
        } else {
            *p++ = '+';
        }
        if (x >= 100) *p++ = static_cast<char>('0' + x / 100);
        *p++ = static_cast<char>('0' + x / 10 % 10);
        *p++ = static_cast<char>('0' + x % 10);
    } else if (E >= 0) {
        std::memcpy(p, digits, E + 1);
        p += E + 1;
        if (last > E) {
            *p++ = '.';
            std::memcpy(p, digits + E + 1, last - E);
            p += last - E;
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -E - 1; ++i)
            *p++ = '0';
        std::memcpy(p, digits, last + 1);
        p += last + 1;
    }
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Member keys

// A parsed member's key in 16 bytes (a std::string takes 32): up to 15 bytes in place, longer
// ones on the heap. The last byte holds the length in place, or kOnHeap.
class MemberKey {
public:
    MemberKey(const char* text, std::size_t n) {
        if (n < kInPlace) {
            std::memcpy(_bytes, text, n);
            _bytes[kInPlace] = static_cast<char>(n);
        } else {
            auto* heap = new char[n];
            std::memcpy(heap, text, n);
            std::memcpy(_bytes, &heap, sizeof heap);
            const auto length = static_cast<uint32_t>(n);
            std::memcpy(_bytes + sizeof heap, &length, sizeof length);
            _bytes[kInPlace] = kOnHeap;
        }
    }
    MemberKey(MemberKey&& other) noexcept {
        std::memcpy(_bytes, other._bytes, sizeof _bytes);
        other._bytes[kInPlace] = 0;
    }
    MemberKey& operator=(MemberKey&& other) noexcept {
        if (this != &other) {
            free();
            std::memcpy(_bytes, other._bytes, sizeof _bytes);
            other._bytes[kInPlace] = 0;
        }
        return *this;
    }
    MemberKey(const MemberKey&) = delete;
    MemberKey& operator=(const MemberKey&) = delete;
    ~MemberKey() { free(); }

    const char* data() const { return onHeap() ? heap() : _bytes; }
    std::size_t size() const {
        if (!onHeap()) return static_cast<unsigned char>(_bytes[kInPlace]);
        uint32_t length;
        std::memcpy(&length, _bytes + sizeof(char*), sizeof length);
        return length;
    }
    std::string str() const { return std::string(data(), size()); }

private:
    static constexpr std::size_t kInPlace = 15;
    static constexpr char kOnHeap = static_cast<char>(0xff);

    bool onHeap() const { return _bytes[kInPlace] == kOnHeap; }
    char* heap() const {
        char* p;
        std::memcpy(&p, _bytes, sizeof p);
        return p;
    }
    void free() {
        if (onHeap()) delete[] heap();
        _bytes[kInPlace] = 0;
    }

    char _bytes[16];
};

// The order and equality of std::string, for keys of either kind.
template <class A, class B> bool keyLess(const A& a, const B& b) {
    const std::size_t n = std::min(a.size(), b.size());
    const char* x = a.data();
    const char* y = b.data();
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
    return a.size() < b.size();
}

template <class A, class B> bool keyEqual(const A& a, const B& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// ---------------------------------------------------------------------------------------------
// Counted blocks

struct Json::Node {
    // Counted by the values that hold the block; starts with its first holder.
    std::atomic<std::size_t> refs{1};
};

struct Json::StringNode : Json::Node {
    explicit StringNode(std::string v) : value(std::move(v)) {}
    const std::string value;
};

struct Json::ArrayNode : Json::Node {
    explicit ArrayNode(array v) : items(std::move(v)) {}
    const array items;
};

// Members sorted by key with no key twice, or (when built from a map) the map itself.
struct Json::ObjectNode : Json::Node {
    typedef std::vector<std::pair<MemberKey, Json>> Members;

    explicit ObjectNode(Members v) : members(std::move(v)) {}
    explicit ObjectNode(object m) : fromMap(true), map(new object(std::move(m))) {}
    ~ObjectNode() { delete map.load(std::memory_order_relaxed); }

    // Made on first use; two threads that race both build one and the loser drops its copy.
    const object& asMap() const {
        const object* made = map.load(std::memory_order_acquire);
        if (made) return *made;
        auto* built = new object();
        for (const auto& member : members)
            built->emplace_hint(built->end(), member.first.str(), member.second);
        if (map.compare_exchange_strong(made, built, std::memory_order_acq_rel, std::memory_order_acquire))
            return *built;
        delete built;
        return *made;
    }

    const Json* find(const std::string& key) const {
        if (fromMap) {
            const object& m = *map.load(std::memory_order_acquire);
            const auto found = m.find(key);
            return found != m.end() ? &found->second : nullptr;
        }
        const auto found = std::lower_bound(members.begin(), members.end(), key,
                                            [](const std::pair<MemberKey, Json>& member,
                                               const std::string& k) { return keyLess(member.first, k); });
        return found != members.end() && keyEqual(found->first, key) ? &found->second : nullptr;
    }

    std::size_t size() const {
        return fromMap ? map.load(std::memory_order_acquire)->size() : members.size();
    }

    // Calls visit(begin, end) over the members in key order, whichever form holds them.
    template <class Visit> auto visit(Visit&& visit) const {
        if (fromMap) {
            const object& m = *map.load(std::memory_order_acquire);
            return visit(m.begin(), m.end());
        }
        return visit(members.begin(), members.end());
    }

    const Members members;
    const bool fromMap = false;
    mutable std::atomic<const object*> map{nullptr};
};

// ---------------------------------------------------------------------------------------------
// Values

Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept {}
Json::Json(double value) : _kind(Kind::Double) {
    _value.d = value;
}
Json::Json(int value) : _kind(Kind::Int) {
    _value.i = value;
}
Json::Json(bool value) : _kind(Kind::Bool) {
    _value.b = value;
}
Json::Json(const std::string& value) : Json(Kind::String, new StringNode(value)) {}
Json::Json(std::string&& value) : Json(Kind::String, new StringNode(std::move(value))) {}
Json::Json(const char* value) : Json(Kind::String, new StringNode(value ? value : "")) {}
Json::Json(const array& values) : Json(Kind::Array, new ArrayNode(values)) {}
Json::Json(array&& values) : Json(Kind::Array, new ArrayNode(std::move(values))) {}
Json::Json(const object& values) : Json(Kind::Object, new ObjectNode(values)) {}
Json::Json(object&& values) : Json(Kind::Object, new ObjectNode(std::move(values))) {}

Json::Json(const Json& other) noexcept : _kind(other._kind), _value(other._value) {
    if (holdsNode()) _value.node->refs.fetch_add(1, std::memory_order_relaxed);
}

Json::Json(Json&& other) noexcept : _kind(other._kind), _value(other._value) {
    other._kind = Kind::Null;
}

// Both take the other's payload before letting go of their own, which may be what holds the
// other value (an element assigned to its own array).
Json& Json::operator=(const Json& other) noexcept {
    const Kind kind = other._kind;
    const Payload value = other._value;
    if (other.holdsNode()) value.node->refs.fetch_add(1, std::memory_order_relaxed);
    release();
    _kind = kind;
    _value = value;
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this == &other) return *this;
    const Kind kind = other._kind;
    const Payload value = other._value;
    other._kind = Kind::Null;
    release();
    _kind = kind;
    _value = value;
    return *this;
}

Json::~Json() {
    release();
}

void Json::release() noexcept {
    if (!holdsNode()) return;
    const Kind kind = _kind;
    Node* node = _value.node;
    _kind = Kind::Null;
    // A sole holder needs no atomic decrement: no other value can reach the block to add one.
    if (node->refs.load(std::memory_order_acquire) != 1 &&
        node->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    switch (kind) {
    case Kind::String:
        delete static_cast<StringNode*>(node);
        break;
    case Kind::Array:
        delete static_cast<ArrayNode*>(node);
        break;
    case Kind::Object:
        delete static_cast<ObjectNode*>(node);
        break;
    default:
        break;
    }
}

Json::Type Json::type() const {
    static constexpr Type kTypes[] = {NUL, NUMBER, NUMBER, BOOL, STRING, ARRAY, OBJECT};
    return kTypes[static_cast<int>(_kind)];
}

bool Json::is_int() const {
    return _kind == Kind::Int;
}

double Json::number_value() const {
    if (_kind == Kind::Double) return _value.d;
    if (_kind == Kind::Int) return _value.i;
    return 0;
}

int Json::int_value() const {
    if (_kind == Kind::Int) return _value.i;
    if (_kind == Kind::Double) return truncateToInt(_value.d);
    return 0;
}

bool Json::bool_value() const {
    return _kind == Kind::Bool && _value.b;
}

const std::string& Json::string_value() const {
    return _kind == Kind::String ? static_cast<const StringNode*>(_value.node)->value : empties().string;
}

const Json::array& Json::array_items() const {
    return _kind == Kind::Array ? static_cast<const ArrayNode*>(_value.node)->items : empties().array;
}

const Json::object& Json::object_items() const {
    return _kind == Kind::Object ? static_cast<const ObjectNode*>(_value.node)->asMap() : empties().object;
}

const Json& Json::operator[](size_t i) const {
    const array& items = array_items();
    return i < items.size() ? items[i] : empties().null;
}

const Json& Json::operator[](const std::string& key) const {
    if (_kind != Kind::Object) return empties().null;
    const Json* found = static_cast<const ObjectNode*>(_value.node)->find(key);
    return found ? *found : empties().null;
}

// ---------------------------------------------------------------------------------------------
// Dump

// Writes through a raw cursor into a buffer of its own that goes to the caller's string in
// large pieces.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : _out(out) {}
    ~JsonWriter() { flush(); }

    void value(const Json& v) {
        switch (v._kind) {
        case Json::Kind::Null:
            literal("null");
            break;
        case Json::Kind::Double:
            number(v._value.d);
            break;
        case Json::Kind::Int: {
            char* at = room(12);
            _pos = static_cast<std::size_t>(std::to_chars(at, at + 12, v._value.i).ptr - _buffer);
            break;
        }
        case Json::Kind::Bool:
            if (v._value.b) {
                literal("true");
            } else {
                literal("false");
            }
            break;
        case Json::Kind::String:
            quoted(static_cast<const Json::StringNode*>(v._value.node)->value.data(),
                   static_cast<const Json::StringNode*>(v._value.node)->value.size());
            break;
        case Json::Kind::Array: {
            const Json::array& items = static_cast<const Json::ArrayNode*>(v._value.node)->items;
            put('[');
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i != 0) literal(", ");
                value(items[i]);
            }
            put(']');
            break;
        }
        case Json::Kind::Object:
            static_cast<const Json::ObjectNode*>(v._value.node)->visit([this](auto begin, auto end) {
                put('{');
                for (auto it = begin; it != end; ++it) {
                    if (it != begin) literal(", ");
                    quoted(it->first.data(), it->first.size());
                    literal(": ");
                    value(it->second);
                }
                put('}');
            });
            break;
        }
    }

private:
    // Space for n (at most kBuffer) more bytes at the cursor.
    char* room(std::size_t n) {
        if (kBuffer - _pos < n) flush();
        return _buffer + _pos;
    }

    void flush() {
        _out.append(_buffer, _pos);
        _pos = 0;
    }

    void put(char c) {
        *room(1) = c;
        ++_pos;
    }

    template <std::size_t N> void literal(const char (&text)[N]) { append(text, N - 1); }

    void append(const char* text, std::size_t n) {
        std::memcpy(room(n), text, n);
        _pos += n;
    }

    void number(double d) {
        if (!std::isfinite(d)) {
            literal("null");
            return;
        }
        // The same digits as printf's "%.17g", without its locale.
        constexpr std::size_t kMax = 32;
        char* at = room(kMax);
        char* end = writeDouble17Fast(at, d);
        if (!end) end = std::to_chars(at, at + kMax, d, std::chars_format::general, 17).ptr;
        _pos = static_cast<std::size_t>(end - _buffer);
    }

    void quoted(const char* text, std::size_t size) {
        static const char kHex[] = "0123456789abcdef";
        // The letter after the backslash for bytes with a two-character escape, 'u' for the other
        // control bytes, 0 for bytes written as they are.
        static const auto kEscapes = [] {
            struct Table {
                char letter[256] = {};
            } t;
            for (int c = 0; c < 0x20; ++c)
                t.letter[c] = 'u';
            t.letter[static_cast<unsigned char>('"')] = '"';
            t.letter[static_cast<unsigned char>('\\')] = '\\';
            t.letter[static_cast<unsigned char>('\b')] = 'b';
            t.letter[static_cast<unsigned char>('\f')] = 'f';
            t.letter[static_cast<unsigned char>('\n')] = 'n';
            t.letter[static_cast<unsigned char>('\r')] = 'r';
            t.letter[static_cast<unsigned char>('\t')] = 't';
            return t;
        }();
        put('"');
        // In pieces, so that room for the worst case (six bytes a byte) stays small.
        constexpr std::size_t kPiece = 1024;
        for (std::size_t from = 0; from < size; from += kPiece) {
            const std::size_t n = std::min(kPiece, size - from);
            const char* s = text + from;
            char* at = room(n * 6);
            char* p = at;
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned char c = static_cast<unsigned char>(s[i]);
                const char letter = kEscapes.letter[c];
                if (letter == 0) {
                    *p++ = static_cast<char>(c);
                } else if (letter != 'u') {
                    *p++ = '\\';
                    *p++ = letter;
                } else {
                    const char unicode[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
                    std::memcpy(p, unicode, sizeof unicode);
                    p += sizeof unicode;
                }
            }
            _pos += static_cast<std::size_t>(p - at);
        }
        put('"');
    }

    // Written out to the caller's string each time it fills: appends grow the string as it
    // needs, and nothing is written twice.
    static constexpr std::size_t kBuffer = 16384;
    std::string& _out;
    char _buffer[kBuffer];
    std::size_t _pos = 0;
};

void Json::dump(std::string& out) const {
    JsonWriter writer(out);
    writer.value(*this);
}

// ---------------------------------------------------------------------------------------------
// Parse

// Builds the value tree from rapidjson's reader events on one stack of finished values (and one
// of keys), each container taking its elements off the top when it closes. Numbers arrive as
// their text so that short integers become ints and everything else a double.
class JsonBuilder {
public:
    JsonBuilder(std::vector<Json>& values, std::vector<MemberKey>& keys) : _values(values), _keys(keys) {}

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
        if (length <= kMaxIntChars) {
            // The reader has checked the syntax: digits after an optional minus, until a fraction
            // or an exponent, if any, begins.
            const bool negative = *text == '-';
            const char* p = negative ? text + 1 : text;
            int value = 0;
            while (p < end && *p >= '0' && *p <= '9')
                value = value * 10 + (*p++ - '0');
            if (p == end) return add(Json(negative ? -value : value));
        }
        const double value = parseDouble(text, end);
        if (!std::isfinite(value)) {
            _failure = rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig);
            return false;
        }
        return add(Json(value));
    }

    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(Json(std::string(text, length)));
    }

    bool StartObject() { return open(); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        _keys.emplace_back(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType count) {
        --_depth;
        Json::ObjectNode::Members members;
        members.reserve(count);
        const std::size_t keysFrom = _keys.size() - count;
        const std::size_t valuesFrom = _values.size() - count;
        bool sorted = true;
        for (std::size_t i = 0; i < count; ++i) {
            if (i != 0 && !keyLess(members.back().first, _keys[keysFrom + i])) sorted = false;
            members.emplace_back(std::move(_keys[keysFrom + i]), std::move(_values[valuesFrom + i]));
        }
        _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(keysFrom), _keys.end());
        _values.resize(valuesFrom);
        if (!sorted) sortMembers(members);
        return add(Json(Json::Kind::Object, new Json::ObjectNode(std::move(members))));
    }

    bool StartArray() { return open(); }
    bool EndArray(rapidjson::SizeType count) {
        --_depth;
        const auto from = _values.end() - count;
        Json::array items(std::make_move_iterator(from), std::make_move_iterator(_values.end()));
        _values.erase(from, _values.end());
        return add(Json(Json::Kind::Array, new Json::ArrayNode(std::move(items))));
    }

    const std::string& failure() const { return _failure; }
    Json takeRoot() { return _values.empty() ? Json() : std::move(_values.back()); }

private:
    // In key order; a repeated key keeps its last value.
    static void sortMembers(Json::ObjectNode::Members& members) {
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return keyLess(a.first, b.first); });
        auto kept = members.begin();
        for (auto it = members.begin(); it != members.end(); ++it) {
            const auto next = it + 1;
            if (next != members.end() && keyEqual(next->first, it->first)) continue;
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
        members.erase(kept, members.end());
    }

    bool open() {
        if (_depth >= kMaxDepth) {
            _failure = "Nesting deeper than " + std::to_string(kMaxDepth) + " levels.";
            return false;
        }
        ++_depth;
        return true;
    }

    bool add(Json&& value) {
        _values.push_back(std::move(value));
        return true;
    }

    std::vector<Json>& _values;
    std::vector<MemberKey>& _keys;
    std::size_t _depth = 0;
    std::string _failure;
};

namespace {

// Iterative so that deep input cannot exhaust the stack before the depth check stops it. In place
// (on a copy of the text), so that strings and number texts reach the builder without being
// copied to the reader's stack first.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;

std::string errorText(std::size_t offset, const std::string& reason) {
    return "JSON parse error at offset " + std::to_string(offset) + ": " + reason;
}

} // namespace

namespace {

// What one thread's parses reuse, so that a large document's copy and stacks are not allocated
// afresh each time; kept only up to a size, and emptied after every parse.
struct ParseScratch {
    static constexpr std::size_t kKeptBytes = 4 << 20;

    std::string text;
    std::vector<Json> values;
    std::vector<MemberKey> keys;

    ~ParseScratch() { clear(); }
    void clear() {
        values.clear();
        keys.clear();
        if (text.capacity() > kKeptBytes) std::string().swap(text);
        if (values.capacity() * sizeof(Json) > kKeptBytes) std::vector<Json>().swap(values);
        if (keys.capacity() * sizeof(MemberKey) > kKeptBytes) std::vector<MemberKey>().swap(keys);
    }
};

// The thread's scratch, or (once the thread's copy is gone, as a parse from a destructor late
// in the thread's exit may find it) one of the parse's own.
class ScratchUse {
public:
    ScratchUse() : scratch(threadScratchGone() ? _own : threadScratch()) {}
    ~ScratchUse() { scratch.clear(); }
    ParseScratch& scratch;

private:
    struct ThreadScratch {
        ParseScratch scratch;
        ~ThreadScratch() { threadScratchGone() = true; }
    };
    static bool& threadScratchGone() {
        thread_local bool gone = false;
        return gone;
    }
    static ParseScratch& threadScratch() {
        thread_local ThreadScratch shared;
        return shared.scratch;
    }

    ParseScratch _own;
};

} // namespace

Json Json::parse(const std::string& in, std::string& err, JsonParse strategy) {
    ScratchUse use;
    JsonBuilder builder(use.scratch.values, use.scratch.keys);
    rapidjson::Reader reader;
    rapidjson::ParseResult result;
    std::size_t consumed = 0;
    try {
        use.scratch.text.assign(in);
        // The stream stops at the first NUL byte; anything after it is caught as trailing text
        // below.
        rapidjson::InsituStringStream stream(&use.scratch.text[0]);
        if (strategy == JsonParse::COMMENTS) {
            result = reader.Parse<kParseFlags | rapidjson::kParseCommentsFlag>(stream, builder);
        } else {
            result = reader.Parse<kParseFlags>(stream, builder);
        }
        consumed = stream.Tell();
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
    if (consumed != in.size()) {
        err = errorText(consumed, rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular));
        return Json();
    }
    err.clear();
    return builder.takeRoot();
}

Json Json::parse(const char* in, std::string& err, JsonParse strategy) {
    return parse(std::string(in ? in : ""), err, strategy);
}

// ---------------------------------------------------------------------------------------------
// Comparison

namespace {

template <class A, class B> bool sameMembers(A a, A aEnd, B b, B bEnd) {
    for (; a != aEnd && b != bEnd; ++a, ++b)
        if (!keyEqual(a->first, b->first) || a->second != b->second) return false;
    return a == aEnd && b == bEnd;
}

// As std::map's operator< orders its (key, value) pairs.
template <class A, class B> bool membersBefore(A a, A aEnd, B b, B bEnd) {
    for (; a != aEnd && b != bEnd; ++a, ++b) {
        if (keyLess(a->first, b->first)) return true;
        if (keyLess(b->first, a->first)) return false;
        if (a->second < b->second) return true;
        if (b->second < a->second) return false;
    }
    return a == aEnd && b != bEnd;
}

} // namespace

bool Json::operator==(const Json& other) const {
    const Type kind = type();
    if (kind != other.type()) return false;
    if (holdsNode() && _value.node == other._value.node) return true;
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
    case OBJECT: {
        const auto* mine = static_cast<const ObjectNode*>(_value.node);
        const auto* theirs = static_cast<const ObjectNode*>(other._value.node);
        if (mine->size() != theirs->size()) return false;
        return mine->visit([theirs](auto a, auto aEnd) {
            return theirs->visit([a, aEnd](auto b, auto bEnd) { return sameMembers(a, aEnd, b, bEnd); });
        });
    }
    }
    return false;
}

bool Json::operator<(const Json& other) const {
    const Type kind = type();
    const Type otherKind = other.type();
    if (kind != otherKind) return kind < otherKind;
    if (holdsNode() && _value.node == other._value.node) return false;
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
    case OBJECT: {
        const auto* mine = static_cast<const ObjectNode*>(_value.node);
        const auto* theirs = static_cast<const ObjectNode*>(other._value.node);
        return mine->visit([theirs](auto a, auto aEnd) {
            return theirs->visit([a, aEnd](auto b, auto bEnd) { return membersBefore(a, aEnd, b, bEnd); });
        });
    }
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
