/*
 * Converts between enum kinds and their texts or icons by searching small constant tables, and
 * adds a few stateless helpers for counters, talents, JSON files and separated lists. Both
 * directions of a conversion read the same table, so they cannot drift apart. Only the
 * one-argument canUnlockTalent depends on shared state, which it takes from DataManager.
 */
#include "base/GameDefine.h"

#include <cstdint>
#include <cstdio>

#include <engine/engine.h>

#include "base/DataManager.h"
#include "numbertext/NumberText.h"
#include "base/TalentData.h"
#include "base/TextPieces.h"

namespace {

struct WeaponKind {
    WeaponType type;
    const char* text;
    const char* smallIcon;
    const char* bigIcon;
};

// A new WeaponType needs a row here; without one it gets an empty text and small icon and the
// fallback big icon, and its text reads as None.
const WeaponKind kWeaponKinds[] = {
    {WeaponType::MainGun, "主炮", "equip_icon_mini_mg_light.png", "equip_icon_big_maingun.png"},
    {WeaponType::WingGun, "副炮", "equip_icon_mini_wg_light.png", "equip_icon_big_winggun.png"},
    {WeaponType::Missile, "导弹", "equip_icon_mini_rocket_light.png", "equip_icon_big_missile.png"},
    {WeaponType::Drone, "无人机", "equip_icon_mini_drone_light.png", "equip_icon_big_drone.png"},
    {WeaponType::Armour, "装甲", "equip_icon_mini_sheild_light.png", "equip_icon_big_sheild.png"},
};
const char* const kNoWeaponBigIcon = "equip_icon_mini_mg_dark.png";

template <typename Kind> struct KindText {
    Kind type;
    const char* text;
};

const KindText<SkillType> kSkillKinds[] = {
    {SkillType::Weapon, "武器"},
    {SkillType::Skill, "技能"},
};

const KindText<TalentType> kTalentKinds[] = {
    {TalentType::MainGunATK, "MainGunATK"},     {TalentType::WingGunATK, "WingGunATK"},
    {TalentType::MissileATK, "MissileATK"},     {TalentType::DroneATK, "DroneATK"},
    {TalentType::FireRate, "FireRate"},         {TalentType::MaxHP, "MaxHP"},
    {TalentType::DamageReduce, "DamageReduce"}, {TalentType::HealAdd, "HealAdd"},
};

// Returns null for None and for values without a row, so callers must check before using the
// result.
const WeaponKind* findWeaponKind(WeaponType type) {
    for (const auto& kind : kWeaponKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

template <typename Kind, size_t N> std::string textOf(const KindText<Kind> (&table)[N], Kind type) {
    for (const auto& row : table)
        if (row.type == type) return row.text;
    return "";
}

// Works only for enums that have a None member, which stands for an unknown text; ItemType has
// none.
template <typename Kind, size_t N> Kind kindOf(const KindText<Kind> (&table)[N], const std::string& text) {
    for (const auto& row : table)
        if (text == row.text) return row.type;
    return Kind::None;
}

// Thousands with two significant digits while that form stays below three digits; the
// two-digit rounding reaches 100 from 99,500 on, where whole thousands take over.
const int64_t kWholeThousandsFrom = 99500;

// Expects a magnitude of zero or more; changeToK deals with the sign.
std::string kForm(int64_t magnitude) {
    char buffer[32];
    if (magnitude < 1000) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(magnitude));
    } else if (magnitude < kWholeThousandsFrom) {
        int q = static_cast<int>(magnitude / 1000);
        int r = static_cast<int>(magnitude % 1000);
        // For 1500, q is 1 and r is 500, giving 1.5 and the text "1.5k".
        float thousands = static_cast<float>(r) / 1000 + static_cast<float>(q);
        return numbertext::general(static_cast<double>(thousands), 2) + "k";
    } else {
        // Adding 500 rounds to the nearest thousand: 99500 gives "100k", 100499 also "100k", and
        // 100500 "101k".
        std::snprintf(buffer, sizeof buffer, "%lldk", static_cast<long long>((magnitude + 500) / 1000));
    }
    return buffer;
}

} // namespace

std::string weaponTypeToString(WeaponType type) {
    const WeaponKind* kind = findWeaponKind(type);
    // The fallback must be an empty literal, as a std::string cannot be built from a null pointer.
    return kind ? kind->text : "";
}

WeaponType stringToWeaponType(const std::string& text) {
    for (const auto& kind : kWeaponKinds)
        if (text == kind.text) return kind.type;
    return WeaponType::None;
}

std::string skillTypeToString(SkillType type) {
    return textOf(kSkillKinds, type);
}
SkillType stringToSkillType(const std::string& text) {
    return kindOf(kSkillKinds, text);
}
std::string changeTalentTypeToString(TalentType type) {
    return textOf(kTalentKinds, type);
}
TalentType changeStringToTalentType(const std::string& text) {
    return kindOf(kTalentKinds, text);
}

std::string getWeaponTypeResImg(WeaponType type) {
    const WeaponKind* kind = findWeaponKind(type);
    return kind ? kind->smallIcon : "";
}

std::string getWeaponTypeIcon(WeaponType type) {
    const WeaponKind* kind = findWeaponKind(type);
    return kind ? kind->bigIcon : kNoWeaponBigIcon;
}

// In percent, (1 + x/100) squared minus 1: for x = 10 this is 20 + 1 = 21, not 20.
float doublePercent(float x) {
    return 2 * x + x * x / 100;
}

bool isHardLevel(int) {
    return false;
}

bool canUnlockTalent(const TalentData& talent, int usrLevel, int unlockTalentIdx) {
    // Talents open strictly one after another: with unlockTalentIdx at 3 only the talent with idx
    // 4 passes, however high the level is.
    return usrLevel >= talent.unlockLevel && talent.idx == unlockTalentIdx + 1;
}

bool canUnlockTalent(const TalentData& talent) {
    DataManager* data = DataManager::getInstance();
    return canUnlockTalent(talent, data->getUsrLevel(), data->getUnlockTalentIdx());
}

std::string changeToK(int n) {
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits; it
    // comes out as "-2147484k".
    int64_t value = n;
    return value < 0 ? "-" + kForm(-value) : kForm(value);
}

json11::Json getJsonFileData(const std::string& fileName) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A missing file is an expected answer here (optional data), not worth the file layer's line.
    if (!files->isFileExist(fileName)) return json11::Json();
    std::string text = files->getStringFromFile(fileName);
    std::string error;
    // A missing or empty file fails to parse like a broken one: all of them read as null.
    json11::Json document = json11::Json::parse(text, error, json11::JsonParse::STANDARD);
    // json11 reports a failure through this string and throws nothing. The STANDARD mode refuses
    // comments, so a file containing them also reads as null.
    if (!error.empty()) return json11::Json();
    return document;
}

// Only one empty piece is dropped, at the end: "a--b" keeps its empty middle, and "a--" gives "a"
// and one empty piece.
void SplitString(const std::string& s, std::vector<std::string>& v, const std::string& separator) {
    const size_t before = v.size();
    textpieces::cutAt(s, separator, [&v](std::string piece) { v.push_back(std::move(piece)); });
    // The size comparison protects an empty string the caller already had at the end of v when
    // this call added nothing.
    if (v.size() > before && v.back().empty()) v.pop_back(); // no empty last piece
}

// Each piece gives one number, so positions match the text. As "-" is the separator, it never acts
// as a minus sign.
std::vector<int> getWeaponIds(const std::string& text) {
    std::vector<std::string> pieces;
    SplitString(text, pieces, "-");
    std::vector<int> ids;
    ids.reserve(pieces.size());
    for (const auto& piece : pieces)
        ids.push_back(numbertext::leadingInt(piece));
    return ids;
}
