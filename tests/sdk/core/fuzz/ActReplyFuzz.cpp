// Feeds arbitrary bytes to what the SDK's transports read of a gateway's reply: the status
// test of every request kind through both transports, and for the statistics kinds the gzip
// stream inflated as a whole (GameToolNet::inflateReply) and into a buffer of twice its length
// (gzDecompress), whose texts go through the status test again. Seeds: the inputs kept beside
// it (status replies, plain and gzip-compressed).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/GameToolNet.h"
#include "sdk/core/NetAct.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<char> body(text.begin(), text.end());
    const std::string inflated = GameToolNet::inflateReply(body);
    std::vector<char> buffer(2 * size + 1, '\0');
    gzDecompress(text.data(), size, buffer.data(), 2 * size);
    const std::string buffered(buffer.data());
    for (int act = -1; act <= 27; ++act) {
        for (const auto transport :
             {NetActRoute::Transport::KorvathNet, NetActRoute::Transport::GameToolNet}) {
            (void)netActReplyPasses(act, transport, text);
            (void)netActReplyPasses(act, transport, inflated);
            (void)netActReplyPasses(act, transport, buffered);
        }
    }
    return 0;
}
