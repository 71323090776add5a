// Feeds arbitrary text to an in-house placement as its saved ad list, whose locations came from
// a server: the list is read back, every ad's resource data and icon looked up (which settles
// addresses into folder names and removes incomplete creative folders) and the icons gathered.
// Whatever the text names, the writable folder itself and a file of the system's own in it
// stay. The Java side runs in this process (its store in memory). Seeds: the inputs kept beside
// it (lists with addresses, folder names and hostile locations).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_support/JavaSide.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/core/KorvathFile.h"
#include "support/FuzzStage.h"

namespace {

struct Stage : fuzzsupport::Stage {
    Stage() { hostsupport::JavaSide::get().reset(); }
};

std::string writable() {
    return fuzzsupport::scratchDirectory() + "writable/";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    const std::string own = writable() + "database.db";
    std::ofstream(own) << "statistics";
    KorvathFile::getInstance()->setAdDataArrayString("70",
                                                     std::string(reinterpret_cast<const char*>(data), size));
    KorvathAd ad("70");
    for (int i = -1; i <= ad.getAdMaxNum(); ++i) {
        (void)ad.getAdResData(i);
        (void)ad.getIconCcbiPath(i);
        (void)ad.getAdPlacementIdByMapIndex(i);
    }
    ad.updateIconCcbiPathArray();
    (void)ad.getAdPlacementIdSavedAll();
    if (!std::filesystem::is_regular_file(own)) std::abort();
    return 0;
}
