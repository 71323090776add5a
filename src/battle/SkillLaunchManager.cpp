#include "battle/SkillLaunchManager.h"

#include "battle/BasePlane.h"

SkillLaunchManager* SkillLaunchManager::getInstance() {
    static SkillLaunchManager* instance = new SkillLaunchManager(); // lives as long as the process
    return instance;
}

void SkillLaunchManager::onLevelStart(BasePlane* plane) {
    _launchTime = 0;
    _doubleTime = 0;
    _pool.clear();
    _lastOptions.clear();
    setPlayer(plane);
}

void SkillLaunchManager::setPlayer(BasePlane* plane) {
    if (plane == _player) return;
    if (_player) _player->removeDestroyObserver(this);
    _player = plane;
    if (_player) _player->addDestroyObserver(this);
}

void SkillLaunchManager::onNodeDestroyed(engine::Node* node) {
    if (node == _player) _player = nullptr;
}

void SkillLaunchManager::updateSkillGetTable(int, int) {}
void SkillLaunchManager::updateSkillGetTable(const SkillOption& option) {
    updateSkillGetTable(option.skillId, option.level);
}

void SkillLaunchManager::getSkillPool() {}
void SkillLaunchManager::refreshSkillPool() {}
void SkillLaunchManager::refreshSkillPoolByAd() {}
std::vector<SkillOption> SkillLaunchManager::getRandomOptionList() {
    return {};
}

std::vector<SkillOption> SkillLaunchManager::getRandomSkills() {
    return {};
}

std::vector<SkillOption> SkillLaunchManager::getRandomSkillsRefresh() {
    refreshSkillPoolByAd();
    return {};
}

bool SkillLaunchManager::isDoubleSkill(const SkillOption&) {
    return false;
}

void SkillLaunchManager::printSkillPoolMap() {}

bool isMainWeaponSkill(int skillId) {
    switch (skillId) {
    case 10101:
    case 10201:
    case 10301:
    case 10401:
    case 10501:
    case 10601:
        return true;
    default:
        return false;
    }
}
