// Feeds arbitrary text to the SDK's build settings as "app.txt" (INI) in a scratch asset
// folder, reads it and asks every getter for the sample's names and a few others. Seeds: the
// sample "app.txt".
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/FileUtils.h"
#include "sdk/core/KorvathAppConfig.h"
#include "support/FuzzStage.h"

namespace {

const std::string& assetRoot() {
    static const std::string root = fuzzsupport::scratchDirectory() + "assets/";
    return root;
}

struct Stage : fuzzsupport::Stage {
    Stage() : fuzzsupport::Stage(assetRoot()) {
        engine::FileUtils::getInstance()->createDirectory(assetRoot());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    fuzzsupport::writeFile(assetRoot() + KorvathAppConfig::kFileName, data, size);
    KorvathAppConfig* config = KorvathAppConfig::getInstance();
    config->init();
    (void)config->isUseAdSdk();
    for (const char* name : {"isSendGoogleAROTestFirebaseEvent", "vintrel_android_events", "", "x"}) {
        (void)config->isTestOpen(name);
        (void)config->getTestInt(name);
        (void)config->getTestString(name);
        (void)config->isEventOpen(name);
        (void)config->getBannerRefreshTime(name);
        (void)config->isSectionOpenBool("FacebookBid", name);
    }
    (void)config->getBannerRefreshTime("banner");
    (void)config->getEventConfig_InGameTimeIntervalForEvent3_Minute();
    (void)config->isSet0_TotalAdWorth3();
    (void)config->isRequestGoogleS2S();
    (void)config->getGoogleS2SDeviceToken();
    (void)config->getGoogleS2SLinkId();
    (void)config->getADIDx8x16();
    (void)config->isSectionOpenBool("FacebookBid", "FacebookRefreshWith120Second");
    return 0;
}
