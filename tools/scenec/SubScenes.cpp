/*
 * Follows the sub-scenes named by a scene, depth first, and reports names that cannot be used,
 * files that cannot be loaded and chains that return to a file on them. check starts a CycleCheck
 * at the source; visit resolves each name, loads the file and calls itself on it. Names in nested
 * files are resolved against the same folders as those of the source, not against the nested
 * file's own folder.
 */
#include "SubScenes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "SceneChecker.h"
#include "SceneCompiler.h"
#include "scene/QorFileParse.h"

namespace scenec {

namespace fs = std::filesystem;

namespace {

// Two spellings of one file have to compare equal, so symbolic links and dot steps are resolved;
// if that fails, the path is only tidied as text.
std::string identity(const fs::path& p) {
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(p, ec);
    return (ec ? p : c).lexically_normal().string();
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Reads a sub-scene into a message, from its source or its compiled form.
bool load(const fs::path& path, LumivexInfo::QorFile* file, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot be opened";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (endsWith(path.string(), ".lumivex")) {
        if (lumivex::parseQorFile(bytes.data(), bytes.size(), file)) return true;
        *why = "is not a well-formed scene file";
        return false;
    }
    // The nested file's messages stay out of the caller's diag; only the first error is quoted in
    // why.
    Diagnostics scratch;
    if (SceneCompiler::compile(bytes, file, scratch)) return true;
    *why = "has errors (" + scratch.errors().front() + ")";
    return false;
}

// _stack and _names grow and shrink together and hold the chain from the source to the file being
// visited; _done holds the sub-scenes already taken up and never shrinks.
class CycleCheck {
public:
    CycleCheck(const std::vector<fs::path>& dirs, Diagnostics& diag) : _dirs(dirs), _diag(diag) {}

    void visit(const fs::path& path, const LumivexInfo::QorFile& file, bool top) {
        _stack.push_back(identity(path));
        _names.push_back(path.filename().string());
        for (const SubSceneRef& ref : SceneChecker::subScenes(file)) {
            if (fs::path(ref.name).is_absolute() || hasParentStep(ref.name)) {
                if (top)
                    _diag.error(ref.where, "sub-scene \"" + ref.name + "\" must be a path inside the assets");
                continue;
            }
            const fs::path found = SubScenes::resolve(ref.name, _dirs);
            if (found.empty()) {
                // A nested file's missing sub-scene is reported when that file is compiled.
                if (top) _diag.error(ref.where, "sub-scene \"" + ref.name + "\" not found" + lookedIn());
                continue;
            }
            const std::string id = identity(found);
            // This test must come before the one on _done: with a -> b -> c -> b, b is already in
            // _done, and skipping it there would hide the cycle.
            if (std::find(_stack.begin(), _stack.end(), id) != _stack.end()) {
                std::string chain;
                for (const auto& n : _names)
                    chain += n + " -> ";
                _diag.error(ref.where, "sub-scenes include each other: " + chain + found.filename().string());
                continue;
            }
            // A file named by several scenes is loaded once, so a failure to load it is reported
            // at the first reference only.
            if (!_done.insert(id).second) continue;
            LumivexInfo::QorFile sub;
            std::string why;
            if (!load(found, &sub, &why)) {
                _diag.error(ref.where, "sub-scene " + found.string() + " " + why);
                continue;
            }
            visit(found, sub, false);
        }
        _stack.pop_back();
        _names.pop_back();
    }

private:
    static bool hasParentStep(const std::string& name) {
        for (const auto& part : fs::path(name))
            if (part == "..") return true;
        return false;
    }
    std::string lookedIn() const {
        std::string s = " (looked in";
        for (const auto& d : _dirs)
            s += " " + d.string();
        return s + ")";
    }

    // Held by reference: the list must outlive the object.
    const std::vector<fs::path>& _dirs;
    Diagnostics& _diag;
    std::vector<std::string> _stack;
    std::vector<std::string> _names;
    std::set<std::string> _done;
};

} // namespace

fs::path SubScenes::resolve(const std::string& name, const std::vector<fs::path>& dirs) {
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    if (stem.empty()) return {};
    // Folders come before endings: a.lumivex in the first folder wins over a.json in the second.
    for (const fs::path& dir : dirs) {
        for (const char* ext : {".json", ".scene.json", ".lumivex"}) {
            const fs::path candidate = dir / (stem + ext);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return {};
}

void SubScenes::check(const fs::path& source, const LumivexInfo::QorFile& file,
                      const std::vector<fs::path>& dirs, Diagnostics& diag) {
    CycleCheck(dirs, diag).visit(source, file, true);
}

} // namespace scenec
