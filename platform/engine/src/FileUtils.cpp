/*
 * Finds, reads and writes files for the engine through one shared object. A read resolves the name
 * against the ordered search paths, where a name-mapping hook may rewrite each try, then asks the
 * cache hook, then reads the disk and passes the bytes to the read hook. The string and
 * property-list getters build on that path, while the write, rename and remove calls take paths as
 * given. Search paths, hooks and flags sit behind one mutex; lookups copy what they need and
 * release it before touching the disk or calling a hook.
 */
#include "engine/FileUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Plist.h"

namespace engine {

namespace {
// An empty path stays empty, because adding a slash would turn it into the filesystem root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
bool regularFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool directoryExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
// An empty prefix matches nothing; otherwise an empty resource root would make every path count as
// absolute.
bool startsWith(const std::string& s, const std::string& prefix) {
    return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

// Reads a whole file with POSIX calls; the size is taken from the open file.
FileUtils::Status readWholeFile(const std::string& path, Data& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileUtils::Status::NotExists : FileUtils::Status::OpenFailed;
    struct stat st;
    // Checks the open descriptor, not the path, so the type and size belong to the file being read
    // even if the path is replaced meanwhile. A directory can be opened read-only, hence the type
    // test.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileUtils::Status::OpenFailed;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        // read may return fewer bytes than asked, so a 10-byte file can arrive as 6 and then 4. An
        // interrupted call is retried; 0 means the file ended before its recorded size.
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // A short read keeps the bytes that did arrive, so callers must check the status and not only
    // the data.
    if (done != out.size()) {
        out.resize(done);
        return FileUtils::Status::ReadFailed;
    }
    return FileUtils::Status::OK;
}
} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = "assets/";
    _searchPaths.assign(1, _resourceRoot);
    const char* tmp = std::getenv("TMPDIR");
    _writablePath = withSlash(tmp && *tmp ? tmp : "/tmp");
    _nameMappingHook.reset();
    _readHook.reset();
    _cacheHook.reset();
    _popupNotify = true;
}

// The caller must hold _mutex. A path that begins with the resource root, such as
// "assets/ui/a.png" under "assets/", counts as complete and is not searched for.
bool FileUtils::isAbsoluteLocked(const std::string& path) const {
    return !path.empty() && (path[0] == '/' || startsWith(path, _resourceRoot));
}

// Rejects a leading slash or backslash and any component that is exactly "..", splitting at both
// kinds of slash. "a/../b" fails, "a..b/c" passes, and so does an empty path.
bool FileUtils::isSafeRelativePath(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Takes _mutex through getDefaultResourceRootPath, so it must not be called with the lock held;
// locked code uses isAbsoluteLocked.
bool FileUtils::isAbsolutePath(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '/') return true;
    return startsWith(path, getInstance()->getDefaultResourceRootPath());
}

// Under the root "assets/", "ui" becomes "assets/ui/", "" becomes "assets/" and "/data/x" becomes
// "/data/x/". The trailing slash lets lookups join by plain concatenation. The caller must hold
// _mutex.
std::string FileUtils::rootedLocked(const std::string& path) const {
    return withSlash(isAbsoluteLocked(path) ? path : _resourceRoot + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& root) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Copied before the root is overwritten, since the loop needs the old prefix. Going from
    // "assets/" to "/data/res" turns "assets/ui/" into "/data/res/ui/".
    const std::string old = _resourceRoot;
    _resourceRoot = withSlash(root);
    // Search paths under the old root move with it.
    for (auto& p : _searchPaths)
        if (startsWith(p, old)) p = _resourceRoot + p.substr(old.size());
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string p = rootedLocked(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    bool hasRoot = false;
    for (const auto& path : paths) {
        std::string p = rootedLocked(path);
        hasRoot = hasRoot || p == _resourceRoot;
        _searchPaths.push_back(p);
    }
    // The root goes last if the list lacks it, so files under it are still found, with the lowest
    // priority. An empty list leaves just the root.
    if (!hasRoot) _searchPaths.push_back(_resourceRoot);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::setNameMappingHook(NameMappingHook hook) {
    // The hook is wrapped in a shared pointer so that a lookup can copy it under the lock and call
    // it afterwards; a hook replaced meanwhile lives until that call ends. An empty hook stores
    // null, which turns the mapping off.
    auto p = hook ? std::make_shared<const NameMappingHook>(std::move(hook)) : nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    _nameMappingHook = std::move(p);
}

void FileUtils::setReadHook(ReadHook hook) {
    auto p = hook ? std::make_shared<const ReadHook>(std::move(hook)) : nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    _readHook = std::move(p);
}

void FileUtils::setCacheHook(CacheHook hook) {
    auto p = hook ? std::make_shared<const CacheHook>(std::move(hook)) : nullptr;
    std::lock_guard<std::mutex> lock(_mutex);
    _cacheHook = std::move(p);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    std::vector<std::string> searchPaths;
    std::shared_ptr<const NameMappingHook> hook;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (isAbsoluteLocked(filename)) return regularFileExists(filename) ? filename : "";
        // Copies let the loop check files and run the hook without the lock, so a hook may call
        // back into this object without a deadlock.
        searchPaths = _searchPaths;
        hook = _nameMappingHook;
    }
    // "ui/btn.png" splits into "ui/" and "btn.png"; with the search path "assets/" the hook gets
    // "assets/ui/" and "btn.png".
    const size_t slash = filename.find_last_of('/');
    const std::string dirPart = slash == std::string::npos ? "" : filename.substr(0, slash + 1);
    const std::string filePart = slash == std::string::npos ? filename : filename.substr(slash + 1);
    for (const auto& searchPath : searchPaths) {
        std::string dir = searchPath + dirPart;
        std::string file = filePart;
        if (hook) (*hook)(dir, file);
        std::string candidate = dir + file;
        if (!file.empty() && regularFileExists(candidate)) return candidate;
    }
    return "";
}

// "btn.png" beside "ui/menu.plist" gives "ui/btn.png". Nothing checks that the result exists.
std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeFile) const {
    if (isAbsolutePath(filename)) return filename;
    const size_t slash = relativeFile.find_last_of('/');
    return (slash == std::string::npos ? "" : relativeFile.substr(0, slash + 1)) + filename;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return directoryExists(path);
    for (const auto& searchPath : getSearchPaths())
        if (directoryExists(searchPath + path)) return true;
    return false;
}

long FileUtils::getFileSize(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

std::string FileUtils::getFileExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory: "v1.2/readme" has no extension, while
    // "ui/Pic.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (auto& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

FileUtils::Status FileUtils::getContents(const std::string& filename, Data& out) const {
    out.clear();
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        if (!filename.empty() && isPopupNotify())
            engine::log("FileUtils: file not found: %s", filename.c_str());
        return Status::NotExists;
    }
    std::shared_ptr<const ReadHook> hook;
    std::shared_ptr<const CacheHook> cache;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        hook = _readHook;
        cache = _cacheHook;
    }
    // A cache hit is final: the read hook is not run on it, so the cache must supply the bytes in
    // their finished form. On a miss, anything the cache hook left in out is dropped.
    if (cache && (*cache)(path, out)) return Status::OK;
    out.clear();
    Status status = readWholeFile(path, out);
    if (status != Status::OK) {
        engine::log("FileUtils: cannot read %s", path.c_str());
        return status;
    }
    if (hook) (*hook)(path, out);
    return Status::OK;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    if (getContents(filename, data) != Status::OK) data.clear();
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Data data;
    if (getContents(filename, data) != Status::OK) return {};
    Value root;
    std::string error;
    if (!Plist::parse(reinterpret_cast<const char*>(data.data()), data.size(), root, &error)) {
        engine::log("FileUtils: bad property list %s: %s", filename.c_str(), error.c_str());
        return {};
    }
    // A list whose top level is not a dictionary gives an empty map, the same result as a missing
    // or malformed file.
    return root.getType() == Value::Type::MAP ? root.asValueMap() : ValueMap();
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    Value root;
    std::string error;
    if (!Plist::parse(data, size, root, &error)) {
        engine::log("FileUtils: bad property list: %s", error.c_str());
        return {};
    }
    return root.getType() == Value::Type::MAP ? root.asValueMap() : ValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Data data;
    if (getContents(filename, data) != Status::OK) return {};
    Value root;
    std::string error;
    if (!Plist::parse(reinterpret_cast<const char*>(data.data()), data.size(), root, &error)) {
        engine::log("FileUtils: bad property list %s: %s", filename.c_str(), error.c_str());
        return {};
    }
    return root.getType() == Value::Type::VECTOR ? root.asValueVector() : ValueVector();
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing first flushes the buffer, so a full disk shows up in the stream state that is
    // returned.
    out.close();
    return static_cast<bool>(out);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    return static_cast<bool>(out);
}

// Creates each level in turn: for "/a/b" it tries "/a" and then "/a/b". The mkdir results are
// ignored because a level may already exist; the final check decides.
bool FileUtils::createDirectory(const std::string& fullPath) const {
    std::string partial;
    for (size_t i = 0; i <= fullPath.size(); ++i) {
        if (i == fullPath.size() || fullPath[i] == '/') {
            if (!partial.empty()) ::mkdir(partial.c_str(), 0755);
        }
        if (i < fullPath.size()) partial += fullPath[i];
    }
    return directoryExists(fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    return ::unlink(fullPath.c_str()) == 0;
}

// An existing file at the target is replaced in one step; a move to another filesystem fails.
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

void FileUtils::setPopupNotify(bool on) {
    std::lock_guard<std::mutex> lock(_mutex);
    _popupNotify = on;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _popupNotify;
}

} // namespace engine
