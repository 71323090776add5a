#pragma once
// The connection to the game database "PlaneDB.db" (game tables and the player's own tables).

#include "base/SQLiteConnection.h"

class QXSQLiteManager : public SQLiteConnection {
public:
    // Created on the first call, never freed.
    static QXSQLiteManager* getInstance();

private:
    QXSQLiteManager() = default;
};
