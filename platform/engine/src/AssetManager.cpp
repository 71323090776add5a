/*
 * Lists the regular files of a directory by name, taking relative paths from the default resource
 * root.
 */
#include "engine/AssetManager.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "engine/FileUtils.h"

namespace engine {

AssetManager* AssetManager::getInstance() {
    static AssetManager* instance = new AssetManager();
    return instance;
}

bool AssetManager::listDirectory(const std::string& directory, std::vector<std::string>& names) const {
    std::string dir = FileUtils::isAbsolutePath(directory)
                          ? directory
                          : FileUtils::getInstance()->getDefaultResourceRootPath() + directory;
    if (dir.empty()) dir = ".";
    // File names are appended directly to dir for stat below.
    if (dir.back() != '/') dir += '/';
    DIR* handle = ::opendir(dir.c_str());
    if (!handle) return false;
    std::vector<std::string> found;
    while (dirent* entry = ::readdir(handle)) {
        std::string name = entry->d_name;
        struct stat st;
        // Leaves out subdirectories, including the . and .. entries.
        if (::stat((dir + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(name);
    }
    ::closedir(handle);
    // Sorted because readdir promises no order. The names go behind what the caller's list already
    // holds, and a failed open leaves it untouched.
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return true;
}

} // namespace engine
