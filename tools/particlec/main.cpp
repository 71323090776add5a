// particlec: the particle-system document tool.
//   particlec to-binary IN.json OUT
//   particlec to-json IN OUT
//   particlec print FILE [--binary]

#include <cstdio>
#include <cstring>
#include <string>

#include "ParticleTool.h"

namespace {

// Exit code 2 means the command line itself was wrong. A command that ran and failed gives 1,
// through finish.
int usage() {
    std::fprintf(stderr, "usage: particlec to-binary IN.json OUT\n"
                         "       particlec to-json IN OUT\n"
                         "       particlec print FILE [--binary]\n");
    return 2;
}

int finish(const char* file, bool ok, const std::string& error) {
    if (ok) return 0;
    std::fprintf(stderr, "%s: %s\n", file, error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    std::string error;
    if (command == "to-binary" && argc == 4)
        return finish(argv[2], particlec::ParticleTool::toBinary(argv[2], argv[3], error), error);
    if (command == "to-json" && argc == 4)
        return finish(argv[2], particlec::ParticleTool::toJson(argv[2], argv[3], error), error);
    // The flag is accepted only as the last word. Another word in its place matches no command and
    // ends in usage.
    if (command == "print" && (argc == 3 || (argc == 4 && std::strcmp(argv[3], "--binary") == 0))) {
        std::string listing;
        const bool ok = particlec::ParticleTool::print(argv[2], argc == 4, listing, error);
        // The listing goes out before the result is looked at, because a cut binary file fails and
        // still has lines to show. The reason then goes to stderr, so redirected output holds only
        // the listing.
        std::fwrite(listing.data(), 1, listing.size(), stdout);
        return finish(argv[2], ok, error);
    }
    return usage();
}
