#pragma once
// The SDK layer's entry: the game starts it once at launch and hands it the application's
// background and foreground transitions. Until the SDK's own parts exist, each operation only
// records what it was given and writes a log line, so the launch and the lifecycle can be
// followed and checked.

#include <string>

class KorvathDelegate;

class KorvathSdk {
public:
    // Created on the first call, never freed.
    static KorvathSdk* getInstance();

    void setLogMode(bool on);
    bool isLogMode() const { return _logMode; }

    // Starts every part of the SDK layer for the game's delegate, level type and user group.
    void init(KorvathDelegate* delegate, int levelType, int usrGroup);
    // Asks the Java side for the device id.
    void requestDeviceId();

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Asks the ad-account gateway for a newer ad configuration; a reply with "ad" is stored
    // for the next launch, its parameters take effect now, its ad version is kept.
    void requestConfigDataFromServer();
    // The gateway's final text (the body, or "NETWORK_FAIL").
    void onConfigDataReply(const std::string& text);

    // What init was given (none and 0 before it ran).
    KorvathDelegate* getDelegate() const { return _delegate; }
    int getLevelType() const { return _levelType; }
    int getUsrGroup() const { return _usrGroup; }
    int getInitCount() const { return _initCount; }

private:
    KorvathSdk() = default;

    KorvathDelegate* _delegate = nullptr;
    bool _logMode = true;
    int _levelType = 0;
    int _usrGroup = 0;
    int _initCount = 0;
};
