#pragma once
// The game database "PlaneDB.db" in the writable directory: opened by the loading screen,
// replaced by the packaged one and given the player's rows back when the installation calls
// for it (after an app update, and for a new player until the first battle has begun).
//
// The replacement never touches the live file until the new one is complete: the packaged
// database is copied to a temporary file next to it, the player tables are written into the
// copy in one transaction, and the copy is renamed over the live file. A process killed at any
// point leaves the old database or the new one, each whole; the next start migrates again.
// When no copy is needed (the packaged path is the live file itself) or none can be made, the
// player tables are rewritten in place, in one transaction.

#include <functional>
#include <string>

// True when the game database must be replaced and migrated on this start.
bool isHandleSql();
// Writes the packaged database to the given path, unless the packaged file is the live
// database itself. True when the copy was written and opens.
bool handleSql(const std::string& livePath, const std::string& copyPath);
// Old equipment ids 1 to 19 moved to the ranges 101..., 201..., 301..., 401..., 501...; any
// other id is kept, so translating twice changes nothing.
int getEquipIDTranslate(int oldId);

class GameDBMigration {
public:
    static constexpr const char* kFileName = "PlaneDB.db";
    // The copy being prepared, next to the live file.
    static constexpr const char* kCopySuffix = ".migrating";
    // A live database that SQLite cannot use (not a database, or failing the quick check) is
    // kept under this name and the start goes on as the database's first one.
    static constexpr const char* kDamagedSuffix = ".damaged";

    // Opens the game database (QXSQLiteManager) at the writable directory plus "PlaneDB.db",
    // finishes an interrupted economy step (EconomyStep::replayJournal), migrates it when
    // isHandleSql() and makes sure the shop's player table exists.
    static void openGameDB();

    // Replaces the database at the path by the packaged one and writes the player's saved
    // rows into it (the game connection is reopened on the result).
    static void migrate(const std::string& path);

    static std::string livePath();

    // Called after every step of a migration with the step's name (tests stop the process
    // there); none by default.
    using StepHook = std::function<void(const std::string& step)>;
    static void setStepHook(StepHook hook);
};
