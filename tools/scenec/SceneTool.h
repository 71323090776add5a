#pragma once
// The scene tool's commands, callable without a process: compile a source into a ".lumivex"
// file, dump a file back to the source form, check a file.

#include <filesystem>
#include <string>
#include <vector>

#include "Diagnostics.h"

namespace scenec {

struct CompileOptions {
    // Folders that sub-scene names are relative to; empty: the source's own folder.
    std::vector<std::filesystem::path> sceneDirs;
};

class SceneTool {
public:
    // Source text -> file bytes. sourcePath is where the text came from: sub-scenes are
    // resolved next to it (unless options name folders) and it is the start of the cycle check.
    static bool compileText(const std::string& json, const std::filesystem::path& sourcePath,
                            const CompileOptions& options, std::string* bytes, Diagnostics& diag);
    // Writes out only when every check passed; on failure no file is left at out.
    static bool compileFile(const std::filesystem::path& source, const std::filesystem::path& out,
                            const CompileOptions& options, Diagnostics& diag);

    static bool dumpBytes(const std::string& bytes, std::string* json, Diagnostics& diag);
    static bool dumpFile(const std::filesystem::path& in, const std::filesystem::path& out,
                         Diagnostics& diag);

    // The compiler's checks on a binary file.
    static bool checkFile(const std::filesystem::path& in, Diagnostics& diag);

    static bool readFile(const std::filesystem::path& path, std::string* bytes, Diagnostics& diag);
    // Through a temporary file and a rename, so a failed write leaves nothing half written.
    static bool writeFile(const std::filesystem::path& path, const std::string& bytes, Diagnostics& diag);
};

} // namespace scenec
