#include "base/QXSQLiteManager.h"

QXSQLiteManager* QXSQLiteManager::getInstance() {
    static QXSQLiteManager* instance = new QXSQLiteManager(); // lives as long as the process
    return instance;
}
