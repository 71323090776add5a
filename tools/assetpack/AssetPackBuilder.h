#pragma once
// Builds an asset pack: the manifest "bin/Data/mainData" and the packed files under a resource
// root, scrambled with the app's package name as the runtime pack expects.
//
// Each file is added under its resource path (relative to the asset root, as the engine composes
// a lookup: search-path remainder + the request's directory + file name, e.g.
// "Plane_folder/a.png") and stored as <pack directory>/x1, x2, ... in the order of the resource
// paths. The manifest's "path" maps every resource path to {"fileName": packed path}; "decode"
// lists the packed paths of the scrambled files.

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

namespace assetpack {

class AssetPackBuilder {
public:
    explicit AssetPackBuilder(std::string packageName, std::string packDirectory = "d");

    // false (with the reason) for a path that is empty, absolute or climbs out of the root.
    bool add(const std::string& resourcePath, const std::string& bytes, bool scrambled, std::string* error);

    // The manifest as plain JSON.
    json11::Json manifest() const;
    // The packed path (relative to the root) that holds a resource path; "" when not added.
    std::string packedPathFor(const std::string& resourcePath) const;

    // Writes the manifest and every packed file under root (directories made as needed).
    bool write(const std::string& root, std::string* error) const;

    // The manifest of a pack on disk, unscrambled and parsed; null when missing or unreadable.
    static json11::Json readManifest(const std::string& root, const std::string& packageName,
                                     std::string* error);
    static bool isSafeRelativePath(const std::string& path);

    static constexpr const char* kManifestName = "bin/Data/mainData";

private:
    std::string packedName(size_t index) const;

    struct Entry {
        std::string bytes;
        bool scrambled = true;
    };
    std::string _packageName;
    std::string _packDirectory;
    std::map<std::string, Entry> _entries;
};

} // namespace assetpack
