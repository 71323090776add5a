#include "base/BigFile.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/AndroidBridge.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char kManifestName[] = "bin/Data/mainData";
// The asset root at the head of every packaged search path; "path" keys are relative to it.
const std::string kAssetRoot = "assets/";
// A manifest path this short has no room for a root in front of the manifest's name.
constexpr size_t kShortestRootedManifest = 16;

std::atomic<BigFile*> gInstance{nullptr};

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The pack's keys name files as they lie under "assets/" on the phone; where the file layer's
// resource root lies elsewhere, a candidate is handed over in that form and its answer moved back.
void mapCandidate(BigFile* pack, std::string& directory, std::string& file) {
    const std::string root = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
    const bool moved = root != kAssetRoot && startsWith(directory, root);
    if (moved) directory = kAssetRoot + directory.substr(root.size());
    pack->targetFileNameFromDirAndFile(directory, file);
    if (moved && startsWith(directory, kAssetRoot)) directory = root + directory.substr(kAssetRoot.size());
}

void hookFileLayer() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setNameMappingHook([](std::string& directory, std::string& file) {
        BigFile* pack = gInstance.load();
        if (BigFile::inited && pack) mapCandidate(pack, directory, file);
    });
    files->setCacheHook([](const std::string& fullPath, engine::Data& bytes) {
        BigFile* pack = gInstance.load();
        if (!BigFile::inited || !pack) return false;
        return pack->copyDataFromCache(fullPath, bytes);
    });
    files->setReadHook([](const std::string& fullPath, engine::Data& bytes) {
        BigFile* pack = gInstance.load();
        if (!BigFile::inited || !pack || !pack->needDecode(fullPath)) return;
        pack->rc4_crypt(bytes.data(), bytes.size());
        pack->saveDataToCache(fullPath, bytes.data(), static_cast<int32_t>(bytes.size()));
    });
}

} // namespace

std::atomic<bool> BigFile::inited{false};

BigFile* BigFile::getInstance() {
    BigFile* pack = gInstance.load();
    if (pack) return pack;
    pack = new BigFile(false);
    gInstance.store(pack);
    hookFileLayer();
    inited = true;
    return pack;
}

void BigFile::purgeInstance() {
    BigFile* pack = gInstance.exchange(nullptr);
    inited = false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setNameMappingHook(nullptr);
    files->setCacheHook(nullptr);
    files->setReadHook(nullptr);
    if (pack) pack->release();
}

BigFile::BigFile(bool cacheEnabled) : _cacheEnabled(cacheEnabled) {
    _manifestPath = engine::FileUtils::getInstance()->fullPathForFilename(kManifestName);
    _enabled = !_manifestPath.empty();
    if (_enabled && _manifestPath.size() > kShortestRootedManifest) {
        const size_t at = _manifestPath.find(kManifestName);
        if (at != std::string::npos) _root = _manifestPath.substr(0, at);
    }
    setupPackName();
    if (_enabled && _key.empty()) {
        // Without a key there is no schedule to unscramble with.
        engine::log("BigFile: no package name, the asset pack stays off");
        _enabled = false;
    }
    setupConfFileRoot();
}

BigFile::~BigFile() {
    clearDataCache();
}

void BigFile::setupPackName() {
    _key = _getAndroidPackageName();
}

std::string BigFile::_getAndroidPackageName() {
    return engine::getPackageName();
}

std::string BigFile::_getIOSAppId() {
    return "";
}

void BigFile::setupConfFileRoot() {
    if (!_enabled) return;
    engine::Data bytes = engine::FileUtils::getInstance()->getDataFromFile(_manifestPath);
    rc4_crypt(bytes.data(), bytes.size());
    std::string error;
    _manifest =
        json11::Json::parse(std::string(bytes.begin(), bytes.end()), error, json11::JsonParse::STANDARD);
    if (error.empty()) {
        _pathMap = _manifest["path"];
        _decodeSet = _manifest["decode"];
    } else {
        engine::log("BigFile: manifest %s does not parse (%s); nothing is mapped", _manifestPath.c_str(),
                    error.c_str());
    }
    _loaded = true;
}

void BigFile::targetFileNameFromDirAndFile(std::string& directory, std::string& file) const {
    if (!_enabled || !_loaded) return;
    const std::string request = directory + file;
    if (request.size() < kAssetRoot.size()) return;
    const json11::Json& entry = _pathMap[request.substr(kAssetRoot.size())];
    if (entry.is_null()) return;
    const std::string full = kAssetRoot + entry["fileName"].string_value();
    const size_t slash = full.find_last_of('/');
    directory = full.substr(0, slash + 1);
    file = full.substr(slash + 1);
}

bool BigFile::needDecode(const std::string& fullPath) const {
    if (!_enabled) return false;
    std::string key = fullPath;
    if (!_root.empty()) {
        if (fullPath.size() < _root.size() || fullPath.find(_root) == std::string::npos) return false;
        key = fullPath.substr(_root.size());
    }
    return !_decodeSet[key].is_null();
}

void BigFile::rc4_crypt(unsigned char* data, size_t count) const {
    crypt(_key, data, count);
}

void BigFile::crypt(const std::string& key, unsigned char* data, size_t count) {
    // The key ends at its first NUL, as a C text would.
    const size_t length = std::strlen(key.c_str());
    if (length == 0 || (count > 0 && !data)) return;
    const auto* k = reinterpret_cast<const unsigned char*>(key.c_str());
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    // Unsigned key bytes: the same schedule as signed ones for 7-bit keys, and no negative
    // index for the others.
    unsigned int j = 0;
    for (unsigned int i = 0; i < 256; ++i) {
        j = (j + s[i] + k[i % length]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    // The output keeps the schedule's j and starts at index 0.
    for (size_t n = 0; n < count; ++n) {
        const unsigned int i = n & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

void BigFile::saveDataToCache(const std::string& fullPath, const unsigned char* bytes, int32_t count) {
    if (!_cacheEnabled || count < 0 || (count > 0 && !bytes)) return;
    auto* block = static_cast<unsigned char*>(std::malloc(count > 0 ? static_cast<size_t>(count) : 1));
    if (!block) return;
    if (count > 0) std::memcpy(block, bytes, static_cast<size_t>(count));
    std::lock_guard<std::mutex> lock(_cacheLock);
    auto& slot = _cache[fullPath];
    std::free(slot.first);
    slot = {block, count};
}

unsigned char* BigFile::getDataFromCache(const std::string& fullPath, int32_t& count) const {
    if (!_cacheEnabled) return nullptr;
    std::lock_guard<std::mutex> lock(_cacheLock);
    auto it = _cache.find(fullPath);
    if (it == _cache.end()) return nullptr;
    count = it->second.second;
    return it->second.first;
}

bool BigFile::copyDataFromCache(const std::string& fullPath, std::vector<uint8_t>& bytes) const {
    if (!_cacheEnabled) return false;
    std::lock_guard<std::mutex> lock(_cacheLock);
    auto it = _cache.find(fullPath);
    if (it == _cache.end()) return false;
    bytes.assign(it->second.first, it->second.first + it->second.second);
    return true;
}

void BigFile::clearDataCache() {
    if (!_cacheEnabled) return;
    std::lock_guard<std::mutex> lock(_cacheLock);
    for (auto& entry : _cache)
        std::free(entry.second.first);
    _cache.clear();
}
