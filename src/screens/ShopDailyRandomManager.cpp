/*
 * Draws the daily offers, keeps them in _goods and writes them to the player's table.
 * updateDailyGoods() drives it all: it clears the list, lets three methods append the gem, design
 * and equipment offers, then stores the rows and resets the daily counters within one economy
 * step. The chances, amounts, titles and prices come from the constant tables at the top, which
 * the static rule methods search from the first row down. _goods keeps list prices, while the
 * table receives discounted ones.
 */
#include "screens/ShopDailyRandomManager.h"

#include <vector>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/QXSQLiteManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Texts are bound values; the statement text itself is the one logged.
constexpr const char* kDeleteDailyGoods = "DELETE FROM UsrDailyGoods";
constexpr const char* kInsertDailyGoods =
    "INSERT INTO UsrDailyGoods "
    "(id,title,num,equip_id,rarity_id,design_id,goods_type,currency_type,price,discount,"
    "free_num,ad_num,buy_num,pos) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

constexpr int kDesignPositions[] = {2, 4, 5};
constexpr int kEquipPositions[] = {3, 6};
constexpr int kOfferedEquipIds[] = {101, 201, 301, 401, 503};
constexpr int kDesignUnitPrice = 600;

struct DiscountRow {
    int lastDraw; // draws up to this one, from the row above, give the discount
    int discount;
};
// Upper bounds of a draw from 1 to 100, so the gap to the row above is the chance in percent: 1
// for no discount, then 30, 25, 20, 8, 7, 5, 3 and 1 for 80 off. Rows must rise, and the last must
// stay at 100 so that every draw finds one.
constexpr DiscountRow kDiscounts[] = {{1, 0},   {31, 10}, {56, 20}, {76, 30}, {84, 40},
                                      {91, 50}, {96, 60}, {99, 70}, {100, 80}};

struct DesignNumRow {
    int maxLevel; // player levels up to this one, from the row above
    int early;    // positions 2 and 4
    int last;     // position 5
};
// Rows must rise by level, because the first match wins: level 5 takes the first row, level 6 the
// second, and level 81 falls through to kDesignNumsAbove, whose maxLevel is never read.
constexpr DesignNumRow kDesignNums[] = {{5, 3, 5}, {30, 5, 10}, {80, 10, 20}};
constexpr DesignNumRow kDesignNumsAbove = {0, 3, 3};

struct TitleRow {
    int key;
    const char* title;
};
constexpr TitleRow kDesignTitles[] = {{1, "Main Gun Design"},
                                      {2, "Wing-gun Design"},
                                      {3, "Missile Design"},
                                      {4, "Drone Design"},
                                      {5, "Armor Design"}};
constexpr TitleRow kEquipTitles[] = {{101, "Rapid Fire"},
                                     {201, "Cannon Wing-gun"},
                                     {301, "Guided Missile"},
                                     {401, "Hard Armor"},
                                     {503, "Rapid Drone"}};

struct PriceRow {
    int equipId;
    int base;
};
constexpr PriceRow kEquipBasePrices[] = {{101, 250}, {201, 200}, {301, 200}, {401, 150}, {503, 150}};
constexpr int kUnknownEquipBasePrice = 1000000;

template <size_t N> std::string titleOf(const TitleRow (&table)[N], int key) {
    for (const TitleRow& row : table)
        if (row.key == key) return row.title;
    return "";
}

int draw(int min, int max) {
    return engine::random(min, max);
}

} // namespace

ShopDailyRandomManager* ShopDailyRandomManager::getInstance() {
    static ShopDailyRandomManager* instance = new ShopDailyRandomManager(); // lives as long as the process
    return instance;
}

int ShopDailyRandomManager::getRandomDiscount() {
    const int n = draw(1, 100);
    // A draw of 31 still gives 10 percent; 32 passes that row and gives 20.
    for (const DiscountRow& row : kDiscounts)
        if (n <= row.lastDraw) return row.discount;
    return 0;
}

int ShopDailyRandomManager::getRandomRarityId() {
    return draw(1, 100) <= 20 ? 2 : 3;
}

int ShopDailyRandomManager::getEquipPrice(int equipId, int rarity) {
    int base = kUnknownEquipBasePrice;
    for (const PriceRow& row : kEquipBasePrices)
        if (row.equipId == equipId) base = row.base;
    // Any rarity other than 2 costs triple: item 101 is 250 gems at rarity 2 and 750 at rarity 3.
    return rarity == 2 ? base : base * 3;
}

int ShopDailyRandomManager::getDesignNum(int pos, int usrLevel) {
    DesignNumRow nums = kDesignNumsAbove;
    for (const DesignNumRow& row : kDesignNums)
        if (usrLevel <= row.maxLevel) {
            nums = row;
            break;
        }
    return pos == 5 ? nums.last : nums.early;
}

std::string ShopDailyRandomManager::getDesignTitle(int kind) {
    return titleOf(kDesignTitles, kind);
}

std::string ShopDailyRandomManager::getEquipTitle(int equipId) {
    return titleOf(kEquipTitles, equipId);
}

int ShopDailyRandomManager::getDiscountedPrice(int listPrice, int discount) {
    // Three designs list at 1800 coins; with 10 percent off, 1800 * 90 / 100 stores 1620.
    return static_cast<int>(static_cast<float>(listPrice) * static_cast<float>(100 - discount) / 100);
}

void ShopDailyRandomManager::updateGemGoods() {
    // Thirty gems at no price: one free claim, two by video and none to buy, at position 1.
    _goods.pushBack(
        Goods::createWithData(1, "Gems", 30, 0, 0, 0, GoodsType::Gem, CurrencyType::None, 0, 0, 1, 2, 0, 1));
}

void ShopDailyRandomManager::updateDesignGoods() {
    std::vector<int> kinds = {1, 2, 3, 4, 5};
    std::vector<int> drawn;
    // Each drawn kind is erased, so the three differ. Index 1 of {1, 2, 3, 4, 5} takes kind 2 and
    // leaves {1, 3, 4, 5}, and the next draw runs over the smaller list.
    for (size_t i = 0; i < 3; ++i) {
        const int index = draw(0, static_cast<int>(kinds.size()) - 1);
        drawn.push_back(kinds[static_cast<size_t>(index)]);
        kinds.erase(kinds.begin() + index);
    }
    const int usrLevel = DataManager::getInstance()->getUsrLevel();
    for (size_t i = 0; i < drawn.size(); ++i) {
        const int kind = drawn[i], pos = kDesignPositions[i];
        const std::string title = getDesignTitle(kind);
        const int discount = getRandomDiscount();
        // The amount also sets the price of the whole lot: at level 10, position 2 offers 5
        // designs for 3000 coins and position 5 offers 10 for 6000, before discount.
        const int num = getDesignNum(pos, usrLevel);
        _goods.pushBack(Goods::createWithData(1, title, num, 0, 0, kind, GoodsType::Design,
                                              CurrencyType::Coin, num * kDesignUnitPrice, discount, 0, 0, 1,
                                              pos));
    }
}

void ShopDailyRandomManager::updateEquipGoods() {
    constexpr int offered = static_cast<int>(sizeof kOfferedEquipIds / sizeof kOfferedEquipIds[0]);
    // Unlike the design kinds, the two ids are drawn independently, so both offers can be the same
    // item.
    int ids[2];
    for (int& id : ids)
        id = kOfferedEquipIds[draw(0, offered - 1)];
    for (size_t i = 0; i < 2; ++i) {
        const std::string title = getEquipTitle(ids[i]);
        // Discount and rarity are drawn in separate statements to fix their order; as arguments of
        // one call, C++ would leave it unspecified.
        const int discount = getRandomDiscount();
        const int rarity = getRandomRarityId();
        const int price = getEquipPrice(ids[i], rarity);
        _goods.pushBack(Goods::createWithData(1, title, 1, ids[i], rarity, 0, GoodsType::Equip,
                                              CurrencyType::Gem, price, discount, 0, 0, 1,
                                              kEquipPositions[i]));
    }
}

bool ShopDailyRandomManager::updateUsrDailyShopTable() {
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    // The old rows go first, so the table ends up with the new offers only. Both database calls
    // report success as 0, and the first failure stops the inserts.
    bool ok = db->deleteData(kDeleteDailyGoods) == 0;
    int id = 0;
    for (const Goods* g : _goods) {
        if (!ok) break;
        ++id;
        // The values are bound by place and must follow the column list of kInsertDailyGoods. The
        // id is the running count, because each Goods object was created with id 1.
        const SQLiteConnection::Params values = {id,
                                                 g->title,
                                                 g->num,
                                                 g->equip_id,
                                                 g->rarity_id,
                                                 g->design_id,
                                                 changeGoodsTypeToString(g->goods_type),
                                                 changeCurrencyTypeToString(g->currency_type),
                                                 getDiscountedPrice(g->price, g->discount),
                                                 g->discount,
                                                 g->free_num,
                                                 g->ad_num,
                                                 g->buy_num,
                                                 g->pos};
        ok = db->insertData(kInsertDailyGoods, values) == 0;
    }
    // An id still at 0 means that no insert was tried, so the failed statement logged is the
    // delete.
    if (!ok)
        engine::log("qx_刷新: 每日商品表写入失败 [%d] [%s] %s", db->getErrorCode(), db->getErrorMsg().c_str(),
                    id ? kInsertDailyGoods : kDeleteDailyGoods);
    return ok;
}

void ShopDailyRandomManager::updateDailyGoods() {
    // The six rows and the two resets land together: a day never has half its offers.
    EconomyStep step;
    // The three methods below append, so without this a second refresh would list twelve offers.
    // Their order also sets the row ids: gem 1, designs 2 to 4, equipment 5 and 6, whatever the
    // positions are.
    _goods.clear();
    updateGemGoods();
    updateDesignGoods();
    updateEquipGoods();
    updateUsrDailyShopTable();
    DataManager* data = DataManager::getInstance();
    data->resetGemAdStartTime();
    data->resetShopCoinFreeNum();
    step.commit();
}
