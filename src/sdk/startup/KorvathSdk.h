#pragma once
// The SDK layer's spine: the game starts it once at launch (init creates and starts every part
// of the layer in one fixed order), hands it the app's background and foreground transitions,
// which it fans out to the ads, the statistics and the play-time counters, and reports level
// starts and ends through it. It keeps the game's delegate for the ad code and the user group
// for the SDK's analytics. Engine thread only.

#include <string>

class KorvathDelegate;
class KorvathRelaunch;

class KorvathSdk {
public:
    // Play time banked per interval is capped at this (a clock jump adds at most 10 hours).
    static constexpr int kMaxBankedSeconds = 36000;

    // Created on the first call, never freed.
    static KorvathSdk* getInstance();

    // The SDK's log mode, here and on the Java side.
    void setLogMode(bool on);
    bool isLogMode() const;

    // Starts every part of the SDK layer for the game's delegate, level type and user group.
    // Runs once a process: a second call is refused with a log line.
    void init(KorvathDelegate* delegate, int levelType, int usrGroup);
    // The game's delegate (none before init).
    KorvathDelegate* getKorvathDelegate() const { return _delegate; }
    // Asks the Java side for the device id, unless one is stored.
    void requestDeviceId();

    void setIsUserBehaviorData(bool on) { _isUserBehaviorData = on; }
    bool isUserBehaviorData() const { return _isUserBehaviorData; }

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool isInBackground() const { return _inBackground; }

    // A level starts and ends (result 1 finished, 2 failed, 3 quit); play time is banked at
    // every end.
    void levelStart(int level);
    void levelEnd(int level, int result);
    // One shot step of the user-behaviour record (nothing in the game calls them).
    void levelShootStart();
    void levelShootEnd();
    // The shot-step text levelShootEnd hands to the recorder.
    static std::string shootStepText();

    // Asks the ad-account gateway for a newer ad configuration; a reply with "ad" is stored
    // for the next launch, its parameters take effect now, its ad version is kept.
    void requestConfigDataFromServer();
    // The gateway's final text (the body, or "NETWORK_FAIL").
    void onConfigDataReply(const std::string& text);

    // What init was given (0 before it ran) and how often it was called.
    int getLevelType() const { return _levelType; }
    int getUsrGroup() const { return _usrGroup; }
    int getInitCount() const { return _initCount; }

private:
    friend class KorvathRelaunch;
    KorvathSdk() = default;
    void announceSession();
    // What the native entry points answer the Java side from (see KorvathNatives).
    void publishForJava();
    // Seconds on "GameTotalTime", at most kMaxBankedSeconds; banked into the play totals.
    static int gameSeconds();
    static void bankGameTime(int seconds);

    KorvathDelegate* _delegate = nullptr;
    bool _isUserBehaviorData = false;
    bool _inBackground = false;
    int _levelType = 0;
    int _usrGroup = 0;
    int _initCount = 0;
};
