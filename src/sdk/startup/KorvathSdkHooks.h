#pragma once
// Connects the SDK's lower folders (core, Tool) to the parts above them: core includes nothing
// of the ads, the statistics or the start-up, so each question or hand-off that goes up is a
// hook of the core class, set here. Done when the library loads (and by a simulated new
// process); connecting again changes nothing.
//
//   KorvathNatives::setDeviceIdReceiver                 the three in-house ad controllers start
//   KorvathNatives::setInterstitialAdCallbackReceiver   the game's delegate hears the notice
//   KorvathPlatform::setResumeBySdkMark                 the ads' resume condition is marked
//   ServerSendController::setAdShowingQuery             whether an interstitial is showing
//   KorvathUserData::setLevelEntryQuery                 the level statistics' entry second

class KorvathSdkHooks {
public:
    static void connect();
};
