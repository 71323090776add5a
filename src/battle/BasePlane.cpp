#include "battle/BasePlane.h"

#include <algorithm>

#include "engine/Director.h"

namespace {

constexpr float kHpCap = 1000;

} // namespace

BasePlane* BasePlane::createWithData(int planeType, const std::string& sceneName, float hp, float maxHp,
                                     float magnetRadius, int) {
    auto* plane = new (std::nothrow) BasePlane();
    if (plane && plane->init(planeType, sceneName, hp, maxHp, magnetRadius)) {
        plane->autorelease();
        return plane;
    }
    delete plane;
    return nullptr;
}

bool BasePlane::init(int planeType, const std::string& sceneName, float hp, float maxHp, float magnetRadius) {
    if (!QX_Object::init()) return false;
    setObjId(planeType);
    setName(sceneName);
    _hp = std::min(hp, kHpCap);
    _maxHp = std::min(maxHp, kHpCap);
    _magnetRadius = magnetRadius;
    const float scale = engine::Director::getInstance()->getVisibleSize().height / 1280.0f;
    _startPos = engine::Vec2(0, -330) * scale;
    setLogicPos(_startPos);
    return true;
}

void BasePlane::initTouch() {}
void BasePlane::initWeapon() {}
void BasePlane::initSuperWeapon(int) {}
void BasePlane::updateData(float) {}
void BasePlane::updateUI(float) {}

bool BasePlane::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
void BasePlane::onTouchMoved(engine::Touch*, engine::Event*) {}
void BasePlane::onTouchEnded(engine::Touch*, engine::Event*) {}

CommonWeapon* BasePlane::getWeapon(int equipId) {
    for (CommonWeapon* weapon : _weapons)
        if (weapon->getWeaponId() == equipId) return weapon;
    return nullptr;
}

std::vector<int> BasePlane::getWeaponIdList() const {
    std::vector<int> ids;
    for (CommonWeapon* weapon : _weapons)
        ids.push_back(weapon->getWeaponId());
    return ids;
}

bool BasePlane::isHaveWeaponId(const std::vector<int>& ids) const {
    for (CommonWeapon* weapon : _weapons)
        if (std::find(ids.begin(), ids.end(), weapon->getWeaponId()) != ids.end()) return true;
    return false;
}

bool BasePlane::isFullWeaponCapacity(WeaponType type) const {
    switch (type) {
    case WeaponType::MainGun:
        return _mainGunCapacity <= 0;
    case WeaponType::WingGun:
        return _wingGunCapacity <= 0;
    case WeaponType::Missile:
        return _missileCapacity <= 0;
    case WeaponType::Drone:
        return _droneCapacity <= 0;
    case WeaponType::Armour:
        return _armourCapacity <= 0;
    default:
        return false;
    }
}

engine::Vector<CommonWeapon*> BasePlane::getWeaponList(WeaponType) const {
    return {};
}

bool BasePlane::specialMG() {
    return false;
}

int BasePlane::getAtkAddPercent(Equip*) {
    return 0;
}

bool BasePlane::isMissileOrWinGun(int id) {
    return (id >= 201 && id <= 204) || (id >= 301 && id <= 304);
}

void BasePlane::startShot() {}
void BasePlane::stopShot() {}
void BasePlane::doBeforeSelectSkill() {}
void BasePlane::doAfterSelectSkill() {}
void BasePlane::playFireAnimation() {}
void BasePlane::tool_changeCCB(const std::string&) {}
void BasePlane::addWeapon(CommonWeapon*) {}
void BasePlane::addDefaultWeapon(int, float, float) {}
void BasePlane::getSkill_addWeapon(int) {}
void BasePlane::addHp(float, float) {}
void BasePlane::reduceHp(float) {}
void BasePlane::getSkill_hp_add(float) {}
void BasePlane::getSkill_hpMax_add(float) {}
void BasePlane::getSkill_magnet_add(float) {}
void BasePlane::getSkill_Exp_add(float) {}
void BasePlane::getRaritySkill(int) {}
void BasePlane::get3s1Skill(int, int) {}
void BasePlane::getItemSkill(int) {}
void BasePlane::onSkillLevelAdd(int) {}
void BasePlane::getItem(ItemType, int) {}
void BasePlane::addCoin() {}
void BasePlane::addSilver() {}
void BasePlane::addBonusCoin() {}

void BasePlane::destroy() {
    setDestroyed(true);
}

void BasePlane::onRevive() {}
void BasePlane::addReviveShield(float) {}
void BasePlane::removeReviveShield() {}
void BasePlane::activeSuperState() {}
void BasePlane::deActiveSuperState() {}
void BasePlane::playHitAnimation() {}
void BasePlane::drawCollideInfo(engine::DrawNode*) {}
