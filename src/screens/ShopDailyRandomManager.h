#pragma once
// The generator of the shop's six daily offers: the gem offer at position 1, three design
// offers of three different weapon kinds at positions 2, 4 and 5, two equipment offers at
// positions 3 and 6. Every draw is a uniform integer (bounds included) from the engine's shared
// random engine, in a fixed order: the three design kinds, then each design's discount; the two
// equipment ids, then each item's discount and rarity.

#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "screens/Goods.h"

class ShopDailyRandomManager : public engine::Ref {
public:
    static ShopDailyRandomManager* getInstance();

    // Draws a new day's offers and rewrites "UsrDailyGoods" with them (ids 1 to 6 in list
    // order, prices after discount), makes the gem video available again and gives back the
    // free coin pack; one economy step.
    void updateDailyGoods();
    // The offers of the last draw, in list order (gem, designs, equipment), at list prices.
    const engine::Vector<Goods*>& getGoodsList() const { return _goods; }

    // The rules of the draw.
    static int getRandomDiscount(); // 0 to 80 percent
    static int getRandomRarityId(); // 2 (one in five) or 3
    // List price in gems: 250 for 101, 200 for 201 and 301, 150 for 401 and 503, 1000000 for
    // others; three times that above rarity 2.
    static int getEquipPrice(int equipId, int rarity);
    // Designs offered at a position (2, 4 or 5) for the player level.
    static int getDesignNum(int pos, int usrLevel);
    static std::string getDesignTitle(int kind);
    static std::string getEquipTitle(int equipId);
    // What the table stores: the list price as a float, times (100 - discount), over 100,
    // truncated toward zero.
    static int getDiscountedPrice(int listPrice, int discount);

private:
    ShopDailyRandomManager() = default;
    void updateGemGoods();
    void updateDesignGoods();
    void updateEquipGoods();
    bool updateUsrDailyShopTable();

    engine::Vector<Goods*> _goods;
};
