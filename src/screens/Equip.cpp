#include "screens/Equip.h"

Equip* Equip::createWithData(int id, int equipId, int level, int rarity, bool isEquipped) {
    auto* equip = new Equip();
    equip->initWithData(id, equipId, level, rarity, isEquipped);
    equip->autorelease();
    return equip;
}

bool Equip::initWithData(int id_, int equipId_, int level_, int rarity_, bool isEquipped_) {
    id = id_;
    equipId = equipId_;
    level = level_;
    rarity = rarity_;
    isEquipped = isEquipped_;
    return true;
}
