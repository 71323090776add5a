#include "AssetPackBuilder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/BigFile.h"

namespace assetpack {

namespace fs = std::filesystem;

namespace {

std::string scrambled(const std::string& key, std::string bytes) {
    BigFile::crypt(key, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    return bytes;
}

bool writeFile(const fs::path& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

AssetPackBuilder::AssetPackBuilder(std::string packageName, std::string packDirectory)
    : _packageName(std::move(packageName)), _packDirectory(std::move(packDirectory)) {
    while (!_packDirectory.empty() && _packDirectory.back() == '/')
        _packDirectory.pop_back();
}

bool AssetPackBuilder::isSafeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.back() == '/') return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

bool AssetPackBuilder::add(const std::string& resourcePath, const std::string& bytes, bool scrambledFile,
                           std::string* error) {
    if (!isSafeRelativePath(resourcePath)) {
        if (error) *error = "not a relative resource path: '" + resourcePath + "'";
        return false;
    }
    _entries[resourcePath] = Entry{bytes, scrambledFile};
    return true;
}

std::string AssetPackBuilder::packedName(size_t index) const {
    return (_packDirectory.empty() ? "" : _packDirectory + "/") + "x" + std::to_string(index + 1);
}

std::string AssetPackBuilder::packedPathFor(const std::string& resourcePath) const {
    auto it = _entries.find(resourcePath);
    return it == _entries.end() ? "" : packedName(static_cast<size_t>(std::distance(_entries.begin(), it)));
}

json11::Json AssetPackBuilder::manifest() const {
    json11::Json::object paths, decode;
    size_t index = 0;
    for (const auto& entry : _entries) {
        const std::string packed = packedName(index++);
        paths[entry.first] = json11::Json::object{{"fileName", packed}};
        if (entry.second.scrambled) decode[packed] = 1;
    }
    return json11::Json::object{{"path", paths}, {"decode", decode}};
}

bool AssetPackBuilder::write(const std::string& root, std::string* error) const {
    if (_packageName.empty()) {
        if (error) *error = "no package name: the runtime leaves a pack without one switched off";
        return false;
    }
    if (!_packDirectory.empty() && !isSafeRelativePath(_packDirectory)) {
        if (error) *error = "not a relative pack directory: '" + _packDirectory + "'";
        return false;
    }
    const fs::path base(root);
    if (!writeFile(base / kManifestName, scrambled(_packageName, manifest().dump()), error)) return false;
    size_t index = 0;
    for (const auto& entry : _entries) {
        const std::string bytes =
            entry.second.scrambled ? scrambled(_packageName, entry.second.bytes) : entry.second.bytes;
        if (!writeFile(base / packedName(index++), bytes, error)) return false;
    }
    return true;
}

json11::Json AssetPackBuilder::readManifest(const std::string& root, const std::string& packageName,
                                            std::string* error) {
    std::ifstream in(fs::path(root) / kManifestName, std::ios::binary);
    if (!in) {
        if (error) *error = "no manifest under " + root;
        return json11::Json();
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string parseError;
    json11::Json document = json11::Json::parse(scrambled(packageName, bytes), parseError);
    if (!parseError.empty()) {
        if (error) *error = "the manifest does not parse with this package name: " + parseError;
        return json11::Json();
    }
    return document;
}

} // namespace assetpack
