/*
 * Records each level play as one row in an SQLite table and answers the mean play time of recent
 * levels. A start event fills the running record. The end event completes it, writes it and
 * refreshes the cached average. The database is opened and closed around each piece of work, so
 * the inner helpers expect it to be open already. Going to the background, a failed open or a
 * failed insert leaves the play as JSON in the settings store, and the next process start turns
 * these snapshots into rows. That start first brings an older table layout up to date, because the
 * insert needs six columns.
 */
#include "sdk/stats/LevelActionStatistics.h"

#include <map>
#include <new>

#include "base/SQLiteManager.h"
#include "base/SQLiteTransaction.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace {

// The table name is formatted in because SQL cannot bind identifiers. The six values must follow
// the column order of createStatement.
const char* const kInsert = "INSERT INTO %s VALUES (?, ?, ?, ?, ?, ?);";
const char* const kCountStart = "SELECT * FROM \"level_action\" WHERE start_time = ?;";
// Leaves out interrupted plays (end state 0), level ids outside 1 to 9999 and plays of 20 seconds
// or less, so none of these shifts the average.
const char* const kLastLevels = "SELECT * FROM \"level_action\" WHERE end_state != 0 AND level_id > 0 AND "
                                "level_id < 10000 AND play_time > 20 ORDER BY start_time DESC LIMIT ?;";
// A migration carries over at most the ten newest rows that were not interrupted; the others go
// with the old table.
const char* const kOldRows =
    "SELECT * FROM \"level_action\" WHERE end_state != 0 ORDER BY start_time DESC LIMIT 10;";
const char* const kNewTableSuffix = "New";
constexpr int kMissingRowSeconds = 50;

// The name a migration builds its table under, "level_actionNew", which a later start looks for as
// well.
std::string newTableName() {
    return std::string(LevelActionStatistics::kTableName) + kNewTableSuffix;
}

SQLiteManager* db() {
    return SQLiteManager::getInstance();
}

json11::Json toJson(const LevelAction& record) {
    return json11::Json::object{{"start_time", record.start_time}, {"end_time", record.end_time},
                                {"level_type", record.level_type}, {"level_id", record.level_id},
                                {"end_state", record.end_state},   {"play_time", record.play_time}};
}

// A missing column or an SQL NULL reads as 0, so string2Int is not handed a null pointer.
int cellInt(char** values, int columnCount, int column) {
    return column < columnCount && values[column] ? string2Int(values[column]) : 0;
}

} // namespace

LevelActionStatistics* LevelActionStatistics::_instance = nullptr;

// The pointer is set before _init runs and stays set when the database cannot be opened. It is
// null only when the allocation fails.
LevelActionStatistics* LevelActionStatistics::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) LevelActionStatistics(); // lives as long as the process
        engine::log("LevelActionStatistics created");
        if (_instance) _instance->_init();
    }
    return _instance;
}

// The timer's callback captures the instance, so it has to be unscheduled before the delete.
void LevelActionStatistics::forget() {
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

// The start time is the key, so one second can hold one row. ON CONFLICT ROLLBACK means that a
// duplicate start time not only fails the insert but also ends a transaction that is open at that
// moment. For another table name, the name inside the text is replaced.
std::string LevelActionStatistics::createStatement(const std::string& tableName) {
    const std::string text =
        "CREATE TABLE level_action (" + std::string(44, ' ') + "start_time INTEGER   PRIMARY KEY" +
        std::string(66, ' ') + "UNIQUE ON CONFLICT ROLLBACK" + std::string(66, ' ') +
        "NOT NULL ON CONFLICT ROLLBACK," + std::string(45, ' ') + "end_time   INTEGER   NOT NULL," +
        std::string(45, ' ') + "level_type INTEGER   NOT NULL," + std::string(45, ' ') +
        "level_id   INTEGER   NOT NULL," + std::string(45, ' ') + "end_state  INTEGER   NOT NULL," +
        std::string(45, ' ') + "play_time  INTEGER   NOT NULL" + std::string(40, ' ') + ");";
    return tableName == kTableName ? text : replaceString(text, kTableName, tableName);
}

// Each caller that gets true has to call closeDB when its work is done; after false there is
// nothing to close.
bool LevelActionStatistics::_openDatabase() {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseName;
    if (db()->initDB(path) != 0) {
        engine::log("LevelActionStatistics: cannot open %s", path.c_str());
        return false;
    }
    // A committed row must survive the process being killed right after.
    db()->updateData("PRAGMA synchronous = FULL;");
    return true;
}

// The order matters. The timer comes first so that it exists even without a database. An
// interrupted migration is finished before the table check, otherwise an empty table would be
// created and the migrated rows would stay under the other name. Snapshots come last because their
// inserts need the current layout.
void LevelActionStatistics::_init() {
    _setScheduler();
    if (!_openDatabase()) return;
    _recoverInterruptedMigration();
    if (db()->tableIsExist(kTableName))
        _changeTableToNewStucture();
    else
        db()->createTable(createStatement(), kTableName);
    _saveLastGameNoSaveData();
    db()->closeDB();
}

void LevelActionStatistics::_setScheduler() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Fires once (repeat 0) while the target runs; what it adds is never stored.
    scheduler->schedule([this](float) { ++_record.play_time; }, this, 1.0f, 0, 0.0f, false, kTimerKey);
    scheduler->pauseTarget(this);
}

// State 1 starts a play and any other state ends the running one. An end uses the type and level
// kept from the start, not the ones passed here. The average is then computed again and cut to
// whole seconds.
void LevelActionStatistics::levelActionHandle(int levelType, int level, int state) {
    if (level < 1) return;
    if (state == 1) {
        _levelStartHandle(levelType, level);
        return;
    }
    _levelEndHandle(state);
    _cachedAverage = static_cast<int>(getLastLevelAverageTime(5));
}

void LevelActionStatistics::_levelStartHandle(int levelType, int level) {
    _record.level_id = level;
    _record.level_type = levelType;
    _record.start_time = KorvathTool::getCurTimeSec();
    _record.end_time = 0;
    _record.end_state = 1;
    _record.play_time = 0;
    // Undoes the pause from _setScheduler or from the last level end.
    engine::Director::getInstance()->getScheduler()->resumeTarget(this);
}

void LevelActionStatistics::_levelEndHandle(int state) {
    engine::Director::getInstance()->getScheduler()->pauseTarget(this);
    _record.end_time = KorvathTool::getCurTimeSec();
    _record.end_state = state;
    // Wall-clock seconds, including time spent in the background: a start at 1000 and an end at
    // 1090 give 90.
    _record.play_time = _record.end_time - _record.start_time;
    // The record is passed by reference, so the insert must come before the fields below are
    // cleared.
    _insertRecordToDataBase(_record);
    // With level id 0 a second end without a new start fails _checkIsCanInsert, so it adds no row.
    // The end state keeps its final value, which makes onPause skip the record.
    _record.level_id = 0;
    _record.start_time = 0;
    _record.level_type = 0;
}

// A play that starts and ends within the same second is refused, as is one whose clock went
// backwards. Refused plays are not kept as snapshots either.
bool LevelActionStatistics::_checkIsCanInsert(const LevelAction& record) {
    return record.start_time < record.end_time && record.play_time >= 1 && record.end_state != -1 &&
           record.level_id > 0;
}

// Opens the database for a single insert. Code that already has it open calls _insertRecord
// directly. Returns 1 when the row is stored, otherwise 0.
int LevelActionStatistics::_insertRecordToDataBase(const LevelAction& record) {
    if (!_checkIsCanInsert(record)) return 0;
    if (!_openDatabase()) {
        // Kept for the next start, as a failed insert is.
        _saveDataToUserDefault(record);
        return 0;
    }
    const int result = _insertRecord(record);
    db()->closeDB();
    return result;
}

// Needs an open database. A failed insert is added to the stored snapshots and reported as an
// analytics event with the error code and message.
int LevelActionStatistics::_insertRecord(const LevelAction& record, const std::string& tableName) {
    const std::string sql = format(kInsert, SQLiteConnection::quoteIdentifier(tableName).c_str());
    const int code = db()->insertData(sql, {record.start_time, record.end_time, record.level_type,
                                            record.level_id, record.end_state, record.play_time});
    if (code == 0) return 1;
    _saveDataToUserDefault(record);
    const std::string message = db()->getErrorMsg();
    engine::log("LevelActionStatistics: insert failed (%d): %s", code, message.c_str());
    qorAnalytics::QorGoogleAnalytics::getInstance()->onQorANACustomEvent(
        kInsertErrorEvent,
        std::map<std::string, std::string>{{"errorCode", int2String(code)}, {"errorMsg", message}});
    return 0;
}

// Works on a copy, so the running record goes on unchanged if the player returns. The snapshot
// counts as interrupted (end state 0) and ends now. If the level later ends normally, its row has
// the same start time and the snapshot is skipped at the next start.
void LevelActionStatistics::onPause() {
    engine::log("LevelActionStatistics::onPause");
    if (_record.end_state != 1) return;
    LevelAction snapshot = _record;
    const int now = KorvathTool::getCurTimeSec();
    snapshot.end_time = now;
    snapshot.end_state = 0;
    snapshot.play_time = now - _record.start_time;
    _saveDataToUserDefault(snapshot);
}

// Text that does not parse, or is no JSON array, gives an empty list; the next write then replaces
// it.
json11::Json::array LevelActionStatistics::_parseDataToUserDefault() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kSnapshotKey, "");
    if (text.empty()) return {};
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty())
        engine::log("LevelActionStatistics: the stored snapshots do not parse: %s", error.c_str());
    return parsed.array_items();
}

// Flushed at once, since the process may end soon after the app has gone to the background.
void LevelActionStatistics::_writeSnapshots(const json11::Json::array& list) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kSnapshotKey, json11::Json(list).dump());
    store->flush();
}

void LevelActionStatistics::_saveDataToUserDefault(const LevelAction& record) {
    json11::Json::array list = _parseDataToUserDefault();
    list.push_back(toJson(record));
    _writeSnapshots(list);
}

// "3_12" gives level type 3 and level id 12; parts after the second are ignored. The outputs are
// untouched on false.
bool LevelActionStatistics::_splitOldLevelId(const std::string& text, int& levelType, int& levelId) {
    const std::vector<std::string> parts = split1(text, "_");
    if (parts.size() < 2) return false;
    levelType = string2Int(parts[0]);
    levelId = string2Int(parts[1]);
    return true;
}

// Turns the snapshots into rows, with the database already open. Each one is looked up by its
// start time: a count of 0 means that the play has no row yet. Two pauses in one level leave two
// snapshots with the same start time; the first becomes the row and the second then counts 1 and
// is skipped.
void LevelActionStatistics::_saveLastGameNoSaveData() {
    const json11::Json::array list = _parseDataToUserDefault();
    json11::Json::array kept;
    for (const json11::Json& element : list) {
        const int count = db()->getDataCount(kCountStart, {element["start_time"].int_value()});
        if (count == 1) continue; // the level ended normally after the snapshot
        if (count != 0) {
            kept.push_back(element); // the query failed: try again at a later start
            continue;
        }
        LevelAction record;
        record.start_time = element["start_time"].int_value();
        record.end_time = element["end_time"].int_value();
        record.end_state = element["end_state"].int_value();
        record.play_time = element["play_time"].int_value();
        // Snapshots without "level_type" hold both numbers in the level id text, as the older
        // table rows do.
        if (!element["level_type"].is_null()) {
            record.level_type = element["level_type"].int_value();
            record.level_id = element["level_id"].int_value();
        } else if (!_splitOldLevelId(element["level_id"].string_value(), record.level_type,
                                     record.level_id)) {
            engine::log("LevelActionStatistics: a snapshot's level id \"%s\" has no level type, dropped",
                        element["level_id"].string_value().c_str());
            continue;
        }
        _insertRecord(record);
    }
    // Replaces whatever a failed insert above appended.
    _writeSnapshots(kept);
}

void LevelActionStatistics::_recoverInterruptedMigration() {
    // A process that ended between the drop and the rename of an earlier migration left only
    // the new table: it holds the migrated rows.
    const std::string pending = newTableName();
    if (db()->tableIsExist(kTableName) || !db()->tableIsExist(pending)) return;
    // A leftover table without the "level_type" column is not in the current layout, so it is not
    // renamed into place.
    if (!db()->tableColumnIsExist(pending, "level_type")) return;
    engine::log("LevelActionStatistics: finishing an interrupted table migration");
    db()->alterTableName(pending, kTableName);
}

// Builds the new table beside the old one, copies the rows, drops the old one and renames the new
// one. The column check makes this a single event: after the rename it returns at once.
void LevelActionStatistics::_changeTableToNewStucture() {
    if (db()->tableColumnIsExist(kTableName, "level_type")) return;
    const std::string newName = newTableName();
    // All or nothing: a process that ends half-way, or a write that fails, leaves the old table.
    SQLiteTransaction transaction(*db());
    if (!transaction.isOpen()) {
        engine::log("LevelActionStatistics: the table migration cannot begin");
        return;
    }
    // The steps below do not look at their own results. A rise of this running count shows that
    // one of them failed, including the drop of a leftover table.
    const long long failedBefore = db()->getFailedWriteCount();
    auto failed = [&] {
        if (db()->getFailedWriteCount() == failedBefore) return false;
        engine::log("LevelActionStatistics: the table migration failed and was undone: %s",
                    db()->getErrorMsg().c_str());
        // A conflict that rolls back may have ended the transaction already, and then there is
        // nothing left to undo.
        if (db()->isInTransaction()) transaction.rollback();
        return true;
    };
    // A table left by an earlier failed try would make the creation fail every time.
    if (db()->tableIsExist(newName))
        db()->deleteTable("DROP TABLE " + SQLiteConnection::quoteIdentifier(newName), newName);
    db()->createTable(createStatement(newName), newName);
    if (failed()) return;
    std::vector<LevelActionOld> oldRows;
    db()->getDataInfo(kOldRows, queryFunctionOld, &oldRows);
    const std::string insert = format(kInsert, SQLiteConnection::quoteIdentifier(newName).c_str());
    for (const LevelActionOld& old : oldRows) {
        LevelAction record;
        if (!_splitOldLevelId(old.level_id, record.level_type, record.level_id)) {
            engine::log("LevelActionStatistics: an old row's level id \"%s\" has no level type, dropped",
                        old.level_id.c_str());
            continue;
        }
        // Inserts directly and not through _insertRecord, which would also leave a snapshot and
        // send an error event for a row that the rollback keeps in the old table.
        db()->insertData(insert, {old.start_time, old.end_time, record.level_type, record.level_id,
                                  old.end_state, old.play_time});
        if (failed()) return;
    }
    // The old table has to go before the rename, because two tables cannot share a name.
    db()->deleteTable("DROP TABLE " + SQLiteConnection::quoteIdentifier(kTableName), kTableName);
    if (failed()) return;
    db()->alterTableName(newName, kTableName);
    if (failed()) return;
    if (!transaction.commit()) engine::log("LevelActionStatistics: the table migration failed to commit");
}

// The user pointer must be a vector of LevelAction. The indices follow the column order of
// createStatement, since the queries select every column. Returning 0 lets the reading go on.
int LevelActionStatistics::queryFunction(void* user, int columnCount, char** values, char**) {
    LevelAction record;
    record.start_time = cellInt(values, columnCount, 0);
    record.end_time = cellInt(values, columnCount, 1);
    record.level_type = cellInt(values, columnCount, 2);
    record.level_id = cellInt(values, columnCount, 3);
    record.end_state = cellInt(values, columnCount, 4);
    record.play_time = cellInt(values, columnCount, 5);
    static_cast<std::vector<LevelAction>*>(user)->push_back(record);
    return 0;
}

// The older layout has five columns, with the level id as text in the third, so end state and play
// time sit one place earlier.
int LevelActionStatistics::queryFunctionOld(void* user, int columnCount, char** values, char**) {
    LevelActionOld record;
    record.start_time = cellInt(values, columnCount, 0);
    record.end_time = cellInt(values, columnCount, 1);
    record.level_id = columnCount > 2 && values[2] ? values[2] : "";
    record.end_state = cellInt(values, columnCount, 3);
    record.play_time = cellInt(values, columnCount, 4);
    static_cast<std::vector<LevelActionOld>*>(user)->push_back(record);
    return 0;
}

// An empty result can also mean that the database could not be opened.
std::vector<LevelAction> LevelActionStatistics::getLastLevelAction(int n) {
    std::vector<LevelAction> rows;
    if (!_openDatabase()) return rows;
    db()->getDataInfo(kLastLevels, {n}, queryFunction, &rows);
    db()->closeDB();
    return rows;
}

// The early return keeps n = 0 out of the division. With n = 5 and rows of 30, 40 and 50 seconds,
// the two missing rows add 100, so the mean is 220 / 5 = 44. Without any row it is 50.
float LevelActionStatistics::getLastLevelAverageTime(int n) {
    if (n <= 0) return static_cast<float>(kMissingRowSeconds);
    const std::vector<LevelAction> rows = getLastLevelAction(n);
    float sum =
        static_cast<float>(kMissingRowSeconds) * static_cast<float>(n - static_cast<int>(rows.size()));
    for (const LevelAction& row : rows)
        sum += static_cast<float>(row.play_time);
    return sum / static_cast<float>(n);
}

// The value -1 means not computed yet, so the database is read here at most once, before the first
// level end. The cache holds whole seconds: 44.8 is returned as 44.
float LevelActionStatistics::getLastFiveLevelAverageTime() {
    if (_cachedAverage == -1) _cachedAverage = static_cast<int>(getLastLevelAverageTime(5));
    return static_cast<float>(_cachedAverage);
}
