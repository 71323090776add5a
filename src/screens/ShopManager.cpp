/*
 * Holds the day's offers in a map by position and keeps it in step with the UsrDailyGoods table.
 * init tests the stored set in three steps, and a failed step makes a new set through
 * ShopDailyRandomManager and loads it. Queries hand their rows to small callbacks that build a
 * Goods or a CoinPackInfo. The lookups and the free checks read the map alone, so init or
 * updateDailyGoods has to run before them. Counters changed in a held offer reach the table only
 * through onReduceGoodsBuyNum.
 */
#include "screens/ShopManager.h"

#include <ctime>
#include <string>
#include <vector>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "base/QXSQLiteManager.h"
#include "base/SQLiteRow.h"
#include "engine/Log.h"
#include "screens/ShopDailyRandomManager.h"

namespace {

constexpr const char* kGoodsByPos = "SELECT * FROM UsrDailyGoods WHERE pos == %d";
constexpr const char* kReduceBuyNum =
    "UPDATE UsrDailyGoods SET free_num = %d,ad_num = %d,buy_num = %d WHERE id = %d";
constexpr const char* kCoinPack = "SELECT * FROM CoinShop WHERE id == %d";
constexpr int kFirstPos = 1;
constexpr int kLastPos = 6;

// Builds the first row's offer; later rows are ignored.
int dbGetUsrDailyGoods(void* user, int columnCount, char** values, char** names) {
    auto** out = static_cast<Goods**>(user);
    if (*out) return 0;
    const SQLiteRow row(columnCount, values, names);
    // Each local starts at a defined value, so no indeterminate number can reach createWithData.
    int id = 0, num = 0, equip_id = 0, rarity_id = 0, design_id = 0, price = 0, discount = 0, free_num = 0,
        ad_num = 0, buy_num = 0, pos = 0;
    std::string title, goods_type, currency_type;
    row.read("id", id);
    row.read("title", title);
    row.read("num", num);
    row.read("equip_id", equip_id);
    row.read("rarity_id", rarity_id);
    row.read("design_id", design_id);
    row.read("goods_type", goods_type);
    row.read("currency_type", currency_type);
    row.read("price", price);
    row.read("discount", discount);
    row.read("free_num", free_num);
    row.read("ad_num", ad_num);
    row.read("buy_num", buy_num);
    row.read("pos", pos);
    *out = Goods::createWithData(
        id, title, num, equip_id, rarity_id, design_id, changeStringToGoodsType(goods_type),
        changeStringToCurrencyType(currency_type), price, discount, free_num, ad_num, buy_num, pos);
    // By SQLite's callback convention zero lets the query go on, while another value would abort
    // it.
    return 0;
}

// Appends one pack per row to the caller's vector, so an empty vector afterwards tells the caller
// that no row matched.
int dbGetShopCoinGoods(void* user, int columnCount, char** values, char** names) {
    auto* packs = static_cast<std::vector<CoinPackInfo>*>(user);
    const SQLiteRow row(columnCount, values, names);
    CoinPackInfo pack;
    row.read("title", pack.title);
    row.read("num", pack.num);
    row.read("price", pack.price);
    row.read("icon", pack.icon);
    packs->push_back(pack);
    return 0;
}

} // namespace

// Compares calendar fields in the device's time zone, not elapsed time: 23:59 and 00:01 two
// minutes later differ, while 00:01 and 23:59 of one day match. Year and month count too, since
// the day number alone would match 5 March with 5 April. A failed conversion counts as a different
// date.
bool ShopManager::isSameLocalDate(time_t a, time_t b) {
    std::tm da{}, db{};
    if (!localtime_r(&a, &da) || !localtime_r(&b, &db)) return false;
    return da.tm_year == db.tm_year && da.tm_mon == db.tm_mon && da.tm_mday == db.tm_mday;
}

ShopManager* ShopManager::getInstance() {
    static ShopManager* instance = new ShopManager(); // lives as long as the process
    return instance;
}

Goods* ShopManager::getUsrDailyGoodsByPosFromDB(int pos) {
    Goods* goods = nullptr;
    QXSQLiteManager::getInstance()->getDataInfo(SQLiteConnection::formatSQL(kGoodsByPos, pos),
                                                dbGetUsrDailyGoods, &goods);
    return goods;
}

// Uses find because operator[] would insert a null entry for an unknown position and could not be
// used in a const method.
Goods* ShopManager::getUsrDailyGoodsByPos(int pos) const {
    auto it = _goods.find(pos);
    return it == _goods.end() ? nullptr : it->second;
}

// Gives back the one reference that load took for each entry. A pointer got earlier from
// getUsrDailyGoodsByPos may be dangling after this unless its user retained it.
void ShopManager::clear() {
    for (auto& entry : _goods)
        if (entry.second) entry.second->release();
    _goods.clear();
}

bool ShopManager::load() {
    clear();
    bool whole = true;
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) {
        Goods* goods = getUsrDailyGoodsByPosFromDB(pos);
        if (!goods) {
            whole = false;
            // A hole does not end the loop: with row 4 missing, positions 1, 2, 3, 5 and 6 are
            // still held and the result is false.
            continue;
        }
        // The offer comes autoreleased from the query, so without this reference the map would
        // soon point to a freed object. clear does the matching release.
        goods->retain();
        _goods[pos] = goods;
    }
    return whole;
}

void ShopManager::init() {
    // Position 1 stands for the whole table here; holes at the later positions are found by load
    // below.
    if (!getUsrDailyGoodsByPosFromDB(kFirstPos)) {
        engine::log("qx_刷新: 每日商品表无东西");
        updateDailyGoods();
        return;
    }
    const time_t refreshed = DataManager::getInstance()->getShopDailyRefreshTime();
    if (!isSameLocalDate(refreshed, GameClock::now())) {
        engine::log("qx_刷新: 日期不一致");
        updateDailyGoods();
        return;
    }
    if (!load()) {
        // The page needs all six; a day with a hole in it is made again.
        engine::log("qx_刷新: 每日商品表缺少商品");
        updateDailyGoods();
    }
}

void ShopManager::updateDailyGoods() {
    {
        // The refresh time and the new rows belong to one step. If the time were saved without the
        // rows, yesterday's offers would pass the date check for the rest of the day. The inner
        // scope ends the step before load reads the table.
        EconomyStep step;
        DataManager::getInstance()->setShopDailyRefreshTime(static_cast<int>(GameClock::now()));
        ShopDailyRandomManager::getInstance()->updateDailyGoods();
        step.commit();
    }
    load();
}

void ShopManager::onReduceGoodsBuyNum(const Goods* goods) {
    if (!goods) return;
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    // The counters are written as absolute values, not as decrements, so repeating the call with
    // the same offer changes nothing more.
    const std::string sql =
        SQLiteConnection::formatSQL(kReduceBuyNum, goods->free_num, goods->ad_num, goods->buy_num, goods->id);
    if (db->updateData(sql) != 0)
        engine::log("qx_商店 sql失败 [%d] %s: %s", db->getErrorCode(), sql.c_str(),
                    db->getErrorMsg().c_str());
}

CoinPackInfo ShopManager::getShopCoinGoodsById(int id) {
    std::vector<CoinPackInfo> packs;
    QXSQLiteManager::getInstance()->getDataInfo(SQLiteConnection::formatSQL(kCoinPack, id),
                                                dbGetShopCoinGoods, &packs);
    if (!packs.empty()) return packs.front();
    CoinPackInfo builtIn;
    builtIn.title = "SMALL COIN BUNDLE";
    builtIn.num = 2400;
    builtIn.price = 30;
    builtIn.icon = "shop_CoinPack_1.png";
    return builtIn;
}

bool ShopManager::isDailyGoodsHasFree() const {
    for (const auto& entry : _goods)
        if (entry.second && entry.second->free_num != 0) return true;
    return false;
}

// Also false when no offer is held at position 1.
bool ShopManager::isDailyGoodsGemHasAdFree() const {
    const Goods* gem = getUsrDailyGoodsByPos(kFirstPos);
    return gem && gem->ad_num != 0;
}
