#pragma once
// The shop's six daily offers, kept in the player table "UsrDailyGoods" and held here by
// position (1 to 6), made anew once per local calendar day; and the coin packs of the game
// table "CoinShop".

#include <ctime>
#include <map>

#include "engine/Ref.h"
#include "screens/Goods.h"
#include "screens/ShopDefine.h"

class ShopManager : public engine::Ref {
public:
    // Created on the first call, never freed.
    static ShopManager* getInstance();

    // Loads the day's offers; makes new ones when the table holds none, when its refresh time
    // is not of today's local date, or when a position is missing.
    void init();
    // Makes a new day's offers now (refresh time included; one economy step) and loads them.
    void updateDailyGoods();
    // A new offer read from the row at the position, autoreleased; none when the position
    // holds no row or the table is missing.
    Goods* getUsrDailyGoodsByPosFromDB(int pos);
    // The offer held at the position since the last load; none when there is none.
    Goods* getUsrDailyGoodsByPos(int pos) const;
    // Writes the offer's free, video and paid counters back to its row (the caller changes
    // them in the offer first).
    void onReduceGoodsBuyNum(const Goods* goods);
    // The pack of that id; the built-in small pack (2400 coins for 30 gems) when the table has
    // no such row. Read anew on every call.
    CoinPackInfo getShopCoinGoodsById(int id);
    // Whether the two times fall on one local calendar date.
    static bool isSameLocalDate(time_t a, time_t b);
    // Some held offer can be claimed for free.
    bool isDailyGoodsHasFree() const;
    // The gem offer (position 1) can still be claimed with a video.
    bool isDailyGoodsGemHasAdFree() const;

private:
    ShopManager() = default;
    void clear();
    // Holds the rows of positions 1 to 6; false when one is missing.
    bool load();

    std::map<int, Goods*> _goods; // retained
};
