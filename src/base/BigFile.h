#pragma once
// The asset pack: resource files shipped under other names, some of them scrambled, among the
// app's assets. A manifest "bin/Data/mainData" (itself scrambled) maps resource paths to the
// packed files under "assets/" ("path") and names the scrambled ones ("decode"). Once the single
// instance exists, every name lookup and every whole-file read of the engine's file layer passes
// through it, on the engine thread and on the image-loading thread alike, so readers see plain
// files under their usual names.
//
// The scramble is an RC4-family stream keyed by the app's package name, a public text: it hides
// the files from casual eyes and protects nothing. Without a manifest, or without a package name,
// the pack stays off and every request resolves and reads unchanged.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"

class BigFile : public engine::Ref {
public:
    // Created on the first call (cache off) and hooked into the file layer; never freed.
    static BigFile* getInstance();
    // True once the instance exists; read from the image-loading thread too.
    static std::atomic<bool> inited;

    // Finds and reads the manifest; an instance made this way is not hooked into the file layer.
    explicit BigFile(bool cacheEnabled);
    ~BigFile() override;

    void setupPackName();
    std::string _getAndroidPackageName();
    std::string _getIOSAppId();
    // Reads, unscrambles and parses the manifest (only when the pack is on).
    void setupConfFileRoot();

    // Rewrites one lookup (directory with the asset root in front, file name) into the packed
    // file's directory and name; unchanged when the pack does not hold the request.
    void targetFileNameFromDirAndFile(std::string& directory, std::string& file) const;
    // Whether the file at the full path is stored scrambled.
    bool needDecode(const std::string& fullPath) const;
    // Unscrambles in place; the same call scrambles.
    void rc4_crypt(unsigned char* data, size_t count) const;
    // The scramble under any key (the packing tool's side): nothing changes for an empty key.
    static void crypt(const std::string& key, unsigned char* data, size_t count);

    // Unscrambled files by full path; all do nothing (or answer null) with the cache off. The
    // engine thread and the image-loading thread both use the cache. A pointer from
    // getDataFromCache stays good until that path is saved again or the cache is cleared;
    // copyDataFromCache copies under the cache's lock.
    void saveDataToCache(const std::string& fullPath, const unsigned char* bytes, int32_t count);
    unsigned char* getDataFromCache(const std::string& fullPath, int32_t& count) const;
    bool copyDataFromCache(const std::string& fullPath, std::vector<uint8_t>& bytes) const;
    void clearDataCache();

    bool isEnabled() const { return _enabled; }
    bool isLoaded() const { return _loaded; }
    const std::string& getRoot() const { return _root; }
    const std::string& getManifestPath() const { return _manifestPath; }
    const std::string& getKey() const { return _key; }

    // Drops the instance and its hooks, as before the first getInstance (tests).
    static void purgeInstance();

private:
    bool _enabled = false;
    std::string _root;
    std::string _manifestPath;
    std::string _key;
    bool _loaded = false;
    json11::Json _manifest;
    json11::Json _pathMap;
    json11::Json _decodeSet;
    bool _cacheEnabled = false;
    mutable std::mutex _cacheLock;
    std::map<std::string, std::pair<unsigned char*, int32_t>> _cache;
};
