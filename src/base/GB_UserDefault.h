#pragma once
// A set of named values kept as one JSON object and saved as a single text under one key of
// the engine's settings store. Setters change the object in memory; flush saves it, and only
// when it changed. Lists of small integers can be stored compactly as fixed-width base-64
// digit strings (positional notation, not the Base64 encoding of bytes).

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Math.h"

class GB_UserDefault {
public:
    static GB_UserDefault* getInstance();

    // The system uses the one instance; a separate one starts as the instance does.
    GB_UserDefault();

    // Points the store at another settings key: saves under the current key when changed,
    // then loads what is stored under the new one.
    void setGameName(const std::string& name, bool encrypt);
    // Kept for the stored layout's sake; it does not change the stored form.
    void setDataEncrypt(bool encrypt);
    void flush();
    void readJsonData();

    // A member of another type gives the default. A missing member is added as null.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Array getters resize the vector to the stored array; a non-array member leaves it as is.
    void getIntArrayForKey(const std::string& key, std::vector<int>& values);
    std::vector<int> getIntArrayForKey(const std::string& key);
    void getStringArrayForKey(const std::string& key, std::vector<std::string>& values);
    std::vector<std::string> getStringArrayForKey(const std::string& key);
    // The remaining getters append to (or, for maps, fill) what they are given.
    void getMultIntArrayForKey(const std::string& key, std::vector<std::vector<int>>& values);
    void getVec2ListForKey(const std::string& key, std::vector<engine::Vec2>& points);
    void getMapForKey(const std::string& key, json11::Json::object& values);
    void getMap_IntIntForKey(const std::string& key, std::map<int, int>& values);
    void getInt64ListForKey(const std::string& key, std::vector<int>& values, int width);

    void setIntArrayForKey(const std::string& key, const std::vector<int>& values);
    void setStringArrayForKey(const std::string& key, const std::vector<std::string>& values);
    void setMultIntArrayForKey(const std::string& key, const std::vector<std::vector<int>>& values);
    // One flat array x0, y0, x1, y1, ...; whole numbers (truncated) when asInteger is set.
    void setVec2ListForKey(const std::string& key, const std::vector<engine::Vec2>& points, bool asInteger);
    void setMapForKey(const std::string& key, const json11::Json::object& values);
    void setMap_IntIntForKey(const std::string& key, const std::map<int, int>& values);
    // One string: every value written with to64Str in the given width.
    void setInt64ListForKey(const std::string& key, const std::vector<int>& values, int width);

    // Base-64 digits: 0-9, A-Z, a-z, '-', '_' (reading also takes '+' and '/' for 62 and 63).
    char to64Char(int digit) const;
    int to64Int(char c) const;
    int to64Int(const std::string& digits) const;
    std::string to64Str(int value, int width) const;

private:
    json11::Json& member(const std::string& key);
    void assign(const std::string& key, json11::Json value);

    std::string _key;
    bool _encrypt;
    json11::Json::object _values;
    bool _changed;
};
