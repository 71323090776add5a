#pragma once
// The request kinds of the SDK layer and where each one goes. Callers name a kind by its
// number; each fixes a gateway service, the path and fixed query after its base address, the
// method, the one transport that serves it (KorvathNet or GameToolNet) and whether the reply
// must be JSON with "status" 1. Value 25 is not used.

#include <string>

enum NET_ACT : int {
    NET_ACT_AD_LIST = 0,
    NET_ACT_AD_IMPRESSION = 1,
    NET_ACT_AD_CLICK = 2,
    NET_ACT_AD_CLICK_TRACKING = 3,
    NET_ACT_BEHAVIOR_USER = 4,
    NET_ACT_BEHAVIOR_OUT_OF_GAME = 5,
    NET_ACT_BEHAVIOR_IN_LEVEL = 6,
    NET_ACT_SERVER_AD_CONFIG = 7,
    NET_ACT_AD_POSITION = 8,
    NET_ACT_AD_SHOW_DAY = 9,
    NET_ACT_LEVEL_REPORT_GET = 10,
    NET_ACT_LEVEL_REPORT = 11,
    NET_ACT_REPLAY_UPLOAD = 12,
    NET_ACT_STATISTICS_109 = 13,
    NET_ACT_AD_VIP_USER = 14,
    NET_ACT_INSTALL_SOURCE_S2S = 15,
    NET_ACT_INSTALL_SOURCE_IGNORE = 16,
    NET_ACT_INSTALL_SOURCE_LOGS = 17,
    NET_ACT_USER_STATISTICS = 18,
    NET_ACT_PROP_COUNTS = 19,
    NET_ACT_PURCHASE_RECORD = 20,
    NET_ACT_RETENTION_SERVER_TIME = 21,
    NET_ACT_RETENTION_DAILY = 22,
    NET_ACT_RETENTION_304 = 23,
    NET_ACT_RETENTION_INTERVAL = 24,
    NET_ACT_STATISTICS_NETWORK_CHECK = 26,
};

struct NetActRoute {
    enum class Transport { KorvathNet, GameToolNet };
    enum class Method { GET, POST };

    int act;
    const char* service; // the gateway service, whose base address is a setting
    const char* path;    // service path, script and fixed query part
    Method method;
    Transport transport;
    bool needsStatusOne; // the reply must be JSON whose "status" reads as the integer 1
    bool gzipReply;      // the reply is a gzip stream (statistics acts)
};

// The route of a request kind; null for 25 and values outside 0 to 26.
const NetActRoute* netActRoute(int act);

// The status test of the transport for the act: when the act is the transport's and needs it,
// the text must parse as JSON whose "status" reads as the integer 1 (a text "1" reads as 0);
// every other act passes.
bool netActReplyPasses(int act, NetActRoute::Transport transport, const std::string& text);

// The retries left of a request, carried in its user-data word.
void* netActRetriesWord(int retries);
int netActRetriesOf(const void* word);

// Base address of the act's service + its path and fixed part, when the act is served by that
// transport; empty text otherwise.
std::string netActUrl(int act, NetActRoute::Transport transport);
