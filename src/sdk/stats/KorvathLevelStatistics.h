#pragma once
// The SDK's receiver of level events: every level start, finish, fail, quit and replay passes
// through it. It keeps the SDK's level counters, maximum and current level and the second the
// running level was entered, tells the SDK object, the ads and the per-user statistics, hands
// the event to the level-action log, and posts one positional report (act 203) for users drawn
// into the level-statistics sample. It also offers the upload of a recorded replay (act 301).
// Engine thread only.

#include <array>
#include <string>

class KorvathRelaunch;

enum LEVEL_STATE {
    LEVEL_STATE_START = 1,
    LEVEL_STATE_FINISH,
    LEVEL_STATE_FAIL,
    LEVEL_STATE_QUIT,
    LEVEL_STATE_REPLAY
};
// The replay upload's state, the caller's values passed on as they are.
enum REPLAY_STATE : int {};

class KorvathLevelStatistics {
public:
    static constexpr const char* kReplayDayKey = "UploadReplayFirstTime";
    static constexpr int kLevelSpareCount = 10;
    static constexpr int kPlayerSpareCount = 6;

    // Created on the first call, never freed.
    static KorvathLevelStatistics* getInstance();

    void levelStart_statistics(int levelType, int level);
    void levelFinish_statistics(int levelType, int level, int a, int b, int c, int d, int e,
                                const std::string& text);
    void levelFail_statistics(int levelType, int level, int a, int b, const std::string& text);
    void levelQuit_statistics(int levelType, int level, int a, int b, const std::string& text);
    void levelReplay_statistics(int levelType, int level, int a, int b, const std::string& text);
    // The start's report without the level-action record.
    void statistics_event_with_level(int levelType, int level);

    // The bookkeeping of one level event and its report.
    void _levelInfoEvent(int levelType, int level, int state, int x1, int x2, int x3, int x4, int x5,
                         const std::string& text, int reportLevel);
    void _levelAction_statistics(int levelType, int level, LEVEL_STATE state);

    // The replay upload (act 301) for sampled users.
    void statistics_uploadReplay(int levelType, int level, REPLAY_STATE state, const std::string& text,
                                 int y1, int y2, int y3, int y4, int y5, int y6, int y7, int y8);
    // Local midnight of the day of the first call, fixed from then on.
    int getUpladReplayFirstTime();

    const std::array<int, kLevelSpareCount>& getLevelGameSpareList() const { return _levelSpare; }
    void setLevelGameSpareForIndex(int index, int value);
    const std::array<int, kPlayerSpareCount>& getPlayerGameSpareList() const { return _playerSpare; }
    void setPlayerGameSpareForIndex(int index, int value);

    // -1 while no level runs.
    int getCurEnterLevelTimeSec() const { return _curEnterLevelTimeSec; }
    void setCurEnterLevelTimeSec(int second) { _curEnterLevelTimeSec = second; }

    // The act-203 gateway's final text for one report.
    static void onLevelReportReply(int levelType, int level, int state, const std::string& text);

private:
    friend class ::KorvathRelaunch;
    KorvathLevelStatistics() = default;
    void postLevelReport(int levelType, int level, int state, int duration, int x1, int x2, int x3, int x4,
                         int x5, const std::string& text, int reportLevel);

    std::array<int, kLevelSpareCount> _levelSpare{};
    std::array<int, kPlayerSpareCount> _playerSpare{};
    int _curEnterLevelTimeSec = -1;
};
