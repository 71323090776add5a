// Feeds arbitrary text to what the SDK reads of its server configuration: the ad-account
// gateway's reply as it comes, and again as a well-formed reply whose "adJson" is the text
// scrambled; the text as a new document's parameters (updateJsonParameters) with every
// parameter the SDK reads; and the text as the stored copy that the next process starts from.
// The Java side runs in this process (its store in memory). Seeds: the built-in "ad.json"
// and the inputs kept beside it (gateway replies).
#include <cstddef>
#include <cstdint>
#include <string>

#include <json11.hpp>

#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathServerConfig.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "sdk/startup/KorvathSdk.h"
#include "support/FuzzStage.h"

namespace {

struct Stage : fuzzsupport::Stage {
    Stage() { hostsupport::JavaSide::get().reset(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    KorvathSdk* sdk = KorvathSdk::getInstance();
    sdk->onConfigDataReply(text);
    const json11::Json reply = json11::Json::object{
        {"status", 1},
        {"data",
         json11::Json::object{{"adJson", KorvathTool::getInstance()->encrypt(text)}, {"adVersion", text}}}};
    sdk->onConfigDataReply(reply.dump());

    KorvathServerConfig* config = KorvathServerConfig::getInstance();
    config->updateJsonParameters(text);
    for (const char* key : {"LSR", "GTSR", "IFU", "FUTPN", "GV", "GVPN"})
        (void)config->getParametersForKey(key);
    (void)config->isGameUpdatePrompt();

    config->setServerConfig(text);
    KorvathRelaunch::simulateNewProcess();
    (void)KorvathServerConfig::getInstance()->getJsonServerConfig().dump();
    hostsupport::JavaSide::get().reset();
    stage.frames(1, 0);
    return 0;
}
