#pragma once
// The client of the Google app-conversion API. Each event first looks up the server time and
// the device's public address (a public time-and-address service, then the operator's address
// page), then posts the conversion URL and hands the API's verdict on the install to a plain
// callback. The token and link id of the first getInstance hold for the process; the device
// facts and the callback belong to each request, so that a later send (a worth event without a
// callback, say) cannot change or swallow an earlier one's outcome. Every value goes into the
// URL encoded as a query value; the token and link id are never logged.

#include <map>
#include <string>

#include "sdk/AdSource/AdMobRequestEvent.h"
#include "sdk/AdSource/AdMobResponseEvent.h"

class KorvathRelaunch;

namespace engine {
class HttpResponse;
}

class AdMobNetWork {
public:
    // Gateway services holding the API's and the time service's addresses; the operator's
    // address page is on the ad-tracking gateway.
    static constexpr const char* kConversionService = "googleConversion";
    static constexpr const char* kTimeService = "ipTime";
    static constexpr const char* kOperatorService = "adtrack";
    static constexpr const char* kTimePath = "/api/ip";
    static constexpr const char* kOperatorPath = "/adtrack/www/wwwroot/getip.php";
    static constexpr const char* kIdType = "advertisingid";

    // The first call creates the client with these values (null: empty); later calls ignore them.
    static AdMobNetWork* getInstance(const char* token, const char* linkId);

    // Copies the event and the facts and starts its request; the outcome reaches the callback
    // later (every lookup or conversion outcome reaches it, a failed lookup as "[err 5]: ip time"),
    // or never when the advertising id never comes (the senders wait for it).
    void SendAdMobEvent(const AdMobRequestEvent* event, const std::string& appVersion,
                        const std::string& osVersion, const std::string& advertisingId,
                        AdMobResponseCallback callback);
    void GetUnixTimeAndIP(int index);
    // source 0: the public service's reply, 1: the operator's page. false when the body is not
    // JSON: the lookup then counts as failed.
    bool PaseTimeSeverData(const std::string& body, int source, int index);
    // The address is carried, not sent.
    void SendS2SRequest(const char* url, const char* address, AdMobResponseCallback callback, int index);
    static void onConversionResponse(AdMobResponseCallback callback, engine::HttpResponse* response);

    // One request's own copy of what it reports and of the device facts it carries.
    struct PendingRequest {
        AdMobRequestEvent event;
        std::string appVersion;
        std::string osVersion;
        std::string advertisingId;
        AdMobResponseCallback callback = nullptr;
    };

    // The conversion URL of a pending request at that server time.
    std::string composeUrl(const PendingRequest& request, int serverTime) const;
    int getRequestCount() const { return _requestCount; }
    size_t getPendingCount() const { return _pending.size(); }

private:
    friend class ::KorvathRelaunch;
    AdMobNetWork(const char* token, const char* linkId);
    static void forget();
    static AdMobNetWork* _instance;
    // Ends a request whose lookup failed: its callback hears it and its copy is dropped.
    void failLookup(int index);

    std::string _devToken;
    std::string _linkId;
    int _requestCount = 0;
    std::map<int, PendingRequest> _pending;
};
