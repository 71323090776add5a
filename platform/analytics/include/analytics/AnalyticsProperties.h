#pragma once
// The kit's property object: keys with values set through typed setters. Each key remembers
// the setter that last set it, so an int and a double of the same number stay apart and a
// date-time is not taken for a plain text:
//   "int", "double", "text", "bool", "date-time", "text list", and for nested objects
//   {"object": <the nested types>} and {"object list": [<the types of each>]}.

#include <string>
#include <vector>

#include <json11.hpp>

namespace analytics {

class AnalyticsProperties {
public:
    AnalyticsProperties& setNumber(const std::string& key, int value);
    AnalyticsProperties& setNumber(const std::string& key, double value);
    AnalyticsProperties& setString(const std::string& key, const std::string& value);
    AnalyticsProperties& setBool(const std::string& key, bool value);
    // The local-time text the game passes (the C library's ctime text, line feed included).
    AnalyticsProperties& setDateTime(const std::string& key, const std::string& text);
    AnalyticsProperties& setList(const std::string& key, const std::vector<std::string>& texts);
    AnalyticsProperties& setList(const std::string& key, const std::vector<AnalyticsProperties>& objects);
    AnalyticsProperties& setJsonObject(const std::string& key, const AnalyticsProperties& object);

    // The values as one JSON object (keys in order), and the types by key: new values each
    // time (hold them before reading their members).
    json11::Json values() const { return _values; }
    json11::Json types() const { return _types; }
    bool empty() const { return _values.empty(); }

private:
    AnalyticsProperties& set(const std::string& key, json11::Json value, json11::Json type);

    json11::Json::object _values;
    json11::Json::object _types;
};

} // namespace analytics
