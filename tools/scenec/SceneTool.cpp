/*
 * Turns scene sources into encoded files and back, and checks encoded files. The file-level
 * conversions chain the text-level and byte-level ones: read, convert, write, joined with && so
 * that the first failure skips the rest. Nothing is kept between calls; the outcome is the
 * returned bool plus the messages gathered in the caller's Diagnostics. Encoded bytes enter
 * through lumivex::parseQorFile and leave through SerializeToString.
 */
#include "SceneTool.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "SceneChecker.h"
#include "SceneCompiler.h"
#include "SceneDumper.h"
#include "SubScenes.h"
#include "scene/QorFileParse.h"

namespace scenec {

namespace fs = std::filesystem;

bool SceneTool::readFile(const fs::path& path, std::string* bytes, Diagnostics& diag) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diag.error(path.string(), "cannot be opened");
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        diag.error(path.string(), "cannot be read");
        return false;
    }
    return true;
}

bool SceneTool::writeFile(const fs::path& path, const std::string& bytes, Diagnostics& diag) {
    std::error_code ec;
    // A failure here is not tested: it shows up below, when the temporary file cannot be opened.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Beside the target, so that the rename stays inside one folder: out/a.lumivex is first
    // written as out/a.lumivex.tmp.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so it has to come before the test: a full disk may only show
        // at this point.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            diag.error(path.string(), "cannot be written");
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        diag.error(path.string(), "cannot be written (" + ec.message() + ")");
        return false;
    }
    return true;
}

bool SceneTool::compileText(const std::string& json, const fs::path& sourcePath,
                            const CompileOptions& options, std::string* bytes, Diagnostics& diag) {
    LumivexInfo::QorFile file;
    if (!SceneCompiler::compile(json, &file, diag)) return false;
    SceneChecker::check(file, diag);
    std::vector<fs::path> dirs = options.sceneDirs;
    // With no folders given, scenes/a.json looks in scenes, and a plain a.json, which has no
    // parent path, in the current folder.
    if (dirs.empty()) dirs.push_back(sourcePath.has_parent_path() ? sourcePath.parent_path() : fs::path("."));
    SubScenes::check(sourcePath, file, dirs, diag);
    // Both checks run before this test, so one run reports the findings of both. The test covers
    // the whole of diag, so each source needs a fresh one.
    if (!diag.ok()) return false;
    if (!file.SerializeToString(bytes)) {
        diag.error("", "the scene could not be encoded");
        return false;
    }
    return true;
}

bool SceneTool::compileFile(const fs::path& source, const fs::path& out, const CompileOptions& options,
                            Diagnostics& diag) {
    std::string json, bytes;
    const bool ok = readFile(source, &json, diag) && compileText(json, source, options, &bytes, diag) &&
                    writeFile(out, bytes, diag);
    if (!ok) {
        // A stale file from an earlier run would pass for this source's output.
        std::error_code ec;
        fs::remove(out, ec);
    }
    return ok;
}

bool SceneTool::dumpBytes(const std::string& bytes, std::string* json, Diagnostics& diag) {
    LumivexInfo::QorFile file;
    if (!lumivex::parseQorFile(bytes.data(), bytes.size(), &file)) {
        diag.error("", "not a well-formed scene file (truncated, malformed, nested too deep, or a string "
                       "that is not UTF-8)");
        return false;
    }
    return SceneDumper::dump(file, json, diag);
}

bool SceneTool::dumpFile(const fs::path& in, const fs::path& out, Diagnostics& diag) {
    std::string bytes, json;
    const bool ok = readFile(in, &bytes, diag) && dumpBytes(bytes, &json, diag) && writeFile(out, json, diag);
    // As in compileFile, a failed run also removes an out file that was there before.
    if (!ok) {
        std::error_code ec;
        fs::remove(out, ec);
    }
    return ok;
}

bool SceneTool::checkFile(const fs::path& in, Diagnostics& diag) {
    std::string bytes;
    if (!readFile(in, &bytes, diag)) return false;
    LumivexInfo::QorFile file;
    if (!lumivex::parseQorFile(bytes.data(), bytes.size(), &file)) {
        diag.error(in.string(), "not a well-formed scene file");
        return false;
    }
    SceneChecker::check(file, diag);
    return diag.ok();
}

} // namespace scenec
