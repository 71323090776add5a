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
    case '#': // a request URL never carries a fragment: it is the caller's text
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

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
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
    for (size_t i = 0; i < url.size(); ++i) {
        const char ch = url[i];
        const auto c = static_cast<unsigned char>(ch);
        // A "%" that starts an escape is the caller's own; a bare one is a byte of its text.
        const bool barePercent =
            ch == '%' && !(i + 2 < url.size() && isHexDigit(url[i + 1]) && isHexDigit(url[i + 2]));
        if (!mustEscape(c) && !barePercent) {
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
