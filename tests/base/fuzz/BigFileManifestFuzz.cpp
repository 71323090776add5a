// Feeds arbitrary text to the asset pack as its manifest: the text is scrambled under the
// Java side's package name and stored as "bin/Data/mainData" beside the sample pack's files,
// the pack is started over it and hooked into the file layer, and every name the manifest
// maps is looked up and read through the file layer, every name it marks scrambled asked
// about. Seeds: the sample pack's manifest, unscrambled.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <json11.hpp>

#include "base/BigFile.h"
#include "engine/AndroidBridge.h"
#include "engine/FileUtils.h"
#include "host_support/JavaSide.h"
#include "support/FuzzStage.h"

namespace {

namespace fs = std::filesystem;

const std::string& packRoot() {
    static const std::string root = fuzzsupport::scratchDirectory() + "assets/";
    return root;
}

struct Stage : fuzzsupport::Stage {
    std::string key;

    Stage() : fuzzsupport::Stage(packRoot()) {
        hostsupport::JavaSide::get().reset(); // the default package name
        key = engine::getPackageName();
        std::error_code ec;
        fs::create_directories(packRoot() + "bin/Data", ec);
        fs::copy(fuzzsupport::sampleContent() + "d", packRoot() + "d", fs::copy_options::recursive, ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string stored = text;
    BigFile::crypt(stage.key, reinterpret_cast<unsigned char*>(stored.data()), stored.size());
    fuzzsupport::writeFile(packRoot() + "bin/Data/mainData", reinterpret_cast<const uint8_t*>(stored.data()),
                           stored.size());

    BigFile::purgeInstance();
    BigFile* pack = BigFile::getInstance();
    std::string error;
    const json11::Json manifest = json11::Json::parse(text, error);
    auto* files = engine::FileUtils::getInstance();
    for (const auto& entry : manifest["path"].object_items()) {
        // Only plain files: a name may lead anywhere, to a device that never ends too.
        const std::string full = files->fullPathForFilename(entry.first);
        std::error_code ec;
        if (!full.empty() && fs::is_regular_file(full, ec)) (void)files->getDataFromFile(full);
    }
    for (const auto& entry : manifest["decode"].object_items())
        (void)pack->needDecode(packRoot() + entry.first);
    BigFile::purgeInstance();
    return 0;
}
