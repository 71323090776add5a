#pragma once
// Where a worth event goes when it is sent, as its JSON object names it: a Google conversion
// type name, a Facebook event number, an analytics event type, a Google custom event name, a
// Google in-app purchase value and the analytics purchase value. Each is read only when its key
// is present; "sendPurchase" is read after "sendGoogleValue" into the same value, so it wins.

#include <map>
#include <string>

#include <json11.hpp>

namespace ad {

class needSendPlatform {
public:
    explicit needSendPlatform(const std::map<std::string, json11::Json>& json);

    std::string sendGoogle;
    int sendFacebook = -1;
    int sendFirebase = -1;
    std::string sendCostom;
    float sendGoogleValue = -1;
    float sendFirebaseValue = -1;
    float facebookValue = 0; // no key sets it
};

} // namespace ad
