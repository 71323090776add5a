#pragma once
// The per-user statistics recorder: one user record with a day record per local calendar day
// since the first login, counting uses, play time, levels, the ad-placement funnel, gems, custom
// values, purchases and prop changes; saved after every change and uploaded to the statistics
// gateway on pause, resume and most events. Every recorder is silent outside the 730 days.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/stats/GTDataDay.h"
#include "sdk/stats/GTDataUser.h"

class KorvathRelaunch;

namespace gtuser2 {

class GTUser {
public:
    // Created on the first call, never freed.
    static GTUser* getInstance();

    void setup(int group);
    void onPause();
    void onResume();

    void addStartLevel(int level);
    void addWinLevel(int level, int value);
    void addFailLevel(int level);
    void addReplayLevel(int level);
    void addQuitLevel(int level);
    void setMaxLv(int level);

    void shouldDisplayPlacement(const std::string& name);
    void cancelDisplayPlacement(const std::string& name);
    void hasDisplayPlacement(const std::string& name, bool inHouse, const std::string& adapterKey);
    void clickPlacement(const std::string& name);
    void korvathDisplayPlacement(const std::string& name);

    void userCostGem(int n);
    void userGotGem(int n);
    void userAlterGem(int n);

    void customInt(int type, int value);
    void customInt3add(int n);
    void customInt4add(int n);
    void customInt5add(int n);
    void setCustomInt3(int value);
    void setCustomInt4(int value);
    void setCustomInt5(int value);
    void updateCustomIntDic(int key, int value);
    void updateCustomIntDic(const std::map<int, int>& values);

    void dbgInfo(const std::string& text);
    void appendDbgInfo(const std::string& text);

    void purchase(int pltid, int pid, float pm, int lsl, const std::map<int, int>& props, int ci1, int ci2);
    void updatePropNum(int pltid, int pid, int pc, int lsl, const std::map<int, int>& related, int ci1,
                       int ci2);

    int getUserTotalUseCount() const;
    int getUserTotalUseDays() const;
    float getUserTotalPaySum() const;
    int getUserTotalPayCount() const;
    int getUserTotalCostGems() const;
    int getUserTotalGotGems() const;
    bool isOneDayUserLoginAndPlay(int day) const;
    int getTodayGameTime() const;
    // The user's total play in seconds; 0 while there is no user record.
    int getTotalGameTime() const;
    int getUserGroup() const { return _group; }
    bool isInStatisticsBlacklist() const { return _blacklisted; }
    void addStatisticsBlacklist(const std::string& deviceId) { _blacklist.push_back(deviceId); }
    // Asks the statistics gateway (act 115) and hands its reply, or "NETWORK_FAIL", on.
    void neworkIsOk(const std::function<void(const std::string&)>& callback);

    // What the recorder holds (null before setup), its day index and today's uploads.
    GTDataUser* getUserData() const { return _user; }
    int getDayIndex() const { return _dayIndex; }
    int getTodaySendCount() const { return _todaySendCount; }

    // The unsent prop and purchase records, as stored.
    std::vector<json11::Json> _getUnsendProps() const;
    std::vector<json11::Json> _getUnsendPurchases() const;

private:
    friend class ::KorvathRelaunch;
    GTUser();
    // No instance, as in a new process (tests); replies still on their way find none.
    static void forget();

    bool _loadCurrentDayIndex();
    void _addGameCount();
    void _checkOnResumeTimeCount();
    void _checkUserTimeAndCount();
    void _addGameTime(int seconds);
    int _getLevelSeconds();
    void _levelResult(int level, int state, int value, const char* logText);
    void _saveToFile();
    void _saveLastLevelInfo();
    // Runs the change on a valid day with today's login mark, then uploads; false when silent.
    bool _onToday(const std::function<void(GTDataUser&, GTDataDay&)>& change, bool saveFirst);

    bool _isGTStatisticsUser() const;
    void _sendDataToServer();
    std::vector<int> _takeSendDayIndex() const;
    json11::Json::object _makeSendDaysData(const std::vector<int>& days) const;
    void _onUserDataReply(int dayIndex, const std::vector<int>& days, const std::string& reply);
    void _addSubmitCount(int day, const std::vector<int>& days);
    void _initTodaySendCount();
    void _saveTodaySendCount();
    void _checkIsUpdatedOldUserSubmitCount();
    void _sendProps(const std::vector<json11::Json>& list);
    void _sendPurchases(const std::vector<json11::Json>& list);
    void _updateUnsendProps(const std::vector<json11::Json>& list);
    void _updateUnsendPurchases(const std::vector<json11::Json>& list);
    void _clearUnsendProps();
    void _clearUnsendPurchase();

    static int64_t nowMillis();
    static GTUser* _instance;
    static int _generation;

    GTDataUser* _user = nullptr;
    GTDataDay::LevelInfo _lastStartLevel;
    std::string _pendingPayload;
    std::string _lastUploadedPayload;
    int _lastSuccessTime = 0;
    int _todaySendCount = 0;
    std::vector<std::string> _blacklist;
    bool _blacklisted = false;
    int _pauseTime = 0;
    int _lastTimeCheck = 0;
    int64_t _levelStartMs = -1;
    int64_t _pauseStartMs = -1;
    int64_t _pausedMs = 0;
    GTDataDay* _today = nullptr;
    int _dayIndex = 0;
    int _group = 0;
};

} // namespace gtuser2
