/*
 * Turns JSON tables and enemy deaths into pickups that slide across the battle. The load calls
 * fill one wave table and one skill table per main gun; onLevelStart then picks the gun and the
 * stage level, and onWaveStart restarts the kill count that wave scripts are matched against. A
 * kill reported to dropItem by enemy name becomes a scripted drop, a heal or coins, and
 * dropSingleItem takes the pickup from ItemManager's pool or registers a new one. Tables have to
 * be loaded before the kills, as an empty one scripts nothing.
 */
#include "battle/DropManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/PlaneConfig.h"
#include "battle/Item.h"
#include "battle/ItemManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "numbertext/NumberText.h"

namespace {

// The per-name tables: radius, coins, silver coins ("no silver" for the bosses that give none).
constexpr int kNoSilver = -1;
struct EnemyCoins {
    const char* name;
    int radius;
    int coins;
    int silver;
};
const EnemyCoins kEnemyCoins[] = {
    {"enemy_0", 90, 1, 0},          {"enemy_1", 90, 1, 0},          {"enemy_8", 90, 1, 0},
    {"enemy_12", 90, 1, 0},         {"enemy_13", 90, 1, 0},         {"enemy_14", 90, 1, 0},
    {"enemy_15", 90, 1, 0},         {"enemy_16", 90, 1, 0},         {"enemy_21", 90, 1, 0},
    {"enemy_23", 90, 1, 0},         {"enemy_2", 90, 2, 0},          {"enemy_9", 90, 2, 0},
    {"enemy_17", 90, 2, 0},         {"enemy_18", 90, 2, 0},         {"enemy_19", 90, 2, 0},
    {"enemy_20", 90, 2, 0},         {"enemy_22", 90, 2, 0},         {"enemy_3", 92, 2, 0},
    {"enemy_4", 88, 1, 0},          {"enemy_10", 88, 1, 0},         {"enemy_5", 92, 3, 0},
    {"enemy_6", 90, 3, 0},          {"enemy_7", 92, 1, 0},          {"enemy_11", 94, 1, 0},
    {"stone_1", 64, 1, 0},          {"stone_2", 100, 2, 0},         {"stone_3", 120, 3, 0},
    {"enemy_elite_1", 100, 3, 0},   {"enemy_elite_2", 106, 0, 1},   {"enemy_elite_3", 90, 3, 0},
    {"enemy_elite_6", 90, 3, 0},    {"enemy_elite_5", 144, 0, 2},   {"enemy_elite_7", 90, 0, 2},
    {"enemy_elite_8", 110, 0, 2},   {"enemy_elite_9", 146, 0, 3},   {"enemy_elite_11", 148, 0, 4},
    {"enemy_elite_18", 148, 0, 4},  {"enemy_elite_19", 148, 0, 4},  {"enemy_elite_20", 148, 0, 4},
    {"enemy_elite_12", 148, 0, 2},  {"enemy_elite_13", 148, 0, 2},  {"enemy_elite_14", 148, 0, 3},
    {"enemy_elite_15", 148, 0, 3},  {"enemy_elite_16", 148, 0, 3},  {"enemy_elite_17", 148, 0, 3},
    {"boss_1", 180, 0, 10},         {"boss_11", 170, 0, 10},        {"boss_13", 180, 0, 15},
    {"boss_16", 170, 0, 20},        {"boss_19", 165, 0, 25},        {"boss_22", 180, 0, 30},
    {"boss_23", 165, 0, 35},        {"boss_24", 165, 0, 40},        {"boss_2", 196, 0, kNoSilver},
    {"boss_3", 180, 0, kNoSilver},  {"boss_4", 150, 0, kNoSilver},  {"boss_5", 160, 0, kNoSilver},
    {"boss_6", 160, 0, kNoSilver},  {"boss_7", 220, 0, kNoSilver},  {"boss_8", 140, 0, kNoSilver},
    {"boss_9", 150, 0, kNoSilver},  {"boss_10", 170, 0, kNoSilver}, {"boss_12", 170, 0, kNoSilver},
    {"boss_14", 207, 0, kNoSilver}, {"boss_15", 200, 0, kNoSilver}, {"boss_17", 200, 0, kNoSilver},
    {"boss_18", 130, 0, kNoSilver}, {"boss_20", 190, 0, kNoSilver}, {"boss_21", 170, 0, kNoSilver},
};

// Builds one map from the column that pick returns, leaving out rows where it is kNoSilver. So
// boss_2 has no silver entry and dropCoinsItem, which wants both coin entries, drops nothing for
// it, while enemy_0 with silver 0 stays in all three maps.
template <typename Pick> std::map<std::string, int> table(Pick pick) {
    std::map<std::string, int> result;
    for (const EnemyCoins& row : kEnemyCoins)
        if (pick(row) != kNoSilver) result.emplace(row.name, pick(row));
    return result;
}

int lookup(const std::map<std::string, int>& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
}

// The number after the first "_" of a drop text ("super_3", "skill_12"); false without one.
bool idAfterUnderscore(const std::string& text, int& id) {
    const size_t at = text.find('_');
    if (at == std::string::npos) return false;
    // A number beyond int is no id either.
    return numbertext::leading(std::string_view(text).substr(at + 1), id) == numbertext::Read::ok;
}

// The gun a file name picks: "<prefix>101.json", "<prefix>101_v3g2.json" ... 105, else 106.
int gunOfName(const std::string& fileName, const char* prefix) {
    // Stops at 105, so 106 is never matched by name and is the answer for whatever is left. The
    // result is always a gun from 101 to 106, which is why the loaders index with gunIndex without
    // testing for -1.
    for (int gun = DropManager::kFirstMainGun; gun < DropManager::kFirstMainGun + DropManager::kMainGuns - 1;
         ++gun) {
        const std::string stem = prefix + std::to_string(gun);
        if (fileName == stem + ".json" || fileName == stem + "_v3g2.json") return gun;
    }
    return DropManager::kFirstMainGun + DropManager::kMainGuns - 1;
}

// The values of "Level1", "Level2", ... up to the number of keys; a missing one is logged.
template <typename Each>
void forEachLevel(const json11::Json& document, const std::string& fileName, Each each) {
    // The key count sets the last level asked for, so levels have to run from 1 without gaps or
    // other keys. With Level1, Level2 and Level4 the count is 3: Level3 is logged as missing and
    // Level4 is never reached.
    const size_t count = document.object_items().size();
    for (size_t k = 1; k <= count; ++k) {
        char key[24];
        std::snprintf(key, sizeof key, "Level%zu", k);
        const json11::Json& value = document[key];
        if (!value.is_array()) {
            engine::log("DropManager: %s has no array under %s; skipped", fileName.c_str(), key);
            continue;
        }
        each(static_cast<int>(k), value);
    }
}

const DropManager::WaveDrops kNoWaveDrops;
const DropManager::SkillDrops kNoSkillDrops;

} // namespace

const std::map<std::string, int> DropManager::enemyDropRadius =
    table([](const EnemyCoins& r) { return r.radius; });
const std::map<std::string, int> DropManager::enemyGoldCoinMap =
    table([](const EnemyCoins& r) { return r.coins; });
const std::map<std::string, int> DropManager::enemySilverCoinMap =
    table([](const EnemyCoins& r) { return r.silver; });

DropManager* DropManager::getInstance() {
    static DropManager* instance = new DropManager(); // lives as long as the process
    return instance;
}

// Maps 101..106 to 0..5 and anything else to -1, including the 0 that _gunInForce starts with.
int DropManager::gunIndex(int mainGunId) {
    const int index = mainGunId - kFirstMainGun;
    return index >= 0 && index < kMainGuns ? index : -1;
}

// The name is recorded before the read, so the list also holds files that failed. A failed read
// returns a null document.
json11::Json DropManager::read(const std::string& fileName) {
    _loadedFiles.push_back(fileName);
    json11::Json document = getJsonFileData(fileName);
    if (document.is_null()) engine::log("DropManager: %s is missing or not JSON", fileName.c_str());
    return document;
}

void DropManager::loadLootJson(const std::string& fileName) {
    // Unlike the drop tables, the crate table is replaced even when the file does not read: the
    // loop then finds no entries and no level awards a crate.
    _loot = read(fileName);
    _crates.clear();
    for (const auto& [key, entry] : _loot.object_items()) {
        int level = 0;
        if (numbertext::leading(key, level) != numbertext::Read::ok) {
            engine::log("DropManager: %s: crate key \"%s\" is not a level; skipped", fileName.c_str(),
                        key.c_str());
            continue;
        }
        LootInfo info;
        info.lootType = entry["loot_type"].int_value();
        _crates.emplace(static_cast<int>(level), info); // a level already present keeps its entry
    }
}

int DropManager::mainGunOfLevelDropTest(const std::string& fileName) {
    return gunOfName(fileName, "Level3S1Drop_");
}

int DropManager::mainGunOfLevelDrop(const std::string& fileName) {
    return gunOfName(fileName, "LevelDrop");
}

// Fills the skill lists that get3s1DropId indexes, in file order. An entry without an id is left
// out and those behind it move up: "skill_12", "none", "skill_7" give the list 12, 7, so n = 1
// answers 7.
void DropManager::loadLevelDropTest(const std::string& fileName) {
    const json11::Json document = read(fileName);
    if (document.is_null()) return; // a file that does not read adds nothing
    SkillDrops& drops = _skillDrops[gunIndex(mainGunOfLevelDropTest(fileName))];
    drops.clear();
    forEachLevel(document, fileName, [&](int level, const json11::Json& entries) {
        std::vector<int>& ids = drops[level];
        ids.clear();
        for (const json11::Json& entry : entries.array_items()) {
            int id = 0;
            if (idAfterUnderscore(entry["drop"].string_value(), id))
                ids.push_back(id);
            else
                engine::log("DropManager: %s Level%d: drop \"%s\" names no skill; skipped", fileName.c_str(),
                            level, entry["drop"].string_value().c_str());
        }
    });
}

// Sorts the drops by stage level and then by wave. The old table is cleared only after the
// document has been read, so an unreadable file leaves it as it was.
void DropManager::loadLevelDrop(const std::string& fileName) {
    const json11::Json document = read(fileName);
    if (document.is_null()) return; // a file that does not read adds nothing
    WaveDrops& drops = _waveDrops[gunIndex(mainGunOfLevelDrop(fileName))];
    drops.clear();
    forEachLevel(document, fileName, [&](int level, const json11::Json& waves) {
        std::map<int, std::vector<enemyDropInfo>>& byWave = drops[level];
        for (const json11::Json& wave : waves.array_items()) {
            if (!wave["WaveNum"].is_number() || !wave["enemyDrop"].is_array()) {
                engine::log("DropManager: %s Level%d: a wave without WaveNum or enemyDrop; skipped",
                            fileName.c_str(), level);
                continue;
            }
            std::vector<enemyDropInfo> list;
            // A drop without a numeric enemyid gets 0 and is never given, as dropItem counts the
            // first kill as 1.
            for (const json11::Json& drop : wave["enemyDrop"].array_items())
                list.push_back({drop["enemyid"].int_value(), drop["enemydrop"].string_value()});
            byWave.emplace(wave["WaveNum"].int_value(), std::move(list)); // the first of a wave wins
        }
    });
}

const DropManager::WaveDrops& DropManager::getWaveDrops(int mainGunId) const {
    const int index = gunIndex(mainGunId);
    return index < 0 ? kNoWaveDrops : _waveDrops[index];
}

const DropManager::SkillDrops& DropManager::getSkillDrops(int mainGunId) const {
    const int index = gunIndex(mainGunId);
    return index < 0 ? kNoSkillDrops : _skillDrops[index];
}

// Must run before the battle's skills and kills: it clears the drop bonuses, so those added
// earlier are lost, and sets the stage level both tables are searched by. Wave number and kill
// count are left to onWaveStart.
void DropManager::onLevelStart(int stageLevelId, int mainGunId) {
    engine::log("DropManager::onLevelStart %d %d", stageLevelId, mainGunId);
    _hpDropAdd = _hpDoubleAdd = _coinSpeedAdd = _coinDoubleAdd = 0;
    _stageLevelId = stageLevelId;
    // Another id keeps the tables of the previous battle.
    if (gunIndex(mainGunId) >= 0) _gunInForce = mainGunId;
}

// The stage level argument is ignored; the one from onLevelStart stays in force. Without this call
// the kill count would run on from the last wave and the scripted kills would not match.
void DropManager::onWaveStart(int, int wave) {
    _waveNum = wave;
    _killCount = 0;
}

// A missing stage level, a negative n and an n at or past the end of the list all answer -1, so
// callers have to test for it before using the id.
int DropManager::get3s1DropId(int n) {
    const SkillDrops& drops = getSkillDrops(_gunInForce);
    auto it = drops.find(_stageLevelId);
    if (it == drops.end() || n < 0 || n >= static_cast<int>(it->second.size())) {
        engine::log("DropManager: no fixed skill drop %d for stage level %d (main gun %d)", n, _stageLevelId,
                    _gunInForce);
        return -1;
    }
    return it->second[static_cast<size_t>(n)];
}

// A scripted drop for this kill number replaces both the heal draw and the coins. Otherwise one
// random number is split into small heal, large heal and coins, so a kill that heals gives no
// coins.
void DropManager::dropItem(const std::string& enemyName, const engine::Vec2& position) {
    ++_killCount;
    ItemInfo info;
    int type = 0;
    const WaveDrops& waves = getWaveDrops(_gunInForce);
    auto stage = waves.find(_stageLevelId);
    const enemyDropInfo* scripted = nullptr;
    if (stage != waves.end()) {
        auto wave = stage->second.find(_waveNum);
        if (wave != stage->second.end())
            for (const enemyDropInfo& drop : wave->second)
                if (drop.enemyId == _killCount) {
                    scripted = &drop;
                    break;
                }
    }
    if (scripted) {
        // Only super_1 to super_5 become super pickups. Any other text becomes a skill item, for
        // which dropSingleItem has no kind, so that kill leaves nothing.
        type = static_cast<int>(isSuperItem(scripted->enemyDrop) ? ItemType::Super : ItemType::Skill);
        idAfterUnderscore(scripted->enemyDrop, info.id);
    } else {
        const float r = engine::rand_0_1();
        // A wave the director gave no count counts as one enemy, not as a heal on every kill.
        const int n = ItemManager::getInstance()->getWaveEnemyNum();
        const float enemies = static_cast<float>(n > 0 ? n : 1);
        // Dividing by the wave's enemies spreads the chance over the whole wave. With no bonus and
        // 10 enemies p1 is 3 / 100 / 10 = 0.003; with _hpDoubleAdd at 5, p2 is 0.005. Then r below
        // 0.003 gives the small heal, r from there to below 0.008 the large one, and the rest
        // coins.
        const float p1 = (_hpDropAdd + 3) / 100 / enemies;
        const float p2 = _hpDoubleAdd / 100 / enemies;
        if (r < p1)
            type = static_cast<int>(ItemType::HpSmall);
        else if (r < p1 + p2)
            type = static_cast<int>(ItemType::HpLarge);
        else
            type = kCoinsDrop;
    }
    if (type == kCoinsDrop) {
        dropCoinsItem(enemyName, position);
        return;
    }
    info.type = static_cast<ItemType>(type);
    const float radius = static_cast<float>(lookup(enemyDropRadius, enemyName));
    dropSingleItem(info, position, position + engine::Vec2(0, radius));
}

void DropManager::dropCoins(const std::string& enemyName, const engine::Vec2& position) {
    dropCoinsItem(enemyName, position);
}

// Drops the given number whatever the coin tables say. A name without a radius still drops them,
// all on the enemy's position; a count of 0 or less drops none.
void DropManager::dropCoins(const std::string& enemyName, int count, const engine::Vec2& position) {
    const int radius = lookup(enemyDropRadius, enemyName);
    ItemInfo info;
    info.type = ItemType::Coin;
    for (int i = 0; i < count; ++i)
        dropSingleItem(info, position, position + getRandomPoint(radius));
}

void DropManager::dropBonusCoins(const std::string& enemyName, int count, const engine::Vec2& position) {
    const int radius = lookup(enemyDropRadius, enemyName);
    ItemInfo info;
    info.type = ItemType::BonusCoin;
    for (int i = 0; i < count; ++i)
        dropSingleItem(info, position, position + getRandomPoint(radius));
}

void DropManager::dropCoinsItem(const std::string& enemyName, const engine::Vec2& position) {
    auto gold = enemyGoldCoinMap.find(enemyName);
    auto silver = enemySilverCoinMap.find(enemyName);
    if (gold == enemyGoldCoinMap.end() || silver == enemySilverCoinMap.end()) return;
    const int d = lookup(enemyDropRadius, enemyName);
    int g = gold->second;
    int v = silver->second;
    // One draw doubles gold and silver together. The bonus is a fraction, not a percentage: 0.2
    // doubles about one drop in five, and 1 or more doubles each.
    const bool doubled = engine::rand_0_1() < _coinDoubleAdd;
    if (doubled) {
        g *= 2;
        v *= 2;
    }
    // Reads g and v after the doubling. A lone coin goes straight up by the radius, while with two
    // or more each gets its own random point. So enemy_0 normally drops one coin 90 above itself,
    // but two scattered ones when doubled.
    auto offset = [&] { return g + v == 1 ? engine::Vec2(0, static_cast<float>(d)) : getRandomPoint(d); };
    ItemInfo info;
    info.isDouble = doubled;
    info.type = ItemType::Coin;
    for (int i = 0; i < g; ++i)
        dropSingleItem(info, position, position + offset());
    info.type = ItemType::Silver;
    for (int i = 0; i < v; ++i)
        dropSingleItem(info, position, position + offset());
}

// x is a whole number from -d to d - 1 and y stays within half the circle's height at that x, so
// the points fill a flattened disc. With d = 90, u1 = 0.75, u2 = 0.5 and u3 = 0.3, x is 135 - 90 =
// 45, h is about 77.9 and y is 19.5, turned to -19.5 as u3 is below 0.5.
engine::Vec2 DropManager::getRandomPoint(int d) {
    const float u1 = engine::rand_0_1();
    const float u2 = engine::rand_0_1();
    const float u3 = engine::rand_0_1();
    const float fd = static_cast<float>(d);
    const float x = std::floor(u1 * fd * 2) - fd;
    const float h = std::sqrt(std::max(fd * fd - x * x, 0.0f));
    float y = u2 * h * 0.5f;
    if (u3 < 0.5f) y = -y;
    return engine::Vec2(x, y);
}

void DropManager::dropSingleItem(const ItemInfo& info, const engine::Vec2& from, const engine::Vec2& to) {
    // The bonus is in percent: 20 makes coins 1.2 times as fast. It reaches only kinds with speed
    // 0 below, the gold and silver coins.
    const float coinSpeed = static_cast<float>(PlaneConfig::getCoinSpeed()) * (1 + _coinSpeedAdd / 100);
    struct Kind {
        ItemType type;
        const char* scene;
        int id;
        float speed; // 0: the coin speed
    };
    static const Kind kinds[] = {
        {ItemType::Coin, "inGame_bonus_coin", 1, 0},
        {ItemType::HpSmall, "inGame_bonus_hp", 2, 150},
        {ItemType::HpLarge, "inGame_bonus_hp2", 3, 150},
        {ItemType::Silver, "inGame_bonus_coin2", 1, 0},
        {ItemType::Super, "inGame_bonus_Super", 7, 150},
        {ItemType::BonusCoin, "inGame_bonus_bonuscoin", 9, 300},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (k.type == info.type) kind = &k;
    if (!kind) return; // a scripted skill item drops nothing
    const float speed = kind->speed > 0 ? kind->speed : coinSpeed;
    ItemManager* items = ItemManager::getInstance();
    // The pool is searched by scene name. Only without a match is a pickup made, and it is
    // registered so that ItemManager knows it from then on.
    Item* item = items->getItem(kind->scene);
    if (item) {
        // A reused pickup drops as a new one would: a coin speed bonus won since it was made
        // counts, and a pickup another kind made of this scene becomes this kind.
        item->setType(kind->type);
        item->setObjId(kind->id);
        item->setSpeed(speed);
    } else {
        item = Item::createWithData(kind->id, kind->type, kind->scene, speed);
        if (!item) return;
        items->addItem(item);
    }
    // Before the drop starts, so that its scene shows a doubled drop.
    item->setDouble(info.isDouble);
    item->setInfo(from, to);
}

// Serves drops that do not come from a kill: neither the kill count nor the tables are touched.
// The pool is not asked, but the new pickup is registered like the others before it slides its
// short way.
void DropManager::dropItem(const ItemInfo& info, const engine::Vec2& position) {
    engine::log("DropManager::dropItem %d %d %d at %s %s", info.id, static_cast<int>(info.type),
                info.isDouble ? 1 : 0, numbertext::fixed(position.x, 1).c_str(),
                numbertext::fixed(position.y, 1).c_str());
    const char* scene = info.type == ItemType::Skill        ? "inGame_lv8_ATK"
                        : info.type == ItemType::Trigger3s1 ? "inGame_3s1_gift"
                                                            : nullptr;
    if (!scene) {
        engine::log("DropManager: the director drops only skill items and triggers, not type %d",
                    static_cast<int>(info.type));
        return;
    }
    Item* item = Item::createWithData(info.id, info.type, scene, 300);
    if (!item) return;
    ItemManager::getInstance()->addItem(item);
    item->setDouble(info.isDouble);
    item->setInfo(position, position + engine::Vec2(15, 20));
}

// This form holds until the first clear is counted, isLootLevelAfter once it has been, so the
// caller has to choose by whether the clear is already recorded.
bool DropManager::isLootLevel(int level) {
    return _crates.count(level) && DataManager::getInstance()->getLevelPassNum(level) == 0;
}

bool DropManager::isLootLevelAfter(int level) {
    return _crates.count(level) && DataManager::getInstance()->getLevelPassNum(level) == 1;
}

int DropManager::getLootType(int level) {
    auto it = _crates.find(level);
    return it == _crates.end() ? -1 : it->second.lootType;
}

// Compares whole texts, so "super_6" and "super_12" are no super items and dropItem treats them as
// skill items.
bool DropManager::isSuperItem(const std::string& text) {
    for (int i = 1; i <= 5; ++i)
        if (text == "super_" + std::to_string(i)) return true;
    return false;
}
