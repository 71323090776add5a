#pragma once
// The kinds of the shop's daily offers and the currencies they are paid in, with the texts
// under which the player table "UsrDailyGoods" stores them, and the coin pack of the coin shop.

#include <string>

enum class GoodsType : int {
    None = 0,
    Gem = 2,
    Design = 3, // blueprints of one weapon kind
    Equip = 4,  // one equipment item
};

enum class CurrencyType : int {
    None = 0, // a free or video offer
    Coin = 1,
    Gem = 2,
};

// Any other value gives an empty text; any other text gives None.
std::string changeGoodsTypeToString(GoodsType type);
GoodsType changeStringToGoodsType(const std::string& text);
std::string changeCurrencyTypeToString(CurrencyType type);
CurrencyType changeStringToCurrencyType(const std::string& text);

// One coin pack of the game table "CoinShop": coins (num) for gems (price).
struct CoinPackInfo {
    std::string title;
    int num = 0;
    int price = 0;
    std::string icon = "all_0.png"; // sprite-frame name
};
