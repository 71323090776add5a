/*
 * Translates goods and currency kinds to their stored texts and back, through one table for each
 * enum that serves both directions. Changing a text here would make rows already stored under the
 * old one read back as None.
 */
#include "screens/ShopDefine.h"

namespace {

template <typename Kind> struct KindText {
    Kind kind;
    const char* text;
};

// None has no row in either table: it is written as an empty text, and an unknown text comes back
// as None.
const KindText<GoodsType> kGoodsTypes[] = {
    {GoodsType::Gem, "宝石"},
    {GoodsType::Design, "卷轴"},
    {GoodsType::Equip, "装备"},
};

const KindText<CurrencyType> kCurrencyTypes[] = {
    {CurrencyType::Coin, "金币"},
    {CurrencyType::Gem, "宝石"},
};

template <typename Kind, size_t N> std::string textOf(const KindText<Kind> (&table)[N], Kind kind) {
    for (const auto& row : table)
        if (row.kind == kind) return row.text;
    return "";
}

template <typename Kind, size_t N> Kind kindOf(const KindText<Kind> (&table)[N], const std::string& text) {
    for (const auto& row : table)
        if (text == row.text) return row.kind;
    return Kind::None;
}

} // namespace

std::string changeGoodsTypeToString(GoodsType type) {
    return textOf(kGoodsTypes, type);
}
GoodsType changeStringToGoodsType(const std::string& text) {
    return kindOf(kGoodsTypes, text);
}
std::string changeCurrencyTypeToString(CurrencyType type) {
    return textOf(kCurrencyTypes, type);
}
CurrencyType changeStringToCurrencyType(const std::string& text) {
    return kindOf(kCurrencyTypes, text);
}
