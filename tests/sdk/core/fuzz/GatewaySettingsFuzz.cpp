// Feeds arbitrary text to the SDK's gateway settings (a JSON object of service name to base
// address), then asks for every service's address and every request kind's URL through both
// transports; every address taken must be http or https. Seeds: the sample gateway settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sdk/core/KorvathGateways.h"
#include "sdk/core/NetAct.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    KorvathGateways* gateways = KorvathGateways::getInstance();
    gateways->reset();
    gateways->loadText(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* service :
         {"newPush", "adtrack", "other", "adsaccount", "appfloor", "statistics", "remain"}) {
        const std::string address = gateways->baseAddress(service);
        if (!address.empty() && address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
            std::fprintf(stderr, "fuzz: %s took the address %s\n", service, address.c_str());
            std::abort();
        }
    }
    for (int act = -1; act <= 27; ++act) {
        (void)netActUrl(act, NetActRoute::Transport::KorvathNet);
        (void)netActUrl(act, NetActRoute::Transport::GameToolNet);
    }
    return 0;
}
