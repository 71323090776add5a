/*
 * Builds a set of properties as two parallel maps, one with the values and one with the type name
 * of each value. The typed setters end in set(), which writes both maps under the same key and
 * returns the object for chaining. Nested objects and lists copy both maps of the inner objects,
 * so changing those afterwards has no effect here.
 */
#include "analytics/AnalyticsProperties.h"

#include <utility>

namespace analytics {

// Setting a key again replaces its value and its type together, so the two maps hold the same
// keys.
AnalyticsProperties& AnalyticsProperties::set(const std::string& key, json11::Json value, json11::Json type) {
    _values[key] = std::move(value);
    _types[key] = std::move(type);
    return *this;
}

AnalyticsProperties& AnalyticsProperties::setNumber(const std::string& key, int value) {
    return set(key, value, "int");
}

// JSON text may show 3.0 simply as 3, so the type entry is what tells it from an int.
AnalyticsProperties& AnalyticsProperties::setNumber(const std::string& key, double value) {
    return set(key, value, "double");
}

AnalyticsProperties& AnalyticsProperties::setString(const std::string& key, const std::string& value) {
    return set(key, value, "text");
}

AnalyticsProperties& AnalyticsProperties::setBool(const std::string& key, bool value) {
    return set(key, value, "bool");
}

AnalyticsProperties& AnalyticsProperties::setDateTime(const std::string& key, const std::string& text) {
    return set(key, text, "date-time");
}

AnalyticsProperties& AnalyticsProperties::setList(const std::string& key,
                                                  const std::vector<std::string>& texts) {
    return set(key, json11::Json::array(texts.begin(), texts.end()), "text list");
}

// Types are listed per object in the same order as the values: objects {a:1} and {b:true} give the
// type {"object list": [{a:"int"}, {b:"bool"}]}.
AnalyticsProperties& AnalyticsProperties::setList(const std::string& key,
                                                  const std::vector<AnalyticsProperties>& objects) {
    json11::Json::array values;
    json11::Json::array types;
    values.reserve(objects.size());
    types.reserve(objects.size());
    for (const AnalyticsProperties& object : objects) {
        values.emplace_back(object._values);
        types.emplace_back(object._types);
    }
    return set(key, std::move(values), json11::Json::object{{"object list", std::move(types)}});
}

AnalyticsProperties& AnalyticsProperties::setJsonObject(const std::string& key,
                                                        const AnalyticsProperties& object) {
    return set(key, object._values, json11::Json::object{{"object", object._types}});
}

} // namespace analytics
