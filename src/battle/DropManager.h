#pragma once
// The battle's drop and loot tables, read once at launch. Until the drops themselves are
// built, each table is kept as its parsed document under its file name; a file that is
// missing or not JSON is logged and kept as null. The battle's drops are not built yet: they
// log what they were asked and drop nothing.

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

class DropManager {
public:
    // Created on the first call, never freed.
    static DropManager* getInstance();

    // The crate table ("LootGain_v3g2.json").
    void loadLootJson(const std::string& fileName);
    // One fixed-skill drop table ("Level3S1Drop_101_v3g2.json" ...).
    void loadLevelDropTest(const std::string& fileName);
    // One level drop table ("LevelDrop101_v3g2.json" ...).
    void loadLevelDrop(const std::string& fileName);

    // A battle starts with the stage level and the equipped main gun; a wave starts.
    void onLevelStart(int stageLevelId, int mainGunId);
    void onWaveStart(int stageLevelId, int wave);
    // The n-th (from 0) fixed skill drop of the stage level in force; 0 when the list in force
    // has no such entry.
    int get3s1DropId(int n);
    // The drop of a killed enemy, its coins and bonus coins.
    void dropItem(const std::string& enemyName, const engine::Vec2& position);
    void dropCoins(const std::string& enemyName, const engine::Vec2& position);
    void dropCoins(const std::string& enemyName, int count, const engine::Vec2& position);
    void dropBonusCoins(const std::string& enemyName, int count, const engine::Vec2& position);
    // A skill item or three-choice trigger the director drops.
    void dropItem(const ItemInfo& info, const engine::Vec2& position);
    // A level with a crate entry not yet cleared; the entry's crate kind (-1 without one). The
    // table is keyed by stage level id.
    bool isLootLevel(int level);
    bool isLootLevelAfter(int level);
    int getLootType(int level);
    static bool isSuperItem(const std::string& text);

    const json11::Json& getLootTable() const { return _loot; }
    // Null when the file was not loaded (or did not read).
    json11::Json getLevelDropTest(const std::string& fileName) const;
    json11::Json getLevelDrop(const std::string& fileName) const;
    // The files asked for, in order.
    const std::vector<std::string>& getLoadedFiles() const { return _loadedFiles; }

private:
    DropManager() = default;
    json11::Json read(const std::string& fileName);

    json11::Json _loot;
    std::map<int, int> _crates; // stage level id -> crate kind ("loot_type")
    std::map<std::string, json11::Json> _levelDropTests;
    std::map<std::string, json11::Json> _levelDrops;
    std::vector<std::string> _loadedFiles;
};
