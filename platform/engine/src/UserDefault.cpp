#include "engine/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// One line per key: key TAB value, with backslash, tab and newline escaped.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}
std::string formatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
} // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault* instance = new UserDefault();
    return instance;
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + "UserDefault.txt"; }

void UserDefault::reload() {
    _values.clear();
    _loaded = false;
}

void UserDefault::ensureLoaded() {
    if (_loaded) return;
    _loaded = true;
    std::ifstream in(getFilePath(), std::ios::binary);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        _values[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
}

bool UserDefault::hasKey(const char* key) const {
    const_cast<UserDefault*>(this)->ensureLoaded();
    return _values.count(key) > 0;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second == "true";
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : std::atoi(it->second.c_str());
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : static_cast<float>(std::atof(it->second.c_str()));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : std::atof(it->second.c_str());
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void UserDefault::setBoolForKey(const char* key, bool value) { setStringForKey(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const char* key, int value) { setStringForKey(key, std::to_string(value)); }
void UserDefault::setFloatForKey(const char* key, float value) { setStringForKey(key, formatDouble(value)); }
void UserDefault::setDoubleForKey(const char* key, double value) { setStringForKey(key, formatDouble(value)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    ensureLoaded();
    _values[key] = value;
}

void UserDefault::deleteValueForKey(const char* key) {
    ensureLoaded();
    _values.erase(key);
}

void UserDefault::flush() {
    ensureLoaded();
    std::ostringstream out;
    for (const auto& kv : _values) out << escape(kv.first) << '\t' << escape(kv.second) << '\n';
    // Write a temporary file and rename it over the store, so a kill leaves old or new.
    const std::string path = getFilePath();
    const std::string temp = path + ".tmp";
    FileUtils* fu = FileUtils::getInstance();
    if (!fu->writeStringToFile(out.str(), temp) || !fu->renameFile(temp, path))
        engine::log("UserDefault: could not write %s", path.c_str());
}

} // namespace engine
