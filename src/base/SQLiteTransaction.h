#pragma once
// One transaction on a connection, rolled back unless committed. Opened inside a transaction
// that is already open, it is a savepoint of that one: its commit keeps its statements for the
// outer transaction to commit, its rollback undoes only them.

#include "base/SQLiteConnection.h"

class SQLiteTransaction {
public:
    explicit SQLiteTransaction(SQLiteConnection& db);
    ~SQLiteTransaction();
    SQLiteTransaction(const SQLiteTransaction&) = delete;
    SQLiteTransaction& operator=(const SQLiteTransaction&) = delete;

    // False when the transaction could not begin (no connection, for instance).
    bool isOpen() const { return _open; }
    bool isNested() const { return _nested; }
    bool commit();
    void rollback();

private:
    SQLiteConnection& _db;
    bool _open = false;
    bool _nested = false;
};
