#pragma once
// Play seconds of every day since the first launch, in two day series: launch days (24-hour
// periods from the minute of the first launch) and UTC days (from the UTC day of the first
// launch); the login-day facts come from them. A repeating 5-second timer counts play time;
// the day arrays are written to the settings store at save points (background, level and shot
// boundaries) and at start-up, the running day's seconds at every tick, so a process that ends
// without a save point loses nothing counted. Engine thread only.

#include <string>
#include <utility>
#include <vector>

class KorvathRelaunch;

class GameTimeDataMonitor {
public:
    static constexpr const char* kTimerKey = "GameDataTimeMonitor_ScheduleCountUserLoginAndPlayTime";
    static constexpr const char* kDaysKey = "GameLoginAndPlayTimeVector";
    static constexpr const char* kDaysKeyUTC = "GameLoginAndPlayTimeVector_UTC";
    static constexpr const char* kTodayKey = "GameDataTimeMonitorTodayPlayTime";
    static constexpr const char* kTodayKeyUTC = "GameDataTimeMonitorTodayPlayTime_UTC";
    static constexpr float kTickSeconds = 5.0f;

    // Created on the first call (fitting, recovering and saving the stored days), never freed.
    static GameTimeDataMonitor* getInstance();

    // Save point: today's seconds into the day arrays, both arrays stored.
    void onApplicationPauseOrLeverStart();

    // Seconds of launch day `day`; -1 outside the array.
    int getPlayTimeInDaySec(int day) const;
    // Sets launch day `day` to minutes x 60 seconds (ignored outside the array).
    void setOneDayPlayTimeSec(int day, int minutes);
    bool isLoginDay(int day) const;
    bool isLoginDayUTC(int day) const;
    // (day, seconds) of the latest earlier day played; without one, today and its seconds.
    std::pair<int, int> getLastLoginDay() const;
    std::pair<int, int> getLastLoginDayUTC() const;
    int getTotalLoginDays() const { return _loginDays; }
    int getTotalLoginDaysUTC() const { return _loginDaysUTC; }
    int getTodayPlayTimeSecUTC() const { return _todaySecUTC; }

    // Over launch days from..to inclusive: -1 when from < 0 or to is past the array, 0 when
    // to < from.
    int loginDaysBetween(int from, int to) const;
    int continuousLoginDayBetween(int from, int to) const;
    int continuousLoginDayOverTimeBetween(int from, int to, int minutes) const;
    // The same as continuousLoginDayOverTimeBetween; the carried run does not change it.
    int OldDataHandle5DayLoginOver30minNum(int from, int to, int minutes, int carried) const;

    void testAddPlayTime(int seconds);
    void testAddLoginPlayTime(int days, int minutes);

    int getTodayIndex() const { return _dayIndex; }
    int getTodayIndexUTC() const { return _dayIndexUTC; }
    int getTodayPlayTimeSec() const { return _todaySec; }
    const std::vector<int>& getDays() const { return _days; }
    const std::vector<int>& getDaysUTC() const { return _daysUTC; }

private:
    friend class ::KorvathRelaunch;
    GameTimeDataMonitor();
    // No instance, as in a new process (tests).
    static void forget();
    static GameTimeDataMonitor* _instance;

    // One day series: today's index and seconds, its login-day count and its array.
    struct Series {
        int& index;
        int& seconds;
        int& loginDays;
        std::vector<int>& days;
        const char* daysKey;
        const char* todayKey;
    };
    Series launchSeries();
    Series utcSeries();
    void startSeries(Series series, int today);
    static void tickSeries(Series series, int today);
    static void writeToday(Series series);
    static void saveDays(const Series& series);
    static std::pair<int, int> lastLoginDay(const std::vector<int>& days, int today);
    int longestRun(int from, int to, int threshold) const;
    void tick();

    int _dayIndex = -1;
    int _todaySec = 0;
    int _loginDays = 0;
    int _dayIndexUTC = -1;
    int _todaySecUTC = 0;
    int _loginDaysUTC = 0;
    std::vector<int> _days;
    std::vector<int> _daysUTC;
};
