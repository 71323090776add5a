/*
 * Holds named values as a JSON object in memory and moves it as one text to and from the engine's
 * settings store. Getters look a member up and check its JSON type; setters go through assign,
 * which marks the object as changed. Nothing reaches the store until flush runs, either called
 * directly or from setGameName and setDataEncrypt. Loading happens only in readJsonData, so a new
 * object is empty until that or a change of name is called. Compact lists rest on WqFun's base-64
 * digits.
 */
#include "base/GB_UserDefault.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/UserDefault.h"

#include "base/WqFun.h"

namespace {

// Converting an out-of-range double or a NaN to int is undefined in C++, so NaN gives 0 and values
// beyond the limits are clamped. The rest is cut toward zero: 3.9 gives 3 and -3.9 gives -3.
int truncateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(d);
}

} // namespace

// Since the instance is never destroyed, nothing is saved at exit: changes made after the last
// flush are lost.
GB_UserDefault* GB_UserDefault::getInstance() {
    static GB_UserDefault* instance = new GB_UserDefault(); // never freed
    return instance;
}

// Loads nothing. Calling setGameName with this same initial key does not load either, because it
// returns early for an equal name; readJsonData has to be called for that.
GB_UserDefault::GB_UserDefault() : _key("dat"), _encrypt(true), _changed(false) {}

// The order matters: pending changes must be written while _key still names the old entry, or they
// would land under the new one. setDataEncrypt ends in a flush, so they are saved even when the
// name stays the same.
void GB_UserDefault::setGameName(const std::string& name, bool encrypt) {
    setDataEncrypt(encrypt);
    if (name == _key) return;
    flush();
    _key = name;
    readJsonData();
}

void GB_UserDefault::setDataEncrypt(bool encrypt) {
    if (encrypt != _encrypt) {
        // The flag has no part in the text that flush builds; a change of it only causes the
        // values to be written again.
        _encrypt = encrypt;
        _changed = true;
    }
    flush();
}

// Writes the whole object each time, not just the changed members. Null members that getters have
// added go into the text too, and read back as defaults.
void GB_UserDefault::flush() {
    if (!_changed) return;
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(_key.c_str(), json11::Json(_values).dump());
    store->flush();
    _changed = false;
}

// With nothing stored under the key, the values in memory stay as they are.
void GB_UserDefault::readJsonData() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(_key.c_str(), "");
    if (text.empty()) return;
    std::string error;
    json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty()) {
        // The values loaded before stay; a broken text must not wipe the progress.
        engine::log("GB_UserDefault: the text under %s is not JSON (%s); kept the values", _key.c_str(),
                    error.c_str());
        return;
    }
    // Replaces the whole set instead of merging, so unsaved changes are dropped. json11 gives an
    // empty object for valid JSON of another kind, such as "[1]", which leaves no values.
    _values = parsed.object_items();
}

// The lookup inserts a null for an absent key but leaves _changed alone, so reading by itself
// never causes a save. The reference stays valid when other keys are added, as _values is a
// std::map.
json11::Json& GB_UserDefault::member(const std::string& key) {
    return _values[key];
}

// Every setter ends here. The object counts as changed even when the new value equals the old one.
void GB_UserDefault::assign(const std::string& key, json11::Json value) {
    _values[key] = std::move(value);
    _changed = true;
}

// --- scalars -------------------------------------------------------------------------------

bool GB_UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const json11::Json& v = member(key);
    return v.is_bool() ? v.bool_value() : defaultValue;
}

// A stored fraction is cut by json11: 2.7 reads as 2.
int GB_UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const json11::Json& v = member(key);
    return v.is_number() ? v.int_value() : defaultValue;
}

float GB_UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const json11::Json& v = member(key);
    return v.is_number() ? static_cast<float>(v.number_value()) : defaultValue;
}

double GB_UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const json11::Json& v = member(key);
    return v.is_number() ? v.number_value() : defaultValue;
}

std::string GB_UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const json11::Json& v = member(key);
    return v.is_string() ? v.string_value() : defaultValue;
}

void GB_UserDefault::setBoolForKey(const std::string& key, bool value) {
    assign(key, value);
}
void GB_UserDefault::setIntegerForKey(const std::string& key, int value) {
    assign(key, value);
}
// Widening to double is exact, so getFloatForKey gives back the same float, though the text shows
// more digits: 0.1f is saved as 0.10000000149011612.
void GB_UserDefault::setFloatForKey(const std::string& key, float value) {
    assign(key, static_cast<double>(value));
}
void GB_UserDefault::setDoubleForKey(const std::string& key, double value) {
    assign(key, value);
}
void GB_UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    assign(key, value);
}

// --- arrays and maps -----------------------------------------------------------------------

void GB_UserDefault::getIntArrayForKey(const std::string& key, std::vector<int>& values) {
    // The type check comes before the resize, so a caller's preset values survive when the key is
    // absent. Items that are not numbers become 0 and keep their place.
    const json11::Json& v = member(key);
    if (!v.is_array()) return;
    const auto& items = v.array_items();
    values.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        values[i] = items[i].is_number() ? items[i].int_value() : 0;
}

std::vector<int> GB_UserDefault::getIntArrayForKey(const std::string& key) {
    std::vector<int> values;
    getIntArrayForKey(key, values);
    return values;
}

void GB_UserDefault::getStringArrayForKey(const std::string& key, std::vector<std::string>& values) {
    const json11::Json& v = member(key);
    if (!v.is_array()) return;
    const auto& items = v.array_items();
    values.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        values[i] = items[i].string_value();
}

std::vector<std::string> GB_UserDefault::getStringArrayForKey(const std::string& key) {
    std::vector<std::string> values;
    getStringArrayForKey(key, values);
    return values;
}

// Rows are added behind those already in the vector, so a reused vector must be cleared first. A
// row that is not an array becomes an empty one, which keeps the row numbers right.
void GB_UserDefault::getMultIntArrayForKey(const std::string& key, std::vector<std::vector<int>>& values) {
    const json11::Json& v = member(key);
    if (!v.is_array()) return;
    for (const json11::Json& row : v.array_items()) {
        std::vector<int> ints;
        for (const json11::Json& item : row.array_items())
            ints.push_back(item.int_value());
        values.push_back(std::move(ints));
    }
}

void GB_UserDefault::getVec2ListForKey(const std::string& key, std::vector<engine::Vec2>& points) {
    const json11::Json& v = member(key);
    // An odd count cannot be split into x and y pairs, so the whole list is refused instead of
    // dropping the last number.
    if (!v.is_array() || v.array_items().size() % 2 != 0) return;
    const auto& items = v.array_items();
    for (size_t i = 0; i + 1 < items.size(); i += 2)
        points.emplace_back(static_cast<float>(items[i].number_value()),
                            static_cast<float>(items[i + 1].number_value()));
}

// On a match the caller's map is replaced as a whole; otherwise it is left untouched.
void GB_UserDefault::getMapForKey(const std::string& key, json11::Json::object& values) {
    const json11::Json& v = member(key);
    if (v.is_object()) values = v.object_items();
}

// Unlike getMapForKey, this merges: entries already in the map stay unless a stored key overwrites
// them. A value that is not a number is read as 0.
void GB_UserDefault::getMap_IntIntForKey(const std::string& key, std::map<int, int>& values) {
    json11::Json::object members;
    getMapForKey(key, members);
    for (const auto& m : members)
        values[truncateToInt(WqFun::_num(m.first))] = m.second.int_value();
}

void GB_UserDefault::getInt64ListForKey(const std::string& key, std::vector<int>& values, int width) {
    // A width of 0 would divide by zero in the remainder below, and a negative one would turn into
    // a huge size_t.
    if (width < 1) {
        engine::log("GB_UserDefault: digit width %d for %s; nothing read", width, key.c_str());
        return;
    }
    const json11::Json& v = member(key);
    if (!v.is_string()) return;
    const std::string& text = v.string_value();
    const size_t w = static_cast<size_t>(width);
    // A length that is no multiple of the width means the text was written with another width, or
    // is damaged. The width is not stored, so reader and writer must agree on it.
    if (text.size() % w != 0) return;
    // With width 2, "0A10" is cut into "0A" and "10" and appends 10 and 64.
    for (size_t i = 0; i < text.size(); i += w)
        values.push_back(to64Int(text.substr(i, w)));
}

void GB_UserDefault::setIntArrayForKey(const std::string& key, const std::vector<int>& values) {
    assign(key, json11::Json::array(values.begin(), values.end()));
}

void GB_UserDefault::setStringArrayForKey(const std::string& key, const std::vector<std::string>& values) {
    assign(key, json11::Json::array(values.begin(), values.end()));
}

void GB_UserDefault::setMultIntArrayForKey(const std::string& key,
                                           const std::vector<std::vector<int>>& values) {
    json11::Json::array rows;
    for (const auto& row : values)
        rows.emplace_back(json11::Json::array(row.begin(), row.end()));
    assign(key, std::move(rows));
}

void GB_UserDefault::setVec2ListForKey(const std::string& key, const std::vector<engine::Vec2>& points,
                                       bool asInteger) {
    json11::Json::array flat;
    for (const auto& p : points) {
        for (float c : {p.x, p.y}) {
            if (asInteger)
                flat.emplace_back(truncateToInt(c));
            else
                flat.emplace_back(static_cast<double>(c));
        }
    }
    assign(key, std::move(flat));
}

void GB_UserDefault::setMapForKey(const std::string& key, const json11::Json::object& values) {
    assign(key, values);
}

// JSON member names must be strings, so the int keys are written as decimal text: 7 mapped to 3
// becomes {"7": 3}.
void GB_UserDefault::setMap_IntIntForKey(const std::string& key, const std::map<int, int>& values) {
    json11::Json::object members;
    for (const auto& kv : values)
        members[std::to_string(kv.first)] = kv.second;
    assign(key, std::move(members));
}

void GB_UserDefault::setInt64ListForKey(const std::string& key, const std::vector<int>& values, int width) {
    std::string text;
    for (int v : values)
        text += to64Str(v, width);
    assign(key, std::move(text));
}

// --- base-64 digits ------------------------------------------------------------------------

// The digits and their conversions are WqFun's; only reading a whole string differs (below).

char GB_UserDefault::to64Char(int digit) const {
    return WqFun::to64Char(digit);
}

int GB_UserDefault::to64Int(char c) const {
    return WqFun::to64Int(c);
}

// The first digit weighs most: "10" is 1 * 64 + 0 = 64. Wrapping brings negative numbers back:
// "3_____" sums to 4294967295, which becomes -1. An empty string gives 0.
int GB_UserDefault::to64Int(const std::string& digits) const {
    // Summed in double precision and kept as a 32-bit integer, wrapping like the stored form.
    // Up to 8 digits the sum is exact and equals WqFun's; longer strings round, unlike WqFun's.
    double sum = 0;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i)
        sum += to64Int(digits[i]) * std::pow(64.0, static_cast<double>(n - 1 - i));
    // Must come before the cast, as a double beyond the int64_t range has no defined conversion.
    // The negated comparison also catches NaN, which a zero digit times an infinite power gives in
    // extremely long strings.
    if (!(sum < 9.2e18)) return 0; // beyond any width the store writes
    return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(sum)));
}

std::string GB_UserDefault::to64Str(int value, int width) const {
    return WqFun::to64Str(value, width);
}
