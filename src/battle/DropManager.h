#pragma once
// What a battle drops and where: coins and silver coins by enemy name, random heals, the
// scripted drops of a level's waves (skill items and super-state pickups for chosen kills), the
// fixed skill drops of the first map level, and which levels award a crate on their first clear.
// The file tables are read once at launch, one table per main gun chosen by the file's name;
// the battle start puts the main gun's tables in force.

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "base/GameDefine.h"
#include "engine/Math.h"

// One drop decision: a skill id (or 0), the pickup kind and whether it comes doubled.
struct ItemInfo {
    int id = 0;
    ItemType type = ItemType::Coin;
    bool isDouble = false;
};

// One scripted drop of a wave: the kill (from 1) that gives it and its text ("super_2",
// "word_<skill id>").
struct enemyDropInfo {
    int enemyId = 0;
    std::string enemyDrop;
};

// A crate a level awards on its first clear. The contents are drawn by the crate screen.
struct LootInfo {
    std::vector<std::pair<int, int>> items; // (equipment id, rarity)
    int lootType = 0;
};

class DropManager {
public:
    // The main guns 101 to 106 each have their tables.
    static constexpr int kFirstMainGun = 101;
    static constexpr int kMainGuns = 6;
    // A drop of type 5 means "the enemy's coins".
    static constexpr int kCoinsDrop = 5;

    // Keyed by enemy name: how far from the enemy its drops land, its coins and its silver coins
    // (worth 5 coins each).
    static const std::map<std::string, int> enemyDropRadius;
    static const std::map<std::string, int> enemyGoldCoinMap;
    static const std::map<std::string, int> enemySilverCoinMap;

    using WaveDrops = std::map<int, std::map<int, std::vector<enemyDropInfo>>>; // stage -> wave -> drops
    using SkillDrops = std::map<int, std::vector<int>>;                         // stage -> skill ids

    // Created on the first call, never freed.
    static DropManager* getInstance();

    // The crate table ("LootGain_v3g2.json").
    void loadLootJson(const std::string& fileName);
    // One fixed-skill drop table ("Level3S1Drop_101_v3g2.json" ...); a file replaces the table of
    // its main gun, as does a wave drop file.
    void loadLevelDropTest(const std::string& fileName);
    // One wave drop table ("LevelDrop101_v3g2.json" ...).
    void loadLevelDrop(const std::string& fileName);
    // The main gun whose table a file of that name fills (106 for any other name).
    static int mainGunOfLevelDropTest(const std::string& fileName);
    static int mainGunOfLevelDrop(const std::string& fileName);

    // A battle starts with the stage level and the equipped main gun; a wave starts.
    void onLevelStart(int stageLevelId, int mainGunId);
    void onWaveStart(int stageLevelId, int wave);
    // The n-th (from 0) fixed skill drop of the stage level in force; -1 (logged) when the list
    // in force has no such entry.
    int get3s1DropId(int n);
    // The drop of a killed enemy: a scripted one, else a random heal or its coins.
    void dropItem(const std::string& enemyName, const engine::Vec2& position);
    void dropCoins(const std::string& enemyName, const engine::Vec2& position);
    void dropCoins(const std::string& enemyName, int count, const engine::Vec2& position);
    void dropBonusCoins(const std::string& enemyName, int count, const engine::Vec2& position);
    // The enemy's coins and silver coins, maybe doubled; nothing for a name missing from either
    // coin table.
    void dropCoinsItem(const std::string& enemyName, const engine::Vec2& position);
    // One pickup sliding from one point to the other (a skill item drops nothing here).
    void dropSingleItem(const ItemInfo& info, const engine::Vec2& from, const engine::Vec2& to);
    // A skill item or three-choice trigger the director drops: always a new pickup.
    void dropItem(const ItemInfo& info, const engine::Vec2& position);
    // A landing offset within d to the side and half the circle's height up or down.
    static engine::Vec2 getRandomPoint(int d);

    // A level with a crate entry not yet cleared (cleared once, for the "after" form); the
    // entry's crate kind (-1 without one). The table is keyed by stage level id.
    bool isLootLevel(int level);
    bool isLootLevelAfter(int level);
    int getLootType(int level);
    static bool isSuperItem(const std::string& text);

    // What the skills add to the drops in this battle (percent; the coin double bonus is
    // compared with a uniform real in [0, 1) as it is).
    float getHpDropAdd() const { return _hpDropAdd; }
    float getHpDoubleAdd() const { return _hpDoubleAdd; }
    float getCoinSpeedAdd() const { return _coinSpeedAdd; }
    float getCoinDoubleAdd() const { return _coinDoubleAdd; }
    void addHpDropAdd(float percent) { _hpDropAdd += percent; }
    void addHpDoubleAdd(float percent) { _hpDoubleAdd += percent; }
    void addCoinSpeedAdd(float percent) { _coinSpeedAdd += percent; }
    void addCoinDoubleAdd(float value) { _coinDoubleAdd += value; }

    int getStageLevelId() const { return _stageLevelId; }
    int getWaveNum() const { return _waveNum; }
    int getKillCount() const { return _killCount; }
    // The main gun whose tables are in force; 0 before the first battle with one.
    int getMainGunInForce() const { return _gunInForce; }
    const WaveDrops& getWaveDrops(int mainGunId) const;
    const SkillDrops& getSkillDrops(int mainGunId) const;
    const std::map<int, LootInfo>& getCrates() const { return _crates; }

    const json11::Json& getLootTable() const { return _loot; }
    // The files asked for, in order.
    const std::vector<std::string>& getLoadedFiles() const { return _loadedFiles; }

private:
    DropManager() = default;
    json11::Json read(const std::string& fileName);
    static int gunIndex(int mainGunId);

    float _hpDropAdd = 0;
    float _hpDoubleAdd = 0;
    float _coinSpeedAdd = 0;
    float _coinDoubleAdd = 0;
    int _gunInForce = 0;
    WaveDrops _waveDrops[kMainGuns];
    int _killCount = 0;
    int _stageLevelId = 0;
    int _waveNum = 1;
    std::map<int, LootInfo> _crates;
    SkillDrops _skillDrops[kMainGuns];
    json11::Json _loot;
    std::vector<std::string> _loadedFiles;
};
