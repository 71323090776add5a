#include "battle/DropManager.h"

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
