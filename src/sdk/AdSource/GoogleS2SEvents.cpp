#include "sdk/AdSource/GoogleS2SEvents.h"

#include <functional>
#include <string>

#include "sdk/AdSource/AdMobNetWork.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"

namespace {

std::string text(const char* value) {
    return value ? value : "";
}

// Reads the device facts now and sends the event that makeEvent builds once the advertising
// id is known.
void sendWhenIdKnown(const char* token, const char* linkId, AdMobResponseCallback callback,
                     const std::function<AdMobRequestEvent()>& makeEvent) {
    const std::string appVersion = std::to_string(KorvathUserData::getInstance()->getFirstAppVersion());
    const std::string osVersion = std::to_string(KorvathPlatform::getAndroidAPIVersion());
    IDFATool::getInstance()->getIdfa([token = text(token), linkId = text(linkId), appVersion, osVersion,
                                      callback, makeEvent](const std::string& advertisingId) {
        const AdMobRequestEvent event = makeEvent();
        AdMobNetWork::getInstance(token.c_str(), linkId.c_str())
            ->SendAdMobEvent(&event, appVersion, osVersion, advertisingId, callback);
    });
}

} // namespace

extern "C" {

void SendGoogleEvent(const char* token, const char* linkId, AdMobResponseCallback callback,
                     S2SEVENT_TYPE type) {
    sendWhenIdKnown(token, linkId, callback, [type] {
        AdMobRequestEvent event(type, nullptr);
        if (!AdMobRequestEvent::builtInName(type)) event.SetEventName("");
        return event;
    });
}

void SendFirstOpenEvent(const char* token, const char* linkId, AdMobResponseCallback callback) {
    sendWhenIdKnown(token, linkId, callback,
                    [] { return AdMobRequestEvent(S2SEVENT_TYPE_FIRST_OPEN, nullptr); });
}

void SendGoogleEventInAppPurchase(const char* token, const char* linkId, AdMobResponseCallback callback,
                                  float value) {
    sendWhenIdKnown(token, linkId, callback, [value] {
        AdMobRequestEvent event(S2SEVENT_TYPE_IN_APP_PURCHASE, nullptr);
        event.SetEventParam1Float(value);
        return event;
    });
}

void SendCustomEvent(const char* token, const char* linkId, const char* eventName,
                     AdMobResponseCallback callback) {
    const std::string name = text(eventName);
    sendWhenIdKnown(token, linkId, callback,
                    [name] { return AdMobRequestEvent(S2SEVENT_TYPE_CUSTOM, name.c_str()); });
}
}
