#pragma once
// The app's packaged assets as the phone's asset manager shows them: the files of an asset
// folder can be listed. Folders are relative to the resource root unless absolute.

#include <string>
#include <vector>

namespace engine {

class AssetManager {
public:
    static AssetManager* getInstance();

    // The names of the regular files directly in the folder ("" is the root), sorted. False
    // when the folder cannot be opened.
    bool listDirectory(const std::string& directory, std::vector<std::string>& names) const;

private:
    AssetManager() = default;
};

} // namespace engine
