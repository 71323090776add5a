#pragma once
// The local history of level plays: one row per ended level in table "level_action" of the
// statistics database "database.db" (writable folder), opened for each piece of work and closed
// right after it. A level running when the app goes to the background is kept as a snapshot in
// the settings store, so that a process that ends there still leaves its row at the next start.
// From the rows it answers the average play time of the last levels. Engine thread only.

#include <string>
#include <vector>

#include <json11.hpp>

class KorvathRelaunch;

// One level play; end state -1 none, 1 running, 0 interrupted, 2 to 5 how it ended.
struct LevelAction {
    int level_id = 0;
    int level_type = 0;
    int start_time = 0;
    int end_time = 0;
    int end_state = -1;
    int play_time = 0;
};

// A row of the older table layout, whose level id text is "<level type>_<level id>".
struct LevelActionOld {
    std::string level_id;
    int start_time = 0;
    int end_time = 0;
    int end_state = 0;
    int play_time = 0;
};

class LevelActionStatistics {
public:
    static constexpr const char* kTableName = "level_action";
    static constexpr const char* kDatabaseName = "database.db";
    static constexpr const char* kSnapshotKey = "LevelActionStatistics_Temp_LevelAction_Data";
    static constexpr const char* kTimerKey = "LevelActionAddPlayTimeScheduler";
    static constexpr const char* kInsertErrorEvent = "LevelActionStatistics_database_insert_error";

    // Created on the first call (opening, creating or migrating the table and storing the
    // snapshots left by the last process), never freed.
    static LevelActionStatistics* getInstance();

    // A level event (state 1 start, 2 to 5 an end); levels below 1 are ignored.
    void levelActionHandle(int levelType, int level, int state);
    // The app goes to the background: a running level is kept as a snapshot.
    void onPause();

    // The last n qualifying rows, newest first.
    std::vector<LevelAction> getLastLevelAction(int n);
    // The mean play time of the last n qualifying rows, a missing row counting 50 s.
    float getLastLevelAverageTime(int n);
    // The same for five rows, cached between level ends.
    float getLastFiveLevelAverageTime();

    const LevelAction& getRunningRecord() const { return _record; }

    // The creation statement of the table under a name.
    static std::string createStatement(const std::string& tableName = kTableName);

    // Row readers for the database's row callback (user: a vector of the record type).
    static int queryFunction(void* user, int columnCount, char** values, char** names);
    static int queryFunctionOld(void* user, int columnCount, char** values, char** names);

private:
    friend class ::KorvathRelaunch;
    LevelActionStatistics() = default;
    // No instance, as in a new process (tests).
    static void forget();
    static LevelActionStatistics* _instance;

    void _init();
    void _setScheduler();
    void _levelStartHandle(int levelType, int level);
    void _levelEndHandle(int state);
    static bool _checkIsCanInsert(const LevelAction& record);
    int _insertRecordToDataBase(const LevelAction& record);
    int _insertRecord(const LevelAction& record, const std::string& tableName = kTableName);
    void _saveDataToUserDefault(const LevelAction& record);
    static json11::Json::array _parseDataToUserDefault();
    static void _writeSnapshots(const json11::Json::array& list);
    void _saveLastGameNoSaveData();
    void _changeTableToNewStucture();
    void _recoverInterruptedMigration();
    // Opens "database.db" with synchronous writes; false (logged) when it cannot be opened.
    static bool _openDatabase();
    // Level type and level id from "<type>_<id>"; false when the text has no "_".
    static bool _splitOldLevelId(const std::string& text, int& levelType, int& levelId);

    LevelAction _record;
    int _cachedAverage = -1;
};
