#pragma once
// Level start, finish, fail, quit and replay reporting. Here: the second at which the running
// level was entered, which other SDK parts read.

class KorvathRelaunch;

class KorvathLevelStatistics {
public:
    // Created on the first call, never freed.
    static KorvathLevelStatistics* getInstance();

    // A level starts: the level type and the stage level id. The SDK's level report is not
    // made here yet (the call is only logged); the call is the battle's way in.
    void levelStart_statistics(int levelType, int level);

    // -1 while no level runs.
    int getCurEnterLevelTimeSec() const { return _curEnterLevelTimeSec; }
    void setCurEnterLevelTimeSec(int second) { _curEnterLevelTimeSec = second; }

private:
    friend class KorvathRelaunch;
    KorvathLevelStatistics() = default;

    int _curEnterLevelTimeSec = -1;
};
