#pragma once
// The user and device facts that the statistics and ad code read. Two values belong to this
// process itself (the launch second, set by the SDK's start-up, and the play seconds banked in
// this run); everything else is asked of KorvathFile, the Java side (KorvathPlatform), the tool
// object and the level statistics.

#include <functional>
#include <string>

class KorvathRelaunch;

class KorvathUserData {
public:
    // Created on the first call, never freed.
    static KorvathUserData* getInstance();

    // KorvathFile's values.
    int getPlayNumForLevel(int level) const;
    int getCurLevel() const;
    void setCurLevel(int level);
    void setCurLevelLeave() {}
    int getLoginGameNum() const;
    int getFirstLaunchSec() const;
    int getGameTotalTimeSec() const;
    int getLevelTotalTimeSec() const;
    int getMaxLevel() const;
    std::string getRandomUUID() const;
    int getAdShowForDay(int day) const;
    // The app version code at the first launch of the install.
    int getFirstAppVersion() const;

    // The second the running level was entered; -1 while none runs.
    int getCurEnterLevelTimeSec() const;
    // Where that second comes from: the level statistics sit above this folder, so the SDK's
    // start-up hands the question in; without it no level runs.
    using LevelEntryQuery = std::function<int()>;
    static void setLevelEntryQuery(LevelEntryQuery query);

    // The second of this launch (-1 until the SDK's start-up sets it).
    int getCurLoginGameTimeSec() const { return _curLoginGameTimeSec; }
    void setCurLoginGameTimeSec(int second) { _curLoginGameTimeSec = second; }
    // Play seconds banked in this process.
    int getCurPlayGameTimeSec() const { return _curPlayGameTimeSec; }
    void addCurPlayGameTimeSec(int seconds) { _curPlayGameTimeSec += seconds; }

    // The Java side's facts.
    std::string getDeviceName() const;
    std::string getDeviceResolution() const;
    int getAndroidAPIVersion() const;
    std::string getAndroidVersion() const;
    std::string getCountryCode() const;
    int getAppVersion() const;
    std::string getCurrentLanguageCode() const;

private:
    friend class KorvathRelaunch;
    KorvathUserData() = default;
    static LevelEntryQuery& levelEntryQuery();

    int _curLoginGameTimeSec = -1;
    int _curPlayGameTimeSec = 0;
};
