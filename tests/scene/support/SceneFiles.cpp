/*
 * Compiles scene source text in memory, parses the resulting bytes into messages, and manages
 * scratch folders on disk. The checks are EXPECT-based, so a failed one marks the running test and
 * the helper still returns what it has, possibly empty or partly filled.
 */
#include "SceneFiles.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <unistd.h>

#include "SceneTool.h"
#include "scene/QorFileParse.h"

namespace scenetest {

namespace fs = std::filesystem;

fs::path sampleScene(const std::string& name) {
    return fs::path(MERIVAND_SOURCE_DIR) / "content" / "scenes" / name;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string compileOrFail(const std::string& json, const fs::path& sourcePath) {
    scenec::Diagnostics diag;
    std::string bytes;
    const bool ok = scenec::SceneTool::compileText(json, sourcePath, {}, &bytes, diag);
    EXPECT_TRUE(ok) << diag.text();
    return bytes;
}

// Success drops the diagnostics, so a source that compiles gives an empty string.
std::string compileErrors(const std::string& json, const fs::path& sourcePath) {
    scenec::Diagnostics diag;
    std::string bytes;
    if (scenec::SceneTool::compileText(json, sourcePath, {}, &bytes, diag)) return "";
    return diag.text();
}

LumivexInfo::QorFile parseOrFail(const std::string& bytes) {
    LumivexInfo::QorFile file;
    EXPECT_TRUE(lumivex::parseQorFile(bytes.data(), bytes.size(), &file));
    return file;
}

ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side and the counter separates
    // objects within one: process 812 gets scene-test-812-0, then scene-test-812-1. Removing the
    // path first clears leftovers from an earlier process with the same id.
    _path = fs::temp_directory_path() /
            ("scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(_path);
    fs::create_directories(_path);
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    fs::remove_all(_path, ec);
}

fs::path ScratchDir::write(const std::string& name, const std::string& text) const {
    const fs::path p = _path / name;
    // Lets name contain subfolders, such as "sub/a.json".
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

} // namespace scenetest
