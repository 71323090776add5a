/*
 * A fixed table ties a request number to its service, path, method and transport, and the lookups
 * here answer from that table alone. Address building and the reply check both find the row
 * through netActRoute and then compare the transport the caller names with the one in the row. A
 * mismatch gives an empty address on the way out but a pass on the way back, so a transport judges
 * only replies to its own requests. The retry helpers stand apart: they carry a small count
 * through a pointer-sized word and back.
 */
#include "sdk/core/NetAct.h"

#include <json11.hpp>

#include <cstdint>

#include "sdk/core/KorvathGateways.h"

namespace {

using T = NetActRoute::Transport;
using M = NetActRoute::Method;

// Rows are found by their first field, not by position: number 25 has no row, so 26 sits at index
// 25 and indexing by number would go wrong. Paths are joined to the base address as they stand,
// with the leading slash and any trailing "data=" included.
const NetActRoute kRoutes[] = {
    {0, "newPush", "/newPush/www/wwwroot/gateway.php?act=106&data=", M::GET, T::KorvathNet, true, false},
    {1, "newPush", "/newPush/www/wwwroot/gateway.php?act=105&data=", M::GET, T::KorvathNet, true, false},
    {2, "newPush", "/newPush/www/wwwroot/gateway.php?act=105&data=", M::GET, T::KorvathNet, true, false},
    {3, "adtrack", "/adtrack/www/wwwroot/push/tracking.php?", M::GET, T::KorvathNet, true, false},
    {4, "other", "/other/www/wwwroot/gateway.php?act=501&data=", M::GET, T::KorvathNet, false, false},
    {5, "other", "/other/www/wwwroot/gateway.php?act=502&data=", M::GET, T::KorvathNet, false, false},
    {6, "other", "/other/www/wwwroot/gateway.php?act=503&data=", M::GET, T::KorvathNet, false, false},
    {7, "adsaccount", "/adsaccount/www/gateway.php?act=105&data=", M::GET, T::KorvathNet, false, false},
    {8, "other", "/other/www/wwwroot/testAdPos.php?", M::GET, T::KorvathNet, false, false},
    {9, "other", "/other/www/wwwroot/testAdPosDay.php?", M::GET, T::KorvathNet, false, false},
    {10, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php?act=203&data=[", M::GET,
     T::KorvathNet, false, false},
    {11, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", M::POST, T::KorvathNet, false,
     false},
    {12, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", M::POST, T::KorvathNet, false,
     false},
    {13, "statistics", "/statistics/www/wwwroot/gateway.php?act=109&data=", M::GET, T::GameToolNet, true,
     true},
    {14, "other", "/other/www/wwwroot/gateway.php?act=301&data=", M::GET, T::KorvathNet, false, false},
    {15, "adtrack", "/adtrack/www/wwwroot/gateway.php?act=114", M::GET, T::GameToolNet, false, false},
    {16, "adtrack", "/adtrack/www/wwwroot/gateway.php?act=112", M::GET, T::GameToolNet, false, false},
    {17, "remain", "/remain/www/wwwroot/gateway.php?act=307", M::GET, T::GameToolNet, false, false},
    {18, "statistics", "/statistics/www/wwwroot/gateway.php?act=113&data=", M::GET, T::GameToolNet, true,
     true},
    {19, "statistics", "/statistics/www/wwwroot/gateway.php?act=111&data=", M::GET, T::GameToolNet, false,
     true},
    {20, "statistics", "/statistics/www/wwwroot/gateway.php?act=114&data=", M::GET, T::GameToolNet, false,
     true},
    {21, "remain", "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1", M::GET, T::KorvathNet, false,
     false},
    {22, "remain", "/remain/www/wwwroot/gateway.php?act=305&data=[", M::GET, T::KorvathNet, false, false},
    {23, "remain", "/remain/www/wwwroot/gateway.php?act=304&data=", M::GET, T::KorvathNet, true, false},
    {24, "remain", "/remain/www/wwwroot/gateway.php", M::POST, T::KorvathNet, false, false},
    {26, "statistics", "/statistics/www/wwwroot/gateway.php?act=115&data=", M::GET, T::GameToolNet, false,
     true},
};

} // namespace

// The result points into the static table, so it stays valid for the whole process and must not be
// freed.
const NetActRoute* netActRoute(int act) {
    for (const NetActRoute& route : kRoutes)
        if (route.act == act) return &route;
    return nullptr;
}

std::string netActUrl(int act, NetActRoute::Transport transport) {
    const NetActRoute* route = netActRoute(act);
    // Act 13 belongs to GameToolNet, so asking for it with KorvathNet gives empty text. Callers
    // have to test for that before sending.
    if (!route || route->transport != transport) return std::string();
    return KorvathGateways::getInstance()->baseAddress(route->service) + route->path;
}

bool netActReplyPasses(int act, NetActRoute::Transport transport, const std::string& text) {
    const NetActRoute* route = netActRoute(act);
    // This comes before the parse, so a reply that is not JSON still passes for acts without the
    // status rule.
    if (!route || route->transport != transport || !route->needsStatusOne) return true;
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    if (!error.empty()) return false;
    // json11 reads a missing key, or a key asked of an array, as null and its integer as 0, so
    // such replies fail here without a separate test.
    return reply["status"].int_value() == 1;
}

// The number itself is stored in the pointer, with no allocation behind it, so the word must never
// be dereferenced or freed. Widening through intptr_t keeps the sign: 3 comes back as 3 and -1 as
// -1.
void* netActRetriesWord(int retries) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(retries));
}

int netActRetriesOf(const void* word) {
    return static_cast<int>(reinterpret_cast<intptr_t>(word));
}
