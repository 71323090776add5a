#include "battle/DropManager.h"

#include <cstdlib>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "engine/Log.h"

DropManager* DropManager::getInstance() {
    static DropManager* instance = new DropManager(); // lives as long as the process
    return instance;
}

json11::Json DropManager::read(const std::string& fileName) {
    _loadedFiles.push_back(fileName);
    json11::Json document = getJsonFileData(fileName);
    if (document.is_null()) engine::log("DropManager: %s is missing or not JSON", fileName.c_str());
    return document;
}

void DropManager::loadLootJson(const std::string& fileName) {
    _loot = read(fileName);
    _crates.clear();
    for (const auto& [key, entry] : _loot.object_items()) {
        char* end = nullptr;
        const long level = std::strtol(key.c_str(), &end, 10);
        if (end == key.c_str()) {
            engine::log("DropManager: %s: crate key \"%s\" is not a level; skipped", fileName.c_str(),
                        key.c_str());
            continue;
        }
        _crates.emplace(static_cast<int>(level), entry["loot_type"].int_value());
    }
}

void DropManager::loadLevelDropTest(const std::string& fileName) {
    _levelDropTests[fileName] = read(fileName);
}

void DropManager::loadLevelDrop(const std::string& fileName) {
    _levelDrops[fileName] = read(fileName);
}

json11::Json DropManager::getLevelDropTest(const std::string& fileName) const {
    auto it = _levelDropTests.find(fileName);
    return it == _levelDropTests.end() ? json11::Json() : it->second;
}

json11::Json DropManager::getLevelDrop(const std::string& fileName) const {
    auto it = _levelDrops.find(fileName);
    return it == _levelDrops.end() ? json11::Json() : it->second;
}

void DropManager::onLevelStart(int stageLevelId, int mainGunId) {
    engine::log("DropManager::onLevelStart %d %d", stageLevelId, mainGunId);
}

void DropManager::onWaveStart(int, int) {}

int DropManager::get3s1DropId(int) {
    return 0;
}

void DropManager::dropItem(const std::string&, const engine::Vec2&) {}
void DropManager::dropCoins(const std::string&, const engine::Vec2&) {}
void DropManager::dropCoins(const std::string&, int, const engine::Vec2&) {}
void DropManager::dropBonusCoins(const std::string&, int, const engine::Vec2&) {}

void DropManager::dropItem(const ItemInfo& info, const engine::Vec2& position) {
    engine::log("DropManager::dropItem %d %d %d at %.1f %.1f", info.id, static_cast<int>(info.type),
                info.isDouble ? 1 : 0, position.x, position.y);
}

bool DropManager::isLootLevel(int level) {
    return _crates.count(level) && DataManager::getInstance()->getLevelPassNum(level) == 0;
}
bool DropManager::isLootLevelAfter(int) {
    return false;
}
int DropManager::getLootType(int level) {
    auto it = _crates.find(level);
    return it == _crates.end() ? -1 : it->second;
}

bool DropManager::isSuperItem(const std::string& text) {
    for (int i = 1; i <= 5; ++i)
        if (text == "super_" + std::to_string(i)) return true;
    return false;
}
