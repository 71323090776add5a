#pragma once
// The engine's file layer.
//
// Resource root and search paths. The resource root is "assets/", relative to the working
// directory, so full paths of packaged files begin with "assets/" as on the phone (the host and
// the tests run in the build directory, which holds the built assets/). A new process searches
// the root alone. addSearchPath and setSearchPaths take a path relative to the root (the root is
// put in front of it) or a full one (beginning with "/" or with the root); every stored search
// path ends in "/". getSearchPaths answers the stored full texts, so a list read back can be
// edited and set again; setSearchPaths appends the root when the list lacks it. So
// addSearchPath("Plane_folder") searches "assets/" first and "assets/Plane_folder/" after it,
// while addSearchPath(x, true) puts x before the root.
//
// Full-path lookup (fullPathForFilename). A full path (see isAbsolutePath) is answered as it is
// when the file exists. Any other name is split at its last "/" into a directory part
// ("ui/" of "ui/a.png", empty for "a.png") and a file name; then for each search path in order
// the candidate directory is search path + directory part. The name-mapping hook, when set, may
// rewrite directory and file name of the candidate in place; the first candidate (directory +
// file name) that is a regular file is the answer. "" means that no search path holds the name.
//
// Whole-file reads (getContents, getDataFromFile, getStringFromFile, the property-list readers)
// resolve the name as above, read the file whole, and only after a complete read hand the full
// path and the bytes to the read hook, which may change the bytes in place (the asset pack
// unscrambles its files there). A short read is a failure and is not shown to the hook. Before
// reading, the cache hook may answer the bytes of the resolved full path itself (the asset
// pack's cache of unscrambled files); its answer is final and is not shown to the read hook.
//
// The writable directory comes from the host's configuration (configureWritablePath); as on the
// phone, setWritablePath does not change what getWritablePath answers.
//
// Threads: every function may be called from any thread (the image-loading worker reads
// pictures through getContents). Hooks are called without the file layer's lock held, so they may
// call the file layer again; they must only read shared state.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

using Data = std::vector<uint8_t>;

class FileUtils {
public:
    // Rewrites one lookup candidate in place. directory is search path + the request's own
    // directory part (it ends in "/" and begins with the resource root unless the search path
    // is a "/" path); file is the request's file name. Called for every candidate of every
    // lookup by name, in search-path order.
    using NameMappingHook = std::function<void(std::string& directory, std::string& file)>;
    // Sees the bytes of every complete whole-file read with the resolved full path and may
    // change them in place. Called on the reading thread, also the image-loading worker.
    using ReadHook = std::function<void(const std::string& fullPath, Data& bytes)>;
    // Answers the bytes of a resolved full path without reading the file (true), or leaves the
    // read to the file layer (false). Called on the reading thread.
    using CacheHook = std::function<bool(const std::string& fullPath, Data& bytes)>;

    enum class Status { OK, NotExists, OpenFailed, ReadFailed };

    static FileUtils* getInstance();

    // The resource root ("assets/"); relative search paths are relative to it.
    void setDefaultResourceRootPath(const std::string& root);
    std::string getDefaultResourceRootPath() const;

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // Hooks (empty function: none). The asset pack installs both once, at launch.
    void setNameMappingHook(NameMappingHook hook);
    void setReadHook(ReadHook hook);
    void setCacheHook(CacheHook hook);

    std::string fullPathForFilename(const std::string& filename) const;
    // The name resolved next to another file: the directory of relativeFile + filename.
    std::string fullPathFromRelativeFile(const std::string& filename, const std::string& relativeFile) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const; // a full path or a search-path directory
    long getFileSize(const std::string& filename) const;  // -1 when missing
    // A full path: it begins with "/" or with the resource root.
    static bool isAbsolutePath(const std::string& path);
    // A name that content gives (a scene file's sub-scene, sheet, font, picture) may only point
    // below the root it is joined to: not absolute, no ".." step. The empty name is safe.
    static bool isSafeRelativePath(const std::string& path);
    // The extension with its dot, in lower case (".png"); "" without one.
    static std::string getFileExtension(const std::string& path);

    // Whole-file reads by resource name or full path. getDataFromFile and getStringFromFile
    // answer empty when the file is missing or unreadable.
    Status getContents(const std::string& filename, Data& out) const;
    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Property lists (the XML form that sheet packers and particle editors export), read
    // through getContents. A missing or malformed file is logged and reads as empty.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    // Whole-file writes to a full path (truncating).
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    // The writable directory, always ending in '/'.
    std::string getWritablePath() const;
    void setWritablePath(const std::string&) {}               // the platform decides; kept for callers
    void configureWritablePath(const std::string& directory); // host and tests

    // When on (the default), a read of a missing file logs a line; loaders that probe for
    // optional files turn it off around the probe.
    void setPopupNotify(bool on);
    bool isPopupNotify() const;

    // Back to the state of a new process (tests): root "assets/", no extra search paths, no
    // hooks, the writable directory $TMPDIR (or /tmp).
    void reset();

private:
    FileUtils();
    std::string rootedLocked(const std::string& path) const;
    bool isAbsoluteLocked(const std::string& path) const;

    mutable std::mutex _mutex;
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::shared_ptr<const NameMappingHook> _nameMappingHook;
    std::shared_ptr<const ReadHook> _readHook;
    std::shared_ptr<const CacheHook> _cacheHook;
    bool _popupNotify = true;
};

} // namespace engine
