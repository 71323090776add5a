// Feeds arbitrary bytes to the unpacking of in-house ad archives: the bytes are stored as an
// archive in a fresh writable folder beside the game database, and unpacked there, without a
// password and then with one. Whatever the archive holds, nothing may land outside the folder,
// the database must stay as it was, and a failed unpacking must leave nothing behind. Seeds:
// the inputs kept beside it (small archives with folders, files and hostile names).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/FileUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "support/FuzzStage.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void fail(const char* why) {
    std::fprintf(stderr, "fuzz: %s\n", why);
    std::abort();
}

} // namespace

// The names directly in a folder.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error))
        names.insert(item.path().filename().string());
    return names;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    const fs::path writable = fs::path(engine::FileUtils::getInstance()->getWritablePath()).parent_path();
    std::error_code error;
    fs::remove_all(writable, error);
    fs::create_directories(writable, error);
    const std::string own = "{\"kept\":1}";
    std::ofstream(writable / "PlaneDB.db", std::ios::binary | std::ios::trunc) << own;
    const fs::path stored = writable / "creative.zip";
    fuzzsupport::writeFile(stored.string(), data, size);
    const std::set<std::string> before = namesIn(writable);
    const std::set<std::string> around = namesIn(writable.parent_path());

    for (const char* password : {"", "secret"}) {
        const bool unpacked = KorvathTool::getInstance()->unCompress(stored.string(), password);
        if (contentOf(writable / "PlaneDB.db") != own) fail("the system's own file changed");
        if (namesIn(writable.parent_path()) != around) fail("an entry landed outside the archive's folder");
        if (!unpacked && namesIn(writable) != before) fail("a failed unpacking left files behind");
        if (unpacked) break;
    }
    return 0;
}
