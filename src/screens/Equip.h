#pragma once
// One owned equipment item, as a row of "UsrEquipData" holds it. A snapshot: changing it
// changes nothing in the database.

#include "engine/Ref.h"

class Equip : public engine::Ref {
public:
    // Autoreleased.
    static Equip* createWithData(int id, int equipId, int level, int rarity, bool isEquipped);
    bool initWithData(int id, int equipId, int level, int rarity, bool isEquipped);

    int id = 0;      // row id
    int equipId = 0; // weapon-table id
    int level = 1;
    int rarity = 1;
    bool isEquipped = false;

private:
    Equip() = default;
};
