/*
 * Keeps a cursor in the ad list, which closing an ad advances and the search for a complete
 * creative moves to the first usable one.
 */
#include "sdk/ads/KorvathInterstitialAd.h"

void KorvathInterstitialAd::closeAd() {
    ++_curShowAdIndex;
    if (_curShowAdIndex >= getAdMaxNum()) _curShowAdIndex = 0;
}

json11::Json KorvathInterstitialAd::getValidAdResData() {
    const int count = getAdMaxNum();
    // A list that shrank under the index starts again at its head.
    if (_curShowAdIndex < 0 || _curShowAdIndex >= count) _curShowAdIndex = 0;
    // With 4 entries and index 2 the order is 2, 3, 0, 1; an empty list gives null at once.
    for (int tries = 0; tries < count; ++tries) {
        json11::Json data = getAdResData(_curShowAdIndex);
        if (!data.is_null()) return data;
        ++_curShowAdIndex;
        if (_curShowAdIndex >= count) _curShowAdIndex = 0;
    }
    return json11::Json();
}
