#pragma once
// The ways the rest of the system reports a conversion to the Google app-conversion API: each
// gathers the first launch's app version, the Android API level and (when it is stored) the
// advertising id, and hands its event to the client. A send waits for the advertising id and
// is dropped, without a callback, when the id never comes. Plain C symbols.

#include "sdk/AdSource/AdMobRequestEvent.h"
#include "sdk/AdSource/AdMobResponseEvent.h"

extern "C" {

// The kind with its built-in name (kinds 1 to 8; any other kind goes with an empty name).
void SendGoogleEvent(const char* token, const char* linkId, AdMobResponseCallback callback,
                     S2SEVENT_TYPE type);
void SendFirstOpenEvent(const char* token, const char* linkId, AdMobResponseCallback callback);
void SendGoogleEventInAppPurchase(const char* token, const char* linkId, AdMobResponseCallback callback,
                                  float value);
void SendCustomEvent(const char* token, const char* linkId, const char* eventName,
                     AdMobResponseCallback callback);
}
