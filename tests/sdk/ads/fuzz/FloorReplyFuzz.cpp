// Feeds arbitrary bytes to what the floor prices read of the Smaato eCPM page's reply: the body
// as it comes (Base64, else the reset of the floor pools), the bytes encoded as Base64 so that
// they reach the JSON reading, and the bytes as the saved floor map a new controller reads back.
// Every input starts from a new process of the install (the revenue service's table would
// otherwise grow with every ad key seen), offline. The Java side runs in this process. Seeds: the inputs
// kept beside it (replies as JSON text).
#include <cstddef>
#include <cstdint>
#include <string>

#include <json11.hpp>

#include "engine/Base64.h"
#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdWorthRequestController.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "sdk/worth/AdWorthUtils.h"
#include "support/FuzzStage.h"

namespace {

const char* kBanners = R"({
  "pools": {"smaato": {"smaato_top": 5, "smaato_low": 1}, "pangle": {"pangle_b": 3}},
  "pools_load_strategy": {},
  "pages": {"banner": {"ctrl": {}, "pools": ["smaato", "pangle"]}}
})";

// No gateway has an address, so the revenue service's own start-up sends nothing.
struct Stage : fuzzsupport::Stage {
    Stage() {
        hostsupport::JavaSide::get().reset();
        const std::string none = fuzzsupport::scratchDirectory() + "no-gateways.json";
        fuzzsupport::writeFile(none, reinterpret_cast<const uint8_t*>("{}"), 2);
        KorvathGateways::getInstance()->reset();
        KorvathGateways::getInstance()->setOverrideFile(none);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    KorvathRelaunch::simulateNewProcess();
    engine::UserDefault::getInstance()->setStringForKey(ad::AdWorthUtils::kEcpmTableKey, "");
    ad::AdWorthUtils::getInstance()->country = "US";
    std::string error;
    ad::AdUtilsBanner::getInstance()->init(json11::Json::parse(kBanners, error).object_items());

    const std::string text(reinterpret_cast<const char*>(data), size);
    ad::AdWorthRequestController* floors = ad::AdWorthRequestController::getInstance();
    floors->onEcpmReply("smaato", "fuzz", true, 200, text);
    floors->onEcpmReply("smaato", "fuzz", true, 200, engine::Base64::encode(data, size));

    engine::UserDefault::getInstance()->setStringForKey(ad::AdWorthRequestController::kSaveKey, text);
    ad::AdWorthRequestController::destroyInstance();
    (void)ad::AdWorthRequestController::getInstance()->getFloorMap().size();
    return 0;
}
