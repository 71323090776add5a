/*
 * Wires the lower SDK folders to the ads, statistics and start-up code by passing lambdas without
 * captures to static setters. Each lambda looks up its singleton when it is called, so the wiring
 * itself creates none of the controllers. onLibraryLoad connects first and publishes the device-id
 * state last, so the hooks stand before the Java side is told anything.
 */
#include "sdk/startup/KorvathSdkLoad.h"

#include <string>

#include "engine/Log.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/ServerSendController.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "sdk/stats/QorGoogleAnalytics.h"

void KorvathSdkLoad::onLibraryLoad() {
    connect();
    KorvathNatives::publishDeviceId(KorvathFile::hasStoredDeviceId());
}

void KorvathSdkLoad::connect() {
    // One id starts all three controllers, each fetched only when the id arrives.
    KorvathNatives::setDeviceIdReceiver([](const std::string& id) {
        KorvathAdController::getInstance()->firstRequestAdMap(id);
        KorvathIconAdController::getInstance()->firstRequestAd(id);
        KorvathTableViewAdController::getInstance()->firstRequestAd(id);
    });
    KorvathNatives::setInterstitialAdCallbackReceiver([](const std::string& text) {
        KorvathDelegate* delegate = KorvathSdk::getInstance()->getKorvathDelegate();
        // With no delegate the notice is logged and dropped, not kept for a later delegate.
        if (!delegate) {
            engine::log("KorvathSdk: an interstitial callback before the start is ignored");
            return;
        }
        delegate->korvathInterstitialAdCallback(text);
    });
    KorvathPlatform::setResumeBySdkMark([] { ad::AdConditionGameResume::shared()->resumeBySdk(); });
    ServerSendController::setAdShowingQuery([] { return ad::AdUtils::shared()->getAdShowing(); });
    KorvathUserData::setLevelEntryQuery(
        [] { return KorvathLevelStatistics::getInstance()->getCurEnterLevelTimeSec(); });
    KorvathSdkHooks::setLevelStart([](int level) { KorvathSdk::getInstance()->levelStart(level); });
    KorvathSdkHooks::setLevelEnd(
        [](int level, int result) { KorvathSdk::getInstance()->levelEnd(level, result); });
    KorvathSdkHooks::setUserBehaviorQuery([] { return KorvathSdk::getInstance()->isUserBehaviorData(); });
    // The pointer can be null before the start, so whoever asks has to check it.
    KorvathSdkHooks::setDelegateQuery([] { return KorvathSdk::getInstance()->getKorvathDelegate(); });
    // Read when asked, since the group is not yet known while the library loads.
    qorAnalytics::QorGoogleAnalytics::setUsrGroupSource(
        [] { return KorvathSdk::getInstance()->getUsrGroup(); });
}
