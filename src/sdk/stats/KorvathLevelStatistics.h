#pragma once
// Level start, finish, fail, quit and replay reporting. Here: the second at which the running
// level was entered, which other SDK parts read.

#include <string>

class KorvathRelaunch;

class KorvathLevelStatistics {
public:
    // Created on the first call, never freed.
    static KorvathLevelStatistics* getInstance();

    // A level starts: the level type and the stage level id. The SDK's level report is not
    // made here yet (the call is only logged); the call is the battle's way in.
    void levelStart_statistics(int levelType, int level);
    // A stage won, failed or quit (the game's analytics call these after their own events);
    // only logged as yet.
    void levelFinish_statistics(int levelType, int level, int a, int b, int c, int d, int e,
                                const std::string& text);
    void levelFail_statistics(int levelType, int level, int a, int b, const std::string& text);
    void levelQuit_statistics(int levelType, int level, int a, int b, const std::string& text);

    // -1 while no level runs.
    int getCurEnterLevelTimeSec() const { return _curEnterLevelTimeSec; }
    void setCurEnterLevelTimeSec(int second) { _curEnterLevelTimeSec = second; }

private:
    friend class KorvathRelaunch;
    KorvathLevelStatistics() = default;

    int _curEnterLevelTimeSec = -1;
};
