// scenec: the scene-file tool.
//   scenec compile SOURCE.json OUT.lumivex [--scenes DIR]...
//   scenec dump IN.lumivex OUT.json
//   scenec check IN.lumivex
//   scenec lint SCENES_DIR PLAYED_LIST

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ContentLint.h"
#include "SceneTool.h"

namespace {

// Status 2 marks wrong arguments, apart from the 1 that report gives for a failed command.
int usage() {
    std::fprintf(stderr, "usage: scenec compile SOURCE.json OUT.lumivex [--scenes DIR]...\n"
                         "       scenec dump IN.lumivex OUT.json\n"
                         "       scenec check IN.lumivex\n"
                         "       scenec lint SCENES_DIR PLAYED_LIST\n");
    return 2;
}

// Warnings are printed even after success and do not change the status, which follows ok alone.
int report(const std::string& file, const scenec::Diagnostics& diag, bool ok) {
    for (const auto& e : diag.errors())
        std::fprintf(stderr, "%s: error: %s\n", file.c_str(), e.c_str());
    for (const auto& w : diag.warnings())
        std::fprintf(stderr, "%s: warning: %s\n", file.c_str(), w.c_str());
    return ok ? 0 : 1;
}

} // namespace

// Picks the command by name and argument count; an unknown name or a wrong count ends in usage.
// One Diagnostics is enough, since a process carries out one command.
int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    scenec::Diagnostics diag;
    if (command == "compile") {
        std::vector<std::string> files;
        scenec::CompileOptions options;
        // --scenes may stand anywhere among the file names and be repeated; the folders are
        // searched in the order given.
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--scenes") == 0) {
                if (++i == argc) return usage();
                options.sceneDirs.emplace_back(argv[i]);
            } else {
                files.emplace_back(argv[i]);
            }
        }
        if (files.size() != 2) return usage();
        const bool ok = scenec::SceneTool::compileFile(files[0], files[1], options, diag);
        return report(files[0], diag, ok);
    }
    // The command runs while report's arguments are evaluated, so diag, passed by reference, is
    // filled before it is printed.
    if (command == "dump" && argc == 4)
        return report(argv[2], diag, scenec::SceneTool::dumpFile(argv[2], argv[3], diag));
    if (command == "check" && argc == 3)
        return report(argv[2], diag, scenec::SceneTool::checkFile(argv[2], diag));
    if (command == "lint" && argc == 4)
        return report(argv[2], diag, scenec::ContentLint::checkFolder(argv[2], argv[3], diag));
    return usage();
}
