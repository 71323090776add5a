#pragma once
// The battle's drop and loot tables, read once at launch. Until the drops themselves are
// built, each table is kept as its parsed document under its file name; a file that is
// missing or not JSON is logged and kept as null.

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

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
    std::map<std::string, json11::Json> _levelDropTests;
    std::map<std::string, json11::Json> _levelDrops;
    std::vector<std::string> _loadedFiles;
};
