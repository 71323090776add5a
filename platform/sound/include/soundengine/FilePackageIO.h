#pragma once
// The blocking file I/O of the sound engine on Android: it creates the streaming device in the
// stream manager, becomes the engine's file resolver and reads bank files from the app's
// assets, under a base path. It reads nothing before its Android I/O has been given the Java
// VM and the activity, and nothing while it has no base path.

#include <mutex>
#include <string>
#include <vector>

#include "soundengine/Types.h"

namespace soundengine {

class FilePackageIO {
public:
    FilePackageIO();
    ~FilePackageIO();
    FilePackageIO(const FilePackageIO&) = delete;
    FilePackageIO& operator=(const FilePackageIO&) = delete;

    // Creates the streaming device with these settings and registers this object as the
    // engine's file resolver. Needs a stream manager.
    Result init(const DeviceSettings& settings, bool asyncOpen);
    // Unregisters the resolver and destroys the device if it is still there.
    void term();

    Result initAndroidIO(void* javaVM, void* activity);
    // A failed call leaves the hook without a base path.
    Result setBasePath(const char* basePath);
    std::string getBasePath() const;

    bool hasStreamingDevice() const;
    void destroyStreamingDevice();

    // Packages are not used by the game; the list only ever shrinks.
    Result unloadAllFilePackages();
    size_t filePackageCount() const;

    // The full path a file name would be read from, or "" when this hook cannot read it.
    std::string resolve(const std::string& fileName) const;

private:
    friend struct EngineState;
    std::string resolveUnder(const std::string& assetRoot, const std::string& fileName) const;

    mutable std::mutex _mutex;
    bool _androidReady = false;
    bool _hasBasePath = false;
    std::string _basePath;
    std::vector<std::string> _packages;
};

} // namespace soundengine
