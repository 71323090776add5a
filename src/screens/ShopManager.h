#pragma once
// The shop's six daily offers, kept in the player table "UsrDailyGoods" and held here by
// position. Generating a new day's offers belongs to the shop itself; until it is built, init
// only loads what the table holds.

#include <map>

#include "screens/Goods.h"

class ShopManager {
public:
    // Created on the first call, never freed.
    static ShopManager* getInstance();

    // Loads the offers of positions 1 to 6 from the table.
    void init();
    // A new offer read from the row at the position (1 to 6), autoreleased; none when the
    // position holds no row or the table is missing.
    Goods* getUsrDailyGoodsByPosFromDB(int pos);
    // The offer held at the position since the last init; none when there is none.
    Goods* getGoodsByPos(int pos) const;

private:
    ShopManager() = default;
    void clear();

    std::map<int, Goods*> _goods; // retained
};
