#pragma once
// The SDK's part of the library's load, before any Java call can reach it and before the
// game starts the SDK (KorvathSdk::init).
//
// connect: the SDK's lower folders (core, Tool) include nothing of the ads, the statistics or
// the start-up, so each question or hand-off of theirs that goes up is a hook of the core
// class, set here (connecting again changes nothing):
//   KorvathNatives::setDeviceIdReceiver                 the three in-house ad controllers start
//   KorvathNatives::setInterstitialAdCallbackReceiver   the game's delegate hears the notice
//   KorvathPlatform::setResumeBySdkMark                 the ads' resume condition is marked
//   ServerSendController::setAdShowingQuery             whether an interstitial is showing
//   KorvathUserData::setLevelEntryQuery                 the level statistics' entry second
// and, across the peers, QorGoogleAnalytics::setUsrGroupSource: the event log's records carry
// the user group the SDK was started with.

class KorvathSdkLoad {
public:
    // Connects the hooks, then publishes whether the Java side's store holds a device id, so
    // the Java side's device-id query is right from the start.
    static void onLibraryLoad();
    static void connect();
};
