#pragma once
// Follows whether and how the user comes back, for the retention reports. Here: the settings
// that the game and the Java bridge hand it (user group, level type, spare values) and the send
// day that makes the interval report due; the report itself goes out through sendRequest.

#include <array>

class KorvathRelaunch;

class KorvathRetained {
public:
    // Created on the first call, never freed.
    static KorvathRetained* getInstance();

    // Starts tracking: listens for the Java side's "NetworkOnChange" (the data, a text, read as
    // an integer: 1 sends the report when it is due), "resetSendDay", "handSendRequest" and
    // "resetSendDayAndhandSendRequest". A second call replaces the listeners.
    void init();
    // The app's transitions. Until the reports are built, only logged.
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

    // Send day 0, stored under "ReturnIntervalSendDay2": the report is due.
    void resetSendDay();
    // Sends the report when it is due.
    void handSendRequest();
    // Due while the send day lies before today's UTC day number.
    bool isIntervalSendDayFinished();
    int getSendDay();

    // The interval report. Until its transport exists it only logs and counts.
    void sendRequest(bool withServerDate);
    int getSendRequestCount() const { return _sendRequestCount; }

private:
    friend class KorvathRelaunch;
    KorvathRetained() = default;
    void loadIntSpares();

    int _group = 1;
    int _levelType = -1; // -1: not read yet
    int _sendDay = -1;   // -1: not read yet
    bool _intSparesLoaded = false;
    std::array<int, 5> _intSpares{};
    int _sendRequestCount = 0;
    int _lastNetworkState = -1;
};
