#pragma once
// The player's owned equipment, kept in the player table "UsrEquipData" of the game
// database. Every read builds new items from the rows.

#include "engine/Vector.h"
#include "screens/Equip.h"

class EquipManager {
public:
    // Created on the first call, never freed.
    static EquipManager* getInstance();

    // Every owned item, in the order the table returns its rows; empty when the table is
    // missing or empty.
    engine::Vector<Equip*> getUsrEquipListFromDB();

private:
    EquipManager() = default;
};
