#include "base/SQLiteManager.h"

SQLiteManager* SQLiteManager::getInstance() {
    static SQLiteManager* instance = new SQLiteManager(); // lives as long as the process
    return instance;
}
