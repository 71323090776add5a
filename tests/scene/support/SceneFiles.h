#pragma once
// Shared helpers of the scene-file tests: the sample sources, compiling text in memory, and
// scratch folders for sub-scene cases.

#include <filesystem>
#include <string>

#include "scene/LumivexInfo.pb.h"

namespace scenetest {

// content/scenes/<name> of the source tree.
std::filesystem::path sampleScene(const std::string& name);
std::string readText(const std::filesystem::path& path);

// Compiles source text as if it were the file at sourcePath (sub-scenes resolve next to it).
// Fails the running test with the tool's messages when it does not compile.
std::string compileOrFail(const std::string& json,
                          const std::filesystem::path& sourcePath = std::filesystem::path("inline.json"));
// The tool's error text for a source that must not compile ("" when it did compile).
std::string compileErrors(const std::string& json,
                          const std::filesystem::path& sourcePath = std::filesystem::path("inline.json"));

LumivexInfo::QorFile parseOrFail(const std::string& bytes);

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

} // namespace scenetest
