/*
 * Copies the routing fields of a worth event out of a parsed JSON object; a field whose key is
 * absent keeps the default from the header.
 */
#include "sdk/worth/needSendPlatform.h"

#include "base/SaturatingInt.h"

namespace ad {

needSendPlatform::needSendPlatform(const std::map<std::string, json11::Json>& json) {
    // Presence decides, not type: json11 yields an empty string or 0 for a value of another type,
    // so "sendFacebook": "5" stores 0 and not the default -1.
    const auto read = [&json](const char* key, auto&& apply) {
        const auto found = json.find(key);
        if (found != json.end()) apply(found->second);
    };
    read("sendGoogle", [this](const json11::Json& v) { sendGoogle = v.string_value(); });
    read("sendFacebook",
         [this](const json11::Json& v) { sendFacebook = saturating::toInt(v.number_value()); });
    read("sendFirebase",
         [this](const json11::Json& v) { sendFirebase = saturating::toInt(v.number_value()); });
    read("sendCostom", [this](const json11::Json& v) { sendCostom = v.string_value(); });
    read("sendGoogleValue",
         [this](const json11::Json& v) { sendGoogleValue = static_cast<float>(v.number_value()); });
    read("sendPurchase",
         [this](const json11::Json& v) { sendGoogleValue = static_cast<float>(v.number_value()); });
    read("sendFirebaseValue",
         [this](const json11::Json& v) { sendFirebaseValue = static_cast<float>(v.number_value()); });
}

} // namespace ad
