#include "sdk/Tool/KorvathStringHelper.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>

#include "engine/Log.h"
#include "numbertext/NumberText.h"
#include "sdk/core/KorvathSystem.h"

namespace {
constexpr size_t kFormatBufferSize = 102400;
} // namespace

int string2Int(const std::string& text) {
    return numbertext::leadingInt(text);
}

int serverInt(const std::string& text, const char* what) {
    int value = 0;
    if (numbertext::leading(text, value) == numbertext::Read::outOfRange) {
        engine::log("【GAME】%s \"%s\" is out of range; it reads 0", what ? what : "a number", text.c_str());
        return 0;
    }
    return value;
}

float string2Float(const std::string& text) {
    return static_cast<float>(numbertext::leadingDouble(text));
}

std::string int2String(int value) {
    return format("%d", value);
}

std::string long2String(long value) {
    return format("%ld", value);
}

int getTime() {
    return static_cast<int>(static_cast<int64_t>(KorvathSystem::wallClock()));
}

std::string format(const char* pattern, ...) {
    if (!pattern) return std::string();
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFormatBufferSize]);
    if (!buffer) return std::string();
    va_list args;
    va_start(args, pattern);
    const int written = std::vsnprintf(buffer.get(), kFormatBufferSize, pattern, args);
    va_end(args);
    if (written < 0) return std::string();
    return std::string(buffer.get());
}

void rt_split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    if (text.empty() || separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    for (size_t at = text.find_first_of(separator, start); at != std::string::npos;
         at = text.find_first_of(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
}

std::vector<std::string> split1(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    rt_split(text, separator, pieces);
    return pieces;
}

std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement) {
    if (pattern.empty()) return text;
    std::string out;
    size_t position = 0;
    for (size_t match = text.find(pattern, position); match != std::string::npos;
         match = text.find(pattern, position)) {
        out.append(text, position, match - position);
        out += replacement;
        position = match + pattern.size();
    }
    out.append(text, position, std::string::npos);
    return out;
}

std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return replaceString(text, pattern, replacement);
}

std::string deleteSubString(const std::string& text, const std::string& pattern) {
    std::string out = text;
    if (pattern.empty() || out.size() < pattern.size()) return out;
    for (size_t at = out.find(pattern); at != std::string::npos; at = out.find(pattern))
        out.erase(at, pattern.size());
    return out;
}

void write_string_to_file_append(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) return;
    file << text << '\n';
    file.flush();
}

std::string readFileWithPath(const std::string& path) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file) return std::string();
    std::string out;
    std::string line;
    while (std::getline(file, line))
        out += line;
    return out;
}

template <> std::string to_string_unityonly<int>(const int& value) {
    return std::to_string(value);
}

template <> std::string to_string_unityonly<long>(const long& value) {
    return std::to_string(value);
}
