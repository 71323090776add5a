#include "screens/EquipManager.h"

#include <cstdlib>

#include "base/QXSQLiteManager.h"

namespace {

int number(const char* text) {
    return text ? std::atoi(text) : 0;
}

// Columns in the order the query names them.
int readEquipRow(void* user, int columnCount, char** values, char**) {
    if (columnCount < 5) return 0;
    auto* list = static_cast<engine::Vector<Equip*>*>(user);
    list->pushBack(Equip::createWithData(number(values[0]), number(values[1]), number(values[2]),
                                         number(values[3]), number(values[4]) != 0));
    return 0;
}

} // namespace

EquipManager* EquipManager::getInstance() {
    static EquipManager* instance = new EquipManager(); // lives as long as the process
    return instance;
}

engine::Vector<Equip*> EquipManager::getUsrEquipListFromDB() {
    engine::Vector<Equip*> list;
    QXSQLiteManager::getInstance()->getDataInfo("SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData",
                                                readEquipRow, &list);
    return list;
}
