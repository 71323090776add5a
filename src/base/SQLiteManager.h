#pragma once
// The connection to the statistics database "database.db" (table "level_action").

#include "base/SQLiteConnection.h"

class SQLiteManager : public SQLiteConnection {
public:
    // Created on the first call, never freed.
    static SQLiteManager* getInstance();

private:
    SQLiteManager() = default;
};
