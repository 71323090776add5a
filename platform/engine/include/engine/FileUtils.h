#pragma once
// The engine's file layer. Resource names are looked up in the search paths, each relative to
// the resource root (the app's "assets/" directory) unless absolute; the first hit wins.
// The writable directory comes from the host's configuration (configureWritablePath); as on
// the phone, setWritablePath does not change what getWritablePath answers.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

using Data = std::vector<uint8_t>;

class FileUtils {
public:
    static FileUtils* getInstance();

    // The resource root ("assets/" on the phone); search paths are relative to it.
    void setDefaultResourceRootPath(const std::string& root);
    std::string getDefaultResourceRootPath() const;

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // The full path of a resource name, or "" when no search path holds it. Absolute names
    // are taken as they are.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Whole-file reads by resource name or full path; empty when missing or unreadable.
    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Whole-file writes to a full path.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // The writable directory, always ending in '/'.
    std::string getWritablePath() const;
    void setWritablePath(const std::string&) {} // the platform decides; kept for callers
    void configureWritablePath(const std::string& directory); // host and tests

    // Back to the state of a new process (tests).
    void reset();

private:
    FileUtils();
    mutable std::mutex _mutex;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

} // namespace engine
