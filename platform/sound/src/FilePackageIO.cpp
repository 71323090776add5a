/*
 * Connects a file hook to the engine state and turns bank file names into paths of existing files.
 * Which hook owns the streaming device and which one reads files is kept in EngineState under its
 * mutex, while base path, Android readiness and packages belong to the hook under its own
 * `_mutex`. Bank loading calls resolveUnder with the engine mutex already held, so code holding
 * `_mutex` must not take the engine mutex; the methods here that need both release the first
 * before locking the second.
 */
#include "soundengine/FilePackageIO.h"

#include <sys/stat.h>

#include "EngineState.h"

namespace soundengine {

using harness::Step;

namespace {
bool regularFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
std::string pointerText(const void* p) {
    return p ? "set" : "null";
}
} // namespace

FilePackageIO::FilePackageIO() = default;

// The engine keeps plain pointers to the hook, so they are cleared here, but only where they still
// name this one; a hook initialized later stays in place.
FilePackageIO::~FilePackageIO() {
    auto& s = EngineState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.resolver == this) s.resolver = nullptr;
    if (s.deviceOwner == this) s.deviceOwner = nullptr;
}

Result FilePackageIO::init(const DeviceSettings& settings, bool asyncOpen) {
    auto& s = EngineState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string detail = "streamCache=" + std::to_string(settings.useStreamCache ? 1 : 0) +
                         " asyncOpen=" + std::to_string(asyncOpen ? 1 : 0) +
                         " maxConcurrentIO=" + std::to_string(settings.maxConcurrentIO);
    // A refused init leaves the former owner, resolver and settings as they were.
    if (!s.streamUp) return s.record("device.init", detail, Result::NotInitialized);
    if (s.failing(Step::DeviceInit)) return s.record("device.init", detail, Result::Fail);
    s.deviceOwner = this;
    s.resolver = this;
    s.device = settings;
    return s.record("device.init", detail, Result::Success);
}

void FilePackageIO::term() {
    auto& s = EngineState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.resolver == this) s.resolver = nullptr;
    if (s.deviceOwner == this) s.deviceOwner = nullptr;
    s.record("device.term", "", Result::Success);
}

Result FilePackageIO::initAndroidIO(void* javaVM, void* activity) {
    Result r = Result::Success;
    {
        auto& s = EngineState::get();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.failing(Step::AndroidIO))
            r = Result::Fail;
        else if (!javaVM || !activity)
            r = Result::InvalidParameter;
        s.record("io.initAndroid", "javaVM=" + pointerText(javaVM) + " activity=" + pointerText(activity), r);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // Each call sets this anew: a failed call after a good one stops files from resolving.
    _androidReady = r == Result::Success;
    return r;
}

Result FilePackageIO::setBasePath(const char* basePath) {
    std::string path = basePath ? basePath : "";
    Result r = Result::Success;
    {
        auto& s = EngineState::get();
        std::lock_guard<std::mutex> lock(s.mutex);
        // Null fails and clears the stored path, while an empty string is accepted as a base path.
        if (s.failing(Step::BasePath) || !basePath) r = Result::Fail;
        s.record("io.basePath", path, r);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _hasBasePath = r == Result::Success;
    _basePath = _hasBasePath ? path : "";
    return r;
}

std::string FilePackageIO::getBasePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _basePath;
}

bool FilePackageIO::hasStreamingDevice() const {
    auto& s = EngineState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.deviceOwner == this;
}

void FilePackageIO::destroyStreamingDevice() {
    auto& s = EngineState::get();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only the ownership ends here; the resolver stays, so bank files can still be found through
    // this hook.
    if (s.deviceOwner == this) s.deviceOwner = nullptr;
    s.record("device.destroy", "", Result::Success);
}

Result FilePackageIO::unloadAllFilePackages() {
    {
        auto& s = EngineState::get();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.record("io.unloadPackages", "", Result::Success);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _packages.clear();
    return Result::Success;
}

size_t FilePackageIO::filePackageCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _packages.size();
}

std::string FilePackageIO::resolve(const std::string& fileName) const {
    std::string root;
    {
        auto& s = EngineState::get();
        std::lock_guard<std::mutex> lock(s.mutex);
        root = s.assetRoot;
    }
    return resolveUnder(root, fileName);
}

// With root "assets/", base "sounds" and file "a.bnk" this looks for "assets/sounds/a.bnk"; with
// base "/data" it looks for "/data/a.bnk" and the root is not used. An empty result stands for a
// hook that is not ready, an empty name or no regular file there.
std::string FilePackageIO::resolveUnder(const std::string& assetRoot, const std::string& fileName) const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_androidReady || !_hasBasePath || fileName.empty()) return "";
    std::string path = _basePath;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    if (path[0] != '/') path = assetRoot + path;
    return regularFileExists(path) ? path : "";
}

} // namespace soundengine
