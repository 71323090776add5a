/*
 * Pairs one SQLite transaction with one DataManager batch so that both take effect or neither
 * does. The outermost step opens the two and notes the connection's write counters; nested steps
 * only move a shared depth count and can mark the whole change as failed. On commit the
 * transaction goes first, carrying a copy of the batch values in a journal table, and the settings
 * flush follows. replayJournal finishes that second half when it was cut off. The depth, failure
 * flag and hook are globals without locking.
 */
#include "base/EconomyStep.h"

#include <sqlite3.h>

#include <utility>

#include "base/DataManager.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteRow.h"
#include "base/SQLiteTransaction.h"
#include "engine/Log.h"

namespace {

constexpr const char* kCreateJournal =
    "CREATE TABLE IF NOT EXISTS UsrEconomyJournal(key string,isBool integer,value integer)";
constexpr const char* kInsertJournal = "INSERT INTO UsrEconomyJournal(key,isBool,value) VALUES(?,?,?)";
constexpr const char* kReadJournal = "SELECT key,isBool,value FROM UsrEconomyJournal ORDER BY rowid";
constexpr const char* kClearJournal = "DELETE FROM UsrEconomyJournal";

int gDepth = 0;
// An inner step was left without its commit: the whole change fails.
bool gInnerFailed = false;
EconomyStep::StepHook gHook;

void reached(const char* point) {
    if (gHook) gHook(point);
}

int readJournalRow(void* user, int columnCount, char** values, char** names) {
    const SQLiteRow row(columnCount, values, names);
    DataManager::SavedValue value;
    // A row without a key is skipped; returning 0 lets the query go on to the next row.
    if (!row.read("key", value.key)) return 0;
    int isBool = 0;
    row.read("isBool", isBool);
    value.isBool = isBool != 0;
    row.read("value", value.value);
    static_cast<DataManager::SavedValues*>(user)->push_back(std::move(value));
    return 0;
}

} // namespace

EconomyStep::EconomyStep() {
    // The old depth decides: the first step sees 0 and becomes the outermost, a step opened inside
    // it sees 1 and merely joins.
    _outer = gDepth++ == 0;
    if (!_outer) return;
    // Clears what an earlier failed change left behind, which would otherwise fail this one too.
    gInnerFailed = false;
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    _transaction = std::make_unique<SQLiteTransaction>(*db);
    _failedWritesAtStart = db->getFailedWriteCount();
    _changesAtStart = db->getTotalChanges();
    DataManager::getInstance()->beginBatch();
}

EconomyStep::~EconomyStep() {
    // Covers early returns and exceptions between opening and commit.
    if (!_closed) discard();
}

void EconomyStep::close() {
    _closed = true;
    --gDepth;
}

void EconomyStep::discard() {
    if (_closed) return;
    if (!_outer) {
        gInnerFailed = true;
        close();
        return;
    }
    DataManager::getInstance()->discardBatch();
    _transaction.reset(); // rolls back
    _result = false;
    close();
}

bool EconomyStep::commit() {
    if (_closed) return _result;
    // An inner true means only that this part was not dropped; the outermost commit still decides
    // whether anything is saved.
    if (!_outer) {
        close();
        return _result = true;
    }
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    DataManager* data = DataManager::getInstance();
    auto fail = [&](const char* what) {
        engine::log("【Data】economy step dropped: %s [%d] [%s]", what, db->getErrorCode(),
                    db->getErrorMsg().c_str());
        discard();
        return false;
    };
    if (gInnerFailed) return fail("a part of it was dropped");
    if (db->getFailedWriteCount() != _failedWritesAtStart) return fail("a statement failed");

    const DataManager::SavedValues values = data->getBatchValues();
    // Read before the journal rows are inserted, as those are changes too. With 120 changes at the
    // start and 120 now, only settings were touched, and their single flush needs no journal.
    const bool changedDatabase = db->getTotalChanges() != _changesAtStart;
    const bool journaled = changedDatabase && !values.empty() && _transaction->isOpen();
    if (changedDatabase && !_transaction->isOpen())
        engine::log("【Data】economy step without a transaction: its statements are saved one by one");
    if (journaled) {
        if (db->createTable(kCreateJournal, kJournalTable) != SQLITE_OK) return fail("journal table");
        for (const DataManager::SavedValue& v : values)
            if (db->insertData(kInsertJournal, {v.key, v.isBool ? 1 : 0, v.value}) != SQLITE_OK)
                return fail("journal row");
    }
    // Must precede commitBatch: a rollback can still drop the batch here, but not once the values
    // are in the store.
    if (_transaction->isOpen() && !_transaction->commit()) return fail("commit");
    _transaction.reset();
    reached("committed");

    const bool flushed = data->commitBatch();
    if (!flushed)
        engine::log("【Data】economy step: the settings were not flushed; kept for the next launch");
    reached("flushed");
    // Clearing before a successful flush would lose the only durable copy of the values.
    if (journaled && flushed) {
        db->deleteData(kClearJournal);
        reached("cleared");
    }
    close();
    return _result = true;
}

bool EconomyStep::isStepOpen() {
    return gDepth > 0;
}

bool EconomyStep::apply(const std::function<void()>& change) {
    EconomyStep step;
    if (change) change();
    return step.commit();
}

int EconomyStep::replayJournal() {
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    if (!db->tableIsExist(kJournalTable)) return 0;
    DataManager::SavedValues values;
    db->getDataInfo(kReadJournal, readJournalRow, &values);
    if (values.empty()) return 0;
    engine::log("【Data】writing %d saved values of an unfinished change", static_cast<int>(values.size()));
    if (!DataManager::getInstance()->writeValues(values)) {
        engine::log("【Data】the saved values were not flushed; the journal stays");
        return -1;
    }
    db->deleteData(kClearJournal);
    return static_cast<int>(values.size());
}

void EconomyStep::setStepHook(StepHook hook) {
    gHook = std::move(hook);
}
