#pragma once
// Sub-scene files named by a scene (properties of type QORFile): each must exist, and no chain
// of sub-scenes may lead back to a file on it.
//
// A stored name is resolved as the reader does (everything from its last "." is replaced by
// the scene extension), then looked for as a source ("<stem>.json", "<stem>.scene.json") or a
// compiled file ("<stem>.lumivex") in each scene folder in turn.

#include <filesystem>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "scene/LumivexInfo.pb.h"

namespace scenec {

class SubScenes {
public:
    // source: the file being compiled (its identity in the cycle check); dirs: the folders the
    // stored names are relative to.
    static void check(const std::filesystem::path& source, const LumivexInfo::QorFile& file,
                      const std::vector<std::filesystem::path>& dirs, Diagnostics& diag);

    // The first existing candidate for a stored name, or an empty path.
    static std::filesystem::path resolve(const std::string& name,
                                         const std::vector<std::filesystem::path>& dirs);
};

} // namespace scenec
