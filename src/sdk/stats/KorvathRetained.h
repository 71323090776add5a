#pragma once
// Follows whether and how the user comes back: logins and use seconds per UTC day, a 320-day
// bitmap of the days (from the user's first day) on which the app was opened, a level type and
// spare values the game may set. Reports to the retention gateway: the server date (act 303),
// the daily report of the previous login day (act 305) and the interval report (act 304), which
// goes out at most once per UTC day after a success unless something makes it due again.

#include <array>
#include <map>
#include <string>

#include <json11.hpp>

class KorvathRelaunch;

class KorvathRetained {
public:
    // Created on the first call, never freed.
    static KorvathRetained* getInstance();

    // Starts tracking: the older data migrated, the stored maps, bitmap and spares read, and the
    // Java side's "NetworkOnChange", "resetSendDay", "handSendRequest" and
    // "resetSendDayAndhandSendRequest" listened for. A second call replaces the listeners.
    void init();
    // The app's transitions: the report when it is due, then the login or the use seconds.
    void applicationOnResume();
    void applicationOnPause();
    // The last value "NetworkOnChange" carried (-1 before any).
    int getLastNetworkState() const { return _lastNetworkState; }

    void setGroup1_10(int group) { _group = group; }
    int getGroup1_10() const { return _group; }

    // The stored level type (default 0), cached. A new type is stored under "return_levelType"
    // and makes the report due.
    int getLevelType();
    void setLevelType(int type);

    // Five spare values (index 0 to 4; -1 for another index). A changed value saves all five
    // under "QORIntSpare" and makes the report due; another index is ignored.
    int getIntSpare(int index);
    void setIntSpare(int index, int value);
    // Four spare texts (index 0 to 3), saved as a JSON array under "QORStringSpare".
    std::string getStringSpare(int index) const;
    void setStringSpare(int index, const std::string& text);

    // Send day 0, stored under "ReturnIntervalSendDay2": the report is due.
    void resetSendDay();
    // Sends the report when it is due.
    void handSendRequest();
    // Due while the send day lies before today's UTC day number.
    bool isIntervalSendDayFinished();
    int getSendDay();
    void setSendDay();

    // The interval report (act 304). True from the due-report triggers: it marks today in the
    // bitmap and a success makes it not due before tomorrow; false (the network came back) does
    // neither.
    void sendRequest(bool withServerDate);
    int getSendRequestCount() const { return _sendRequestCount; }

    int getFirstVersionCode() const { return _firstVersionCode; }
    int getClientLoginDay() const { return _clientLoginDay; }
    std::string getRandomUUID() const;
    int getServerLoginDate();
    void putServerLoginDate(int date);
    void setLastLoginDay(int day);
    int getLastLoginDay() const { return _lastLoginDay; }
    bool isSendDeviceInfoFinished();
    void setSendDeviceInfoFinished();
    bool isSendGoogleIdFinished();
    void setSendGoogleIdFinished();
    int getUseSecForDay(int day) const;
    int getLoginNumForDay(int day) const;
    // Today's UTC day number minus the client login day (0 when that is unknown or not positive).
    int getCurIntervalLoginDay() const;
    int getIntervalLoginDayForDay(int day) const { return day - _clientLoginDay; }
    // The bitmap word (0 to 9).
    int getReturnWord(int index) const;
    static int _f2i_1000(float value);

private:
    friend class KorvathRelaunch;
    KorvathRetained();
    void loadIntSpares();
    void initRetainedFromPlatformDataAndroid();
    void loadReturnArray();
    void saveReturnArray();
    void saveIntSpares();
    void enterGame();
    void exitGame();
    void addLoginNumForDay(int day);
    void addUseSecForDay(int day, int seconds);
    void saveTimeForServer();
    void sendEverydayRequest();
    void createReturnArray();
    void freshReturnArray(int offset);
    void onIntervalReply(const std::string& reply, bool withServerDate, bool reportedDeviceId);
    // Replies of an earlier process (tests start new ones in place) are dropped.
    static int& generation();

    int _firstVersionCode = 0;
    int _serverDate = 0;
    int _deviceInfoFlag = -1; // -1: not read yet
    int _clientLoginDay = 0;
    int _retryCount = 3;
    int _enterTime = 0;
    int _exitTime = 0;
    int _lastLoginDay = 0;
    int _lastIntervalDay = 0;
    int _sendDay = -1;   // -1: not read yet
    int _levelType = -1; // -1: not read yet
    std::array<std::string, 4> _stringSpares{};
    std::array<int, 5> _intSpares{};
    std::array<int, 10> _returnArray{};
    json11::Json::object _loginNums;
    json11::Json::object _useSecs;
    int _group = 1;
    int _googleIdFlag = -1; // -1: not read yet
    int _totalMemory = 0;
    bool _busy = false;
    bool _intSparesLoaded = false;
    int _sendRequestCount = 0;
    int _lastNetworkState = -1;
};
