#pragma once
// A battle pickup: coins, heals, skills, the super state and the three-choice trigger. Its drop
// slide and flight are not built yet: a new pickup is a plain battle object with its type.

#include "base/GameDefine.h"
#include "battle/QX_Object.h"

class Item : public QX_Object {
public:
    static Item* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }

    ItemType getType() const { return _type; }
    void setType(ItemType type) { _type = type; }

private:
    ItemType _type = ItemType::Coin;
};
