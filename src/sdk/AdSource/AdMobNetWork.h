#pragma once
// The client of the Google app-conversion API. Each event first looks up the server time and
// the device's public address (a public time-and-address service, then the operator's address
// page), then posts the conversion URL and hands the API's verdict on the install to a plain
// callback. The token and link id of the first getInstance hold for the process; the device
// facts and the callback are the client's own, overwritten by every send (a request uses those
// current when its time lookup answers).

#include <map>
#include <memory>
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

    // Copies the event and starts its request; the outcome reaches the callback later, or never.
    void SendAdMobEvent(const AdMobRequestEvent* event, const std::string& appVersion,
                        const std::string& osVersion, const std::string& advertisingId,
                        AdMobResponseCallback callback);
    void GetUnixTimeAndIP(int index);
    // source 0: the public service's reply, 1: the operator's page.
    void PaseTimeSeverData(const std::string& body, int source, int index);
    // The address is carried, not sent.
    void SendS2SRequest(const char* url, const char* address, AdMobResponseCallback callback, int index);
    static void onConversionResponse(AdMobResponseCallback callback, engine::HttpResponse* response);

    // The conversion URL of a pending event at that server time.
    std::string composeUrl(const AdMobRequestEvent& event, int serverTime) const;
    int getRequestCount() const { return _requestCount; }
    size_t getPendingCount() const { return _pending.size(); }

private:
    friend class ::KorvathRelaunch;
    AdMobNetWork(const char* token, const char* linkId);
    static void forget();
    static AdMobNetWork* _instance;

    std::string _devToken;
    std::string _linkId;
    int _requestCount = 0;
    std::map<int, std::unique_ptr<AdMobRequestEvent>> _pending;
    std::string _appVersion;
    std::string _osVersion;
    std::string _advertisingId;
    AdMobResponseCallback _callback = nullptr;
};
