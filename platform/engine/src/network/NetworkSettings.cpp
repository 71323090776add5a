#include "engine/network/NetworkSettings.h"

#include <mutex>

namespace engine {

namespace {

std::mutex& settingsMutex() {
    static std::mutex mutex;
    return mutex;
}

NetworkSettings& current() {
    static NetworkSettings* settings = new NetworkSettings(); // read by worker threads until exit
    return *settings;
}

bool mustEscape(unsigned char c) {
    if (c <= 0x20 || c >= 0x7F) return true;
    switch (c) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
        return true;
    default:
        return false;
    }
}

} // namespace

NetworkSettings NetworkSettings::get() {
    std::lock_guard<std::mutex> lock(settingsMutex());
    return current();
}

void NetworkSettings::set(const NetworkSettings& settings) {
    std::lock_guard<std::mutex> lock(settingsMutex());
    current() = settings;
}

void NetworkSettings::reset() {
    set(NetworkSettings());
}

std::string escapeUrlBytes(const std::string& url) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (!mustEscape(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

} // namespace engine
