/*
 * Wraps one SQLite handle and runs SQL on it in two ways: exec hands plain text to sqlite3_exec,
 * while execBound prepares a single statement and binds values to its parameters. The public data
 * calls are thin layers over these two, and those that write also pass their result through write,
 * which counts failures. Each run replaces the result code and message of the run before, so they
 * must be read before the next call. initDB has to succeed first; on a closed connection both ways
 * end in failClosed.
 */
#include "base/SQLiteConnection.h"

#include <sqlite3.h>

#include <cstdarg>
#include <cstdio>

#include "engine/Log.h"

namespace {

// Called once per result row; returning 0 tells SQLite to go on. It counts rows and ignores their
// values, so a "select count(*)" query counts as 1.
int countRow(void* user, int, char**, char**) {
    ++*static_cast<int*>(user);
    return 0;
}

// Looks only at the first character, which is enough for a count: it has no leading zeros, so "0"
// gives false and "10" true.
int readCountIsNotZero(void* user, int columnCount, char** values, char**) {
    *static_cast<bool*>(user) = columnCount > 0 && values[0] && values[0][0] != '0';
    return 0;
}

// Carries the wanted name into the row callback and the answer out. The name is not owned and must
// outlive the query.
struct ColumnSearch {
    const std::string* name;
    bool found;
};

int matchColumnName(void* user, int columnCount, char** values, char**) {
    auto* search = static_cast<ColumnSearch*>(user);
    // Column 1 of the table information is the column's name. The comparison is exact, including
    // case.
    if (columnCount > 1 && values[1] && *search->name == values[1]) search->found = true;
    // The search goes on after a match, because a non-zero return would end the query with
    // SQLITE_ABORT and the caller would take that as a failure.
    return 0;
}

// Finalises a prepared statement on every way out.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}
    ~Statement() { sqlite3_finalize(_statement); }
    // A copy would finalise the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

int bind(sqlite3_stmt* statement, int index, const SQLiteParam& param) {
    switch (param.kind()) {
    case SQLiteParam::Kind::NUL:
        return sqlite3_bind_null(statement, index);
    case SQLiteParam::Kind::INTEGER:
        return sqlite3_bind_int64(statement, index, param.integer());
    case SQLiteParam::Kind::REAL:
        return sqlite3_bind_double(statement, index, param.real());
    case SQLiteParam::Kind::TEXT:
        // The byte length is passed, so the text may contain zero characters. SQLITE_TRANSIENT
        // makes SQLite take its own copy, which leaves the statement independent of the
        // parameter's lifetime.
        return sqlite3_bind_text(statement, index, param.text().data(), static_cast<int>(param.text().size()),
                                 SQLITE_TRANSIENT);
    }
    return SQLITE_MISUSE;
}

// Decides whether anything follows the first statement. Semicolons count as blank, so a tail of
// ";\n" passes, while a second statement or an SQL comment does not.
bool onlyBlanks(const char* text) {
    for (; text && *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r' && *text != ';') return false;
    return true;
}

} // namespace

SQLiteConnection::SQLiteConnection() : _db(nullptr), _errMsg(nullptr), _resultCode(SQLITE_OK) {}

SQLiteConnection::~SQLiteConnection() {
    closeDB();
    replaceErrorMsg(nullptr);
}

int SQLiteConnection::initDB(const std::string& path) {
    // A second open must not leak (or keep locked) the file opened before.
    closeDB();
    _resultCode = sqlite3_open(path.c_str(), &_db);
    if (_resultCode != SQLITE_OK) {
        // SQLite hands back a handle even when the open fails; it is only good for the
        // message, so the connection stays closed.
        replaceErrorMsg(sqlite3_mprintf("%s", _db ? sqlite3_errmsg(_db) : sqlite3_errstr(_resultCode)));
        engine::log("SQLite: cannot open %s: %s", path.c_str(), getErrorMsg().c_str());
        // The message was copied above because the text from sqlite3_errmsg belongs to the handle
        // that is closed here.
        closeDB();
    }
    return _resultCode;
}

void SQLiteConnection::closeDB() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

// Takes ownership of the message, which must come from SQLite's allocator (sqlite3_mprintf or
// sqlite3_exec) because it is released with sqlite3_free. Null just clears the old one.
void SQLiteConnection::replaceErrorMsg(char* message) {
    sqlite3_free(_errMsg);
    _errMsg = message;
}

std::string SQLiteConnection::getErrorMsg() const {
    return _errMsg ? _errMsg : "";
}

int SQLiteConnection::failClosed() {
    // SQLite's answer to a statement on no connection, without handing it a null handle.
    replaceErrorMsg(sqlite3_mprintf("%s", sqlite3_errstr(SQLITE_MISUSE)));
    _resultCode = SQLITE_MISUSE;
    return _resultCode;
}

int SQLiteConnection::exec(const std::string& sql, RowCallback callback, void* user) {
    if (!_db) return failClosed();
    char* message = nullptr;
    // Runs all statements in the text in turn and stops at the first failure. On success the
    // message stays null, which clears the previous error below.
    _resultCode = sqlite3_exec(_db, sql.c_str(), callback, user, &message);
    replaceErrorMsg(message);
    return _resultCode;
}

int SQLiteConnection::execBound(const std::string& sql, const Params& params, RowCallback callback,
                                void* user) {
    if (!_db) return failClosed();
    replaceErrorMsg(nullptr);
    auto fail = [this](int code, const char* message) {
        _resultCode = code;
        replaceErrorMsg(sqlite3_mprintf("%s", message));
        return _resultCode;
    };
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
    // Wrapped before the first check, so that each early return below finalises it.
    Statement statement(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(_db));
    // Preparing blank text or a lone SQL comment succeeds but yields no statement.
    if (!statement.get()) return fail(SQLITE_MISUSE, "no statement to bind values to");
    if (!onlyBlanks(tail)) return fail(SQLITE_MISUSE, "values can be bound to one statement only");
    // SQLite treats unbound parameters as NULL, so a missing value would otherwise go unnoticed.
    if (sqlite3_bind_parameter_count(statement.get()) != static_cast<int>(params.size()))
        return fail(SQLITE_RANGE, "the number of values does not match the statement");
    for (size_t i = 0; i < params.size(); ++i) {
        // Parameters are numbered from 1, the vector from 0.
        rc = bind(statement.get(), static_cast<int>(i) + 1, params[i]);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(_db));
    }
    std::vector<char*> values, names;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // Without a callback the rows are dropped, but stepping must go on to the end for the
        // statement to complete.
        if (!callback) continue;
        const int columns = sqlite3_column_count(statement.get());
        values.assign(static_cast<size_t>(columns), nullptr);
        names.assign(static_cast<size_t>(columns), nullptr);
        for (int c = 0; c < columns; ++c) {
            // The pointers belong to SQLite and hold only until the next step, so a callback has
            // to copy what it keeps. An SQL NULL arrives as a null pointer.
            values[static_cast<size_t>(c)] =
                const_cast<char*>(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), c)));
            names[static_cast<size_t>(c)] = const_cast<char*>(sqlite3_column_name(statement.get(), c));
        }
        // A non-zero return stops the query with SQLITE_ABORT, as sqlite3_exec does, so callbacks
        // behave alike on both ways.
        if (callback(user, columns, values.data(), names.data()) != 0)
            return fail(SQLITE_ABORT, sqlite3_errstr(SQLITE_ABORT));
    }
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(_db));
    _resultCode = SQLITE_OK;
    return _resultCode;
}

// Counts a failed write and passes the code through unchanged. Reads do not come through here and
// leave the counter alone.
int SQLiteConnection::write(int resultCode) {
    if (resultCode != SQLITE_OK) ++_failedWrites;
    return resultCode;
}

// The second argument is ignored; the SQL text alone decides which table is made.
int SQLiteConnection::createTable(const std::string& sql, const std::string&) {
    return write(exec(sql, nullptr, nullptr));
}
int SQLiteConnection::deleteTable(const std::string& sql, const std::string&) {
    return write(exec(sql, nullptr, nullptr));
}
int SQLiteConnection::insertData(const std::string& sql) {
    return write(exec(sql, nullptr, nullptr));
}
int SQLiteConnection::updateData(const std::string& sql) {
    return write(exec(sql, nullptr, nullptr));
}
int SQLiteConnection::deleteData(const std::string& sql) {
    return write(exec(sql, nullptr, nullptr));
}

int SQLiteConnection::getDataCount(const std::string& sql) {
    int count = 0;
    // -1 tells a failed query from one that found no rows, which gives 0.
    return exec(sql, countRow, &count) == SQLITE_OK ? count : -1;
}

int SQLiteConnection::getDataInfo(const std::string& sql, RowCallback callback, void* user) {
    return exec(sql, callback, user);
}

int SQLiteConnection::insertData(const std::string& sql, const Params& params) {
    return write(execBound(sql, params, nullptr, nullptr));
}
int SQLiteConnection::updateData(const std::string& sql, const Params& params) {
    return write(execBound(sql, params, nullptr, nullptr));
}
int SQLiteConnection::deleteData(const std::string& sql, const Params& params) {
    return write(execBound(sql, params, nullptr, nullptr));
}

int SQLiteConnection::getDataCount(const std::string& sql, const Params& params) {
    int count = 0;
    return execBound(sql, params, countRow, &count) == SQLITE_OK ? count : -1;
}

int SQLiteConnection::getDataInfo(const std::string& sql, const Params& params, RowCallback callback,
                                  void* user) {
    return execBound(sql, params, callback, user);
}

int SQLiteConnection::alterTableName(const std::string& oldName, const std::string& newName) {
    // Table names cannot be bound as values, so they are quoted into the text.
    return write(exec("ALTER TABLE " + quoteIdentifier(oldName) + " RENAME TO " + quoteIdentifier(newName),
                      nullptr, nullptr));
}

bool SQLiteConnection::isInTransaction() const {
    // Autocommit is off between BEGIN and COMMIT or ROLLBACK. Asking SQLite also covers the errors
    // on which it rolls back by itself.
    return _db && !sqlite3_get_autocommit(_db);
}

long long SQLiteConnection::getTotalChanges() const {
    // The total runs from the opening of the connection, so the rows changed by a piece of work
    // are the difference between two readings.
    return _db ? static_cast<long long>(sqlite3_total_changes64(_db)) : 0;
}

bool SQLiteConnection::tableIsExist(const std::string& tableName) {
    _sql = "select count(type) from sqlite_master where type='table' and name = ?";
    bool found = false;
    execBound(_sql, {tableName}, readCountIsNotZero, &found);
    // A failed query also gives false; the result code tells it from a missing table.
    return _resultCode == SQLITE_OK && found;
}

bool SQLiteConnection::tableColumnIsExist(const std::string& tableName, const std::string& columnName) {
    if (!tableIsExist(tableName)) return false;
    // The table-information pragma as a table, so that the name is a bound value.
    _sql = "select * from pragma_table_info(?)";
    ColumnSearch search{&columnName, false};
    execBound(_sql, {tableName}, matchColumnName, &search);
    return _resultCode == SQLITE_OK && search.found;
}

std::string SQLiteConnection::quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        // A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::string SQLiteConnection::formatSQL(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One extra character makes room for the terminating zero, which is cut off again below:
        // "id=%d" with 42 has length 5, is written into 6 and ends at 5. A length of 0 or an error
        // gives an empty string.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), pattern, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}
