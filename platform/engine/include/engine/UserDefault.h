#pragma once
// The key-value settings store: typed get with a default for a missing key, set, flush.
// A value set is visible to getters at once; flush persists the store to one file in the
// writable directory.

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);
    bool hasKey(const char* key) const;

    void flush();

    std::string getFilePath() const;
    // Everything stored, as text (for dumps).
    const std::map<std::string, std::string>& values() const { return _values; }
    // Forgets the loaded state; the next access reads the file again (tests, restarts).
    void reload();

private:
    UserDefault() = default;
    void ensureLoaded();
    std::map<std::string, std::string> _values;
    bool _loaded = false;
};

} // namespace engine
