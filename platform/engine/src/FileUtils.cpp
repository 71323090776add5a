#include "engine/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
bool regularFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = "assets/";
    _searchPaths.clear();
    const char* tmp = std::getenv("TMPDIR");
    _writablePath = withSlash(tmp && *tmp ? tmp : "/tmp");
}

void FileUtils::setDefaultResourceRootPath(const std::string& root) {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withSlash(root);
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string p = withSlash(path);
    for (const auto& existing : _searchPaths)
        if (existing == p) return;
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const auto& p : paths) _searchPaths.push_back(withSlash(p));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return regularFileExists(filename) ? filename : "";
    std::lock_guard<std::mutex> lock(_mutex);
    // The root itself is always searched last.
    std::vector<std::string> paths = _searchPaths;
    paths.push_back("");
    for (const auto& searchPath : paths) {
        std::string dir = isAbsolutePath(searchPath) ? searchPath : _resourceRoot + searchPath;
        std::string candidate = dir + filename;
        if (regularFileExists(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeStringToFile(std::string(data.begin(), data.end()), fullPath);
}

bool FileUtils::createDirectory(const std::string& fullPath) const {
    std::string partial;
    for (size_t i = 0; i <= fullPath.size(); ++i) {
        if (i == fullPath.size() || fullPath[i] == '/') {
            if (!partial.empty()) ::mkdir(partial.c_str(), 0755);
        }
        if (i < fullPath.size()) partial += fullPath[i];
    }
    struct stat st;
    return ::stat(fullPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::removeFile(const std::string& fullPath) const { return ::unlink(fullPath.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

void FileUtils::configureWritablePath(const std::string& directory) {
    createDirectory(directory);
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = withSlash(directory);
}

} // namespace engine
