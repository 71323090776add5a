#include "sdk/Tool/KorvathWritableFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// The path made plain with the links on disk followed; empty when it cannot be resolved.
fs::path resolved(const std::string& name) {
    std::error_code error;
    fs::path plain = fs::weakly_canonical(name, error).lexically_normal();
    if (error) return fs::path();
    if (!plain.has_filename() && plain != plain.root_path()) plain = plain.parent_path();
    return plain;
}

// The path relative to the writable folder; empty when it is not inside it.
fs::path insideWritable(const std::string& path) {
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    if (writable.empty() || path.empty()) return fs::path();
    if (!fs::path(path).is_absolute() || !fs::path(writable).is_absolute()) return fs::path();
    const fs::path folder = resolved(writable);
    const fs::path target = resolved(path);
    if (folder.empty() || target.empty()) return fs::path();
    const fs::path inside = target.lexically_relative(folder);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return fs::path();
    return inside;
}

} // namespace

const std::vector<std::string>& KorvathWritableFolder::ownFileNames() {
    static const std::vector<std::string> names = {
        "UserDefault.txt",           // the engine's settings store
        "PlaneDB.db",                // the game database
        "database.db",               // the statistics database
        "KorvathGateways.json",      // the gateway settings a host puts there
        "platform-store.properties", // the Java side's key-value store
        "analytics_events.jsonl",    // the analytics kit's log
    };
    return names;
}

bool KorvathWritableFolder::isOwnName(const std::string& name) {
    for (const std::string& own : ownFileNames()) {
        if (name.compare(0, own.size(), own) != 0) continue;
        if (name.size() == own.size() || name[own.size()] == '.' || name[own.size()] == '-') return true;
    }
    return false;
}

bool KorvathWritableFolder::isInside(const std::string& path) {
    return !insideWritable(path).empty();
}

bool KorvathWritableFolder::isOwnFile(const std::string& path) {
    const fs::path inside = insideWritable(path);
    return !inside.empty() && isOwnName(inside.begin()->string());
}
