#include "sdk/Tool/KorvathUnzip.h"

#include <unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/KorvathWritableFolder.h"

namespace {

namespace fs = std::filesystem;

struct ZipCloser {
    void operator()(void* zip) const {
        if (zip) unzClose(zip);
    }
};
using ZipPtr = std::unique_ptr<void, ZipCloser>;

struct FileCloser {
    void operator()(FILE* file) const {
        if (file) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Removes the scratch folder, with what is in it, unless told it is no longer needed.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string path) : _path(std::move(path)) {}
    ~ScratchFolder() {
        std::error_code error;
        if (!_path.empty()) fs::remove_all(_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

fs::path resolved(const fs::path& path) {
    std::error_code error;
    const fs::path plain = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : plain.lexically_normal();
}

// The target relative to the folder once the links on disk are followed: "." for the folder
// itself, a path starting with ".." (or empty) when it leads out.
fs::path relativeInside(const fs::path& target, const fs::path& folder) {
    const fs::path base = resolved(folder);
    const fs::path place = resolved(target);
    if (base.empty() || place.empty()) return fs::path();
    fs::path inside = place.lexically_relative(base);
    if (inside.empty()) return inside;
    // A trailing separator leaves an empty last part.
    if (!inside.has_filename()) inside = inside.parent_path();
    return inside.empty() ? fs::path(".") : inside;
}

// Where a name goes under a folder, without the trailing separator of a folder's name, so
// that the file system is asked about the name itself.
fs::path placeOf(const std::string& folder, const std::string& name) {
    fs::path place = (fs::path(folder) / name).lexically_normal();
    if (!place.has_filename()) place = place.parent_path();
    return place;
}

} // namespace

// Both separators count, whatever the archive was made on.
bool KorvathUnzip::leavesByName(const std::string& name) {
    if (name.empty()) return false;
    if (name[0] == '/' || name[0] == '\\') return true;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

KorvathUnzip::KorvathUnzip(std::string archive, std::string folder, std::string password,
                           std::string topFolder)
    : _archive(std::move(archive)), _folder(std::move(folder)), _password(std::move(password)),
      _topFolder(std::move(topFolder)) {}

bool KorvathUnzip::check(const std::string& name, bool directory) const {
    if (name.find('\0') != std::string::npos) {
        KorvathTool::AdLog("can not extract an entry of %s, its name holds a NUL byte", _archive.c_str());
        return false;
    }
    const fs::path target = fs::path(_folder) / name;
    const fs::path inside = relativeInside(target, _folder);
    if (leavesByName(name) || inside.empty() || *inside.begin() == "..") {
        KorvathTool::AdLog("can not extract %s, it leaves %s", name.c_str(), _folder.c_str());
        return false;
    }
    if (!_topFolder.empty() && name.compare(0, _topFolder.size() + 1, _topFolder + "/") != 0) {
        KorvathTool::AdLog("can not extract %s, it lies outside the archive's folder %s", name.c_str(),
                           _topFolder.c_str());
        return false;
    }
    if (!directory && inside == ".") {
        KorvathTool::AdLog("can not extract %s, it names no file", name.c_str());
        return false;
    }
    if (KorvathWritableFolder::isOwnFile(fs::absolute(target).string())) {
        KorvathTool::AdLog("can not extract %s, it would replace a file the system keeps for itself",
                           name.c_str());
        return false;
    }
    return true;
}

bool KorvathUnzip::extract() {
    ZipPtr zip(unzOpen(_archive.c_str()));
    if (!zip) {
        KorvathTool::AdLog("can not open downloaded zip file %s", _archive.c_str());
        return false;
    }
    unz_global_info global;
    if (unzGetGlobalInfo(zip.get(), &global) != UNZ_OK) {
        KorvathTool::AdLog("can not read file global info of %s", _archive.c_str());
        return false;
    }
    KorvathTool::AdLog("start uncompressing");
    _entries.clear();
    for (uLong i = 0; i < global.number_entry; ++i) {
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            KorvathTool::AdLog("can not read file info");
            return false;
        }
        if (info.size_filename > kMaxNameBytes) {
            KorvathTool::AdLog("can not extract an entry of %s, its name has %lu bytes (at most %zu)",
                               _archive.c_str(), static_cast<unsigned long>(info.size_filename),
                               kMaxNameBytes);
            return false;
        }
        std::string name(info.size_filename, '\0');
        if (!name.empty() &&
            unzGetCurrentFileInfo(zip.get(), &info, &name[0], static_cast<uLong>(name.size()), nullptr, 0,
                                  nullptr, 0) != UNZ_OK) {
            KorvathTool::AdLog("can not read file info");
            return false;
        }
        const bool directory = !name.empty() && name.back() == '/';
        if (!check(name, directory)) return false;
        _entries.push_back(Entry{name, directory});
        if (i + 1 < global.number_entry && unzGoToNextFile(zip.get()) != UNZ_OK) {
            KorvathTool::AdLog("can not read next file");
            return false;
        }
    }

    // Beside the entries' place, so that moving them there is a rename.
    std::string pattern = _folder + "/.unzip-XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        KorvathTool::AdLog("can not create directory %s", pattern.c_str());
        return false;
    }
    const ScratchFolder scratch(pattern);
    if (!writeEntries(zip.get(), scratch.path()) || !moveIntoPlace(scratch.path())) return false;
    KorvathTool::AdLog("end uncompressing");
    return true;
}

bool KorvathUnzip::writeEntries(void* zip, const std::string& scratch) {
    if (!_entries.empty() && unzGoToFirstFile(zip) != UNZ_OK) {
        KorvathTool::AdLog("can not read file info");
        return false;
    }
    uint64_t extracted = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        const fs::path scratchPath = fs::path(scratch) / entry.name;
        const std::string finalPath = _folder + "/" + entry.name;
        std::error_code error;
        if (entry.directory) {
            fs::create_directories(scratchPath, error);
            if (error || !fs::is_directory(scratchPath)) {
                KorvathTool::AdLog("can not create directory %s", finalPath.c_str());
                return false;
            }
        } else {
            // A folder the archive does not list but the destination has already.
            const fs::path parent = fs::path(entry.name).parent_path();
            if (!parent.empty() && !fs::is_directory(fs::path(scratch) / parent) &&
                fs::is_directory(fs::path(_folder) / parent))
                fs::create_directories(fs::path(scratch) / parent, error);
            const int opened = _password.empty() ? unzOpenCurrentFile(zip)
                                                 : unzOpenCurrentFilePassword(zip, _password.c_str());
            if (opened != UNZ_OK) {
                KorvathTool::AdLog("can not open file %s", entry.name.c_str());
                return false;
            }
            FilePtr out(std::fopen(scratchPath.c_str(), "wb"));
            if (!out) {
                KorvathTool::AdLog("can not open destination file %s", finalPath.c_str());
                unzCloseCurrentFile(zip);
                return false;
            }
            char buffer[1024];
            for (;;) {
                const int read = unzReadCurrentFile(zip, buffer, sizeof buffer);
                if (read == 0) break;
                const char* failure = nullptr;
                if (read < 0) {
                    KorvathTool::AdLog("can not read zip file %s, error code is %d", entry.name.c_str(),
                                       read);
                    failure = "read";
                } else if ((extracted += static_cast<uint64_t>(read)) > kMaxExtractedBytes) {
                    KorvathTool::AdLog("can not extract %s, the archive holds more than %llu bytes",
                                       entry.name.c_str(),
                                       static_cast<unsigned long long>(kMaxExtractedBytes));
                    failure = "cap";
                } else if (std::fwrite(buffer, 1, static_cast<size_t>(read), out.get()) !=
                           static_cast<size_t>(read)) {
                    KorvathTool::AdLog("can not write destination file %s", finalPath.c_str());
                    failure = "write";
                }
                if (failure) {
                    unzCloseCurrentFile(zip);
                    return false;
                }
            }
            if (std::fclose(out.release()) != 0) {
                KorvathTool::AdLog("can not write destination file %s", finalPath.c_str());
                unzCloseCurrentFile(zip);
                return false;
            }
        }
        // Read to its end, the entry's checksum is tested here.
        const int closed = unzCloseCurrentFile(zip);
        if (!entry.directory && closed != UNZ_OK) {
            KorvathTool::AdLog("can not read zip file %s, error code is %d", entry.name.c_str(), closed);
            return false;
        }
        if (i + 1 < _entries.size() && unzGoToNextFile(zip) != UNZ_OK) {
            KorvathTool::AdLog("can not read next file");
            return false;
        }
    }
    return true;
}

bool KorvathUnzip::moveIntoPlace(const std::string& scratch) {
    // Nothing moves until every entry is known to fit where it goes.
    for (const Entry& entry : _entries) {
        const fs::path place = placeOf(_folder, entry.name);
        std::error_code error;
        const bool inTheWay = entry.directory ? fs::exists(place, error) && !fs::is_directory(place, error)
                                              : fs::is_directory(place, error);
        if (inTheWay) {
            KorvathTool::AdLog("can not extract %s, %s is in the way", entry.name.c_str(), place.c_str());
            return false;
        }
    }
    std::vector<fs::path> folders;
    for (const Entry& entry : _entries)
        if (entry.directory) folders.push_back(placeOf(_folder, entry.name));
    std::sort(folders.begin(), folders.end());
    for (const fs::path& place : folders) {
        std::error_code error;
        fs::create_directories(place, error);
        if (!fs::is_directory(place)) {
            KorvathTool::AdLog("can not create directory %s", place.c_str());
            return false;
        }
    }
    std::set<std::string> moved;
    for (const Entry& entry : _entries) {
        if (entry.directory) continue;
        const std::string from = placeOf(scratch, entry.name).string();
        if (!moved.insert(from).second) continue; // a name the archive holds twice
        const std::string to = placeOf(_folder, entry.name).string();
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            KorvathTool::AdLog("can not move %s into place", to.c_str());
            return false;
        }
    }
    return true;
}
