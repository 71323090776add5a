// Feeds arbitrary text to the SDK's stored set of in-house ad packages: as the value kept in
// the Java-side store (a scramble) and as the scrambled text of a stored set, read back and
// added to. The Java side runs in this process (its store in memory). Seeds: the inputs kept
// beside it (package sets).
#include <cstddef>
#include <cstdint>
#include <string>

#include "host_support/JavaSide.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/FuzzStage.h"

namespace {

struct Stage : fuzzsupport::Stage {
    Stage() { hostsupport::JavaSide::get().reset(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    KorvathFile* file = KorvathFile::getInstance();
    KorvathPlatform::setStringForKey("KorvathAdPackageSet", text);
    (void)file->getAdPackageSet();
    file->addAdPackage("org.merivand.other");
    file->setAdPackageSet(text);
    (void)file->getAdPackageSet();
    file->addAdPackage("org.merivand.other");
    file->addAdPackage(text);
    return 0;
}
