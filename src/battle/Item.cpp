#include "battle/Item.h"

Item* Item::create() {
    return engine::createWithInit<Item>();
}
