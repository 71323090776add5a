/*
 * Counts play seconds per day in a launch-day and a UTC-day series, running the same code on both
 * through a Series struct of references to the members. Start-up fits the stored array to today,
 * recovers seconds the last process had not saved and resumes today's count. Each tick then adds
 * to that count, writes it to the array and the store, and opens a new day when the index moves on
 * by one. Save points write the whole arrays and clear the stored running count, so a later
 * start-up finds only seconds ticked since.
 */
#include "sdk/stats/GameTimeDataMonitor.h"

#include <json11.hpp>

#include <algorithm>
#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"

namespace {

// Seconds added per tick, whatever interval the scheduler really measured; it has to match
// kTickSeconds, or the counts drift from real time.
constexpr int kTickAdd = 5;

// Zero-based index into the launch array: day 1 from the tool becomes index 0. The UTC value below
// is used as it comes.
int launchDayIndex() {
    return KorvathTool::getIntervalDayForFirstLaunch() - 1;
}

int utcDayIndex() {
    return KorvathTool::getIntervalDayForFirstLaunchUTC();
}

// Empty text and text that is not a JSON array both give no days, and startSeries then fills in
// zeros up to today. An element that is not a number reads as 0 in json11.
std::vector<int> readDays(const char* key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
    std::vector<int> days;
    if (text.empty()) return days;
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty() || !parsed.is_array()) {
        engine::log("GameTimeDataMonitor: the stored days under %s are not an array, started empty", key);
        return days;
    }
    for (const json11::Json& day : parsed.array_items())
        days.push_back(day.int_value());
    return days;
}

bool inRange(const std::vector<int>& days, int day) {
    return day >= 0 && static_cast<size_t>(day) < days.size();
}

} // namespace

GameTimeDataMonitor* GameTimeDataMonitor::_instance = nullptr;

GameTimeDataMonitor* GameTimeDataMonitor::getInstance() {
    if (!_instance) _instance = new (std::nothrow) GameTimeDataMonitor(); // lives as long as the process
    return _instance;
}

GameTimeDataMonitor::GameTimeDataMonitor() {
    engine::log("GameTimeDataMonitor created");
    startSeries(launchSeries(), launchDayIndex());
    startSeries(utcSeries(), utcDayIndex());
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The series are set up before the timer starts, since a tick writes at their index.
    // Unscheduling the key first leaves a single timer for this object, so no tick counts twice.
    scheduler->unschedule(kTimerKey, this);
    scheduler->schedule([this](float) { tick(); }, this, kTickSeconds, false, kTimerKey);
}

void GameTimeDataMonitor::forget() {
    // The timer's callback holds a pointer to this object, so it has to go before the delete.
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

GameTimeDataMonitor::Series GameTimeDataMonitor::launchSeries() {
    return {_dayIndex, _todaySec, _loginDays, _days, kDaysKey, kTodayKey};
}

GameTimeDataMonitor::Series GameTimeDataMonitor::utcSeries() {
    return {_dayIndexUTC, _todaySecUTC, _loginDaysUTC, _daysUTC, kDaysKeyUTC, kTodayKeyUTC};
}

void GameTimeDataMonitor::startSeries(Series series, int today) {
    series.index = today;
    series.days = readDays(series.daysKey);
    // Taken before the resize, because afterwards the length no longer tells whether the last
    // process had reached today.
    const size_t storedLength = series.days.size();
    const size_t wanted = today >= 0 ? static_cast<size_t>(today) + 1 : 0;
    // Days without a launch get 0 seconds: [600, 300] with today = 3 becomes [600, 300, 0, 0].
    // Entries past today are cut off, and a negative today leaves the array empty.
    series.days.resize(wanted, 0);

    // Seconds counted after the last save point of the process before.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int unsaved = store->getIntegerForKey(series.todayKey, 0);
    if (unsaved != 0) {
        if (wanted > 0 && storedLength >= wanted) {
            // That process had reached today: the seconds are today's.
            series.days[today] = std::max(series.days[today], unsaved);
        } else {
            // The last process had not stored an entry for today, so its seconds go to the latest
            // earlier day played. With [600, 300, 0, 0], today = 3 and 420 unsaved, day 1 becomes
            // 420.
            const std::pair<int, int> last = lastLoginDay(series.days, today);
            if (unsaved > last.second && inRange(series.days, last.first)) series.days[last.first] = unsaved;
        }
    }
    store->setIntegerForKey(series.todayKey, 0);
    // Today goes on from what earlier processes of the day played.
    series.seconds = inRange(series.days, today) ? series.days[today] : 0;
    saveDays(series);

    series.loginDays = 0;
    if (today < 0) return;
    // Today counts as a login day from the start, even with 0 seconds; earlier days need play
    // time.
    series.loginDays = 1;
    for (int day = 0; day < today; ++day)
        if (series.days[day] > 0) ++series.loginDays;
}

void GameTimeDataMonitor::tick() {
    tickSeries(launchSeries(), launchDayIndex());
    tickSeries(utcSeries(), utcDayIndex());
}

// The struct comes by value, but its references still change the members.
void GameTimeDataMonitor::tickSeries(Series series, int today) {
    series.seconds += kTickAdd;
    writeToday(series);
    engine::UserDefault::getInstance()->setIntegerForKey(series.todayKey, series.seconds);
    // The tick that crosses midnight still counts for the old day, written above.
    if (today == series.index + 1) {
        series.days.push_back(0);
        series.seconds = 0;
        ++series.loginDays;
    }
    series.index = today;
}

void GameTimeDataMonitor::writeToday(Series series) {
    if (inRange(series.days, series.index)) series.days[series.index] = series.seconds;
}

void GameTimeDataMonitor::saveDays(const Series& series) {
    engine::UserDefault::getInstance()->setStringForKey(series.daysKey, json11::Json(series.days).dump());
}

void GameTimeDataMonitor::onApplicationPauseOrLeverStart() {
    engine::log("GameTimeDataMonitor::onApplicationPauseOrLeverStart");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const Series& series : {launchSeries(), utcSeries()}) {
        writeToday(series);
        saveDays(series);
        // The array now holds these seconds, while the count in memory goes on: after a save at
        // 125 the next tick stores 130, and a start-up on the same day takes the larger of the
        // two.
        store->setIntegerForKey(series.todayKey, 0);
    }
}

int GameTimeDataMonitor::getPlayTimeInDaySec(int day) const {
    return inRange(_days, day) ? _days[day] : -1;
}

void GameTimeDataMonitor::setOneDayPlayTimeSec(int day, int minutes) {
    if (!inRange(_days, day)) return;
    _days[day] = minutes * 60;
    // Today's counter too, or the next tick would write the old count back.
    if (day == _dayIndex) _todaySec = _days[day];
}

bool GameTimeDataMonitor::isLoginDay(int day) const {
    return inRange(_days, day) && _days[day] != 0;
}

bool GameTimeDataMonitor::isLoginDayUTC(int day) const {
    return inRange(_daysUTC, day) && _daysUTC[day] != 0;
}

std::pair<int, int> GameTimeDataMonitor::lastLoginDay(const std::vector<int>& days, int today) {
    for (int day = std::min(today, static_cast<int>(days.size())) - 1; day >= 0; --day)
        if (days[day] > 0) return {day, days[day]};
    return {today, inRange(days, today) ? days[today] : 0};
}

std::pair<int, int> GameTimeDataMonitor::getLastLoginDay() const {
    return lastLoginDay(_days, _dayIndex);
}

std::pair<int, int> GameTimeDataMonitor::getLastLoginDayUTC() const {
    return lastLoginDay(_daysUTC, _dayIndexUTC);
}

int GameTimeDataMonitor::loginDaysBetween(int from, int to) const {
    if (from < 0 || !inRange(_days, to)) return -1;
    int count = 0;
    for (int day = from; day <= to; ++day)
        if (_days[day] > 0) ++count;
    return count;
}

// Longest unbroken run of days with at least `threshold` seconds. For 60, 0, 1800, 2400 a
// threshold of 1800 gives 2, and a threshold of 1 gives 2 as well, because the 0 breaks the run. A
// threshold of 0 would also count days without play.
int GameTimeDataMonitor::longestRun(int from, int to, int threshold) const {
    if (from < 0 || !inRange(_days, to)) return -1;
    int run = 0;
    int longest = 0;
    for (int day = from; day <= to; ++day) {
        run = _days[day] >= threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

int GameTimeDataMonitor::continuousLoginDayBetween(int from, int to) const {
    return longestRun(from, to, 1);
}

int GameTimeDataMonitor::continuousLoginDayOverTimeBetween(int from, int to, int minutes) const {
    return longestRun(from, to, minutes * 60);
}

int GameTimeDataMonitor::OldDataHandle5DayLoginOver30minNum(int from, int to, int minutes, int) const {
    return continuousLoginDayOverTimeBetween(from, to, minutes);
}

void GameTimeDataMonitor::testAddPlayTime(int seconds) {
    _todaySec += seconds;
    _todaySecUTC += seconds;
}

// Adds made-up days to the launch series only; the UTC series stays as it is. The next tick sets
// the index from the clock again.
void GameTimeDataMonitor::testAddLoginPlayTime(int days, int minutes) {
    for (int i = 0; i < days; ++i)
        _days.push_back(minutes * 60);
    _dayIndex += days;
    _todaySec = minutes * 60;
}
