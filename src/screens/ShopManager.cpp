#include "screens/ShopManager.h"

#include <cstdlib>
#include <string>

#include "base/QXSQLiteManager.h"
#include "engine/Log.h"

namespace {

int number(const char* text) {
    return text ? std::atoi(text) : 0;
}

// Builds the first row's offer; later rows are ignored.
int readGoodsRow(void* user, int columnCount, char** values, char** names) {
    auto** out = static_cast<Goods**>(user);
    if (*out) return 0;
    std::map<std::string, const char*> row;
    for (int c = 0; c < columnCount; ++c)
        row[names[c]] = values[c];
    auto integer = [&row](const char* column) { return number(row[column]); };
    auto text = [&row](const char* column) { return std::string(row[column] ? row[column] : ""); };
    *out = Goods::createWithData(
        integer("id"), text("title"), integer("num"), integer("equip_id"), integer("rarity_id"),
        integer("design_id"), changeStringToGoodsType(text("goods_type")),
        changeStringToCurrencyType(text("currency_type")), integer("price"), integer("discount"),
        integer("free_num"), integer("ad_num"), integer("buy_num"), integer("pos"));
    return 0;
}

} // namespace

ShopManager* ShopManager::getInstance() {
    static ShopManager* instance = new ShopManager(); // lives as long as the process
    return instance;
}

Goods* ShopManager::getUsrDailyGoodsByPosFromDB(int pos) {
    Goods* goods = nullptr;
    QXSQLiteManager::getInstance()->getDataInfo("SELECT * FROM UsrDailyGoods WHERE pos == ?", {pos},
                                                readGoodsRow, &goods);
    return goods;
}

Goods* ShopManager::getGoodsByPos(int pos) const {
    auto it = _goods.find(pos);
    return it == _goods.end() ? nullptr : it->second;
}

void ShopManager::clear() {
    for (auto& entry : _goods)
        if (entry.second) entry.second->release();
    _goods.clear();
}

void ShopManager::init() {
    clear();
    if (!getUsrDailyGoodsByPosFromDB(1)) {
        engine::log("qx_刷新: 每日商品表无东西");
        return;
    }
    for (int pos = 1; pos <= 6; ++pos) {
        Goods* goods = getUsrDailyGoodsByPosFromDB(pos);
        if (!goods) continue;
        goods->retain();
        _goods[pos] = goods;
    }
}
