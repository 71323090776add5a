/*
 * Opens a real transaction or a savepoint, chosen once in the constructor and remembered so that
 * the closing statement matches the opening one.
 */
#include "base/SQLiteTransaction.h"

#include <sqlite3.h>

namespace {

// One name serves any depth, because SQLite resolves it to the innermost savepoint so named.
constexpr const char* kSavepoint = "SAVEPOINT merivand_nested";
constexpr const char* kRelease = "RELEASE merivand_nested";
constexpr const char* kRollbackTo = "ROLLBACK TO merivand_nested";

} // namespace

SQLiteTransaction::SQLiteTransaction(SQLiteConnection& db) : _db(db) {
    _nested = db.isInTransaction();
    _open = db.updateData(_nested ? kSavepoint : "BEGIN IMMEDIATE") == SQLITE_OK;
}

SQLiteTransaction::~SQLiteTransaction() {
    rollback();
}

bool SQLiteTransaction::commit() {
    // After a failed commit _open stays set, so the destructor still rolls back.
    if (!_open || _db.updateData(_nested ? kRelease : "COMMIT") != SQLITE_OK) return false;
    _open = false;
    return true;
}

void SQLiteTransaction::rollback() {
    if (!_open) return;
    _open = false;
    if (_nested) {
        // Undoes the savepoint's statements, then takes the savepoint off the stack.
        _db.updateData(kRollbackTo);
        _db.updateData(kRelease);
    } else {
        _db.updateData("ROLLBACK");
    }
}
