// settings-dump: prints the engine's key-value settings store as one JSON object, as the game
// would read it at its next start (a damaged store reads as its previous copy, or as empty).
// Booleans, integers and numbers keep their types; texts are JSON strings.
//
//   settings-dump <store file | writable directory>
//
// Exit status: 0 the store is good (or does not exist yet: "{}"), 1 the store was damaged (the
// notes go to standard error), 2 wrong arguments.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include <json11.hpp>

#include "engine/UserDefault.h"

namespace {

std::string jsonString(const std::string& s) {
    return json11::Json(s).dump();
}

// The shortest decimal form that reads back as the same number; null for what JSON cannot hold.
std::string jsonNumber(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return "null";
    char buf[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string jsonValue(const engine::UserDefault::Entry& e) {
    switch (e.type) {
    case 'b':
        return e.text == "true" ? "true" : "false";
    case 'i':
        return std::to_string(std::strtoll(e.text.c_str(), nullptr, 10));
    case 'f':
    case 'd':
        return jsonNumber(e.text);
    default:
        return jsonString(e.text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: settings-dump <store file | writable directory>\n");
        return 2;
    }
    std::string path = argv[1];
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (path.back() != '/') path += '/';
        path += "UserDefault.txt";
    }
    engine::UserDefault::Entries entries;
    std::string notes;
    const bool good = engine::UserDefault::loadFromFile(path, entries, &notes);
    if (!notes.empty()) std::fprintf(stderr, "%s\n", notes.c_str());
    std::string out = "{";
    bool first = true;
    for (const auto& kv : entries) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += jsonString(kv.first) + ": " + jsonValue(kv.second);
    }
    out += first ? "}\n" : "\n}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return good ? 0 : 1;
}
