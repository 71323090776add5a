#include "battle/CommonWeapon.h"

#include <algorithm>
#include <new>

#include "ui/WqCoreLayer.h"

namespace {

constexpr float kFireRateFloor = 0.13f;
const engine::Vec2 kDroneLeft(-120, -20);
const engine::Vec2 kDroneRight(120, -20);

float scaled(float value, float percent) {
    return value + value * percent / 100;
}

} // namespace

CommonWeapon* CommonWeapon::createWithData(int id, const std::string& name, WeaponType type,
                                           const std::string& fileName) {
    auto* weapon = new (std::nothrow) CommonWeapon();
    if (!weapon) return nullptr;
    weapon->initWithData(id, name, type, fileName);
    weapon->autorelease();
    return weapon;
}

bool CommonWeapon::initWithData(int id, const std::string& name, WeaponType type,
                                const std::string& fileName) {
    engine::Node::init();
    _weaponId = id;
    _weaponName = name;
    _weaponType = type;
    _shotCtrl = WeaponShotCtrl::create();
    if (_shotCtrl) addChild(_shotCtrl);
    if (type == WeaponType::Drone) {
        _drone = WqCoreLayer::loadCCB("miniship_" + std::to_string(id));
        if (_drone) {
            _drone->setPosition(kDroneLeft);
            addChild(_drone);
        }
        _droneLeft = true;
    }
    _fileName = fileName;
    return true;
}

void CommonWeapon::startShot() {
    if (!_shotCtrl || _shooting) return;
    _shooting = true;
}

void CommonWeapon::stopShot() {
    _shooting = false;
    if (_shotCtrl) _shotCtrl->stopShot();
    if (_drone) _drone->setPosition(0, 0);
}

void CommonWeapon::setDrone(bool left) {
    _droneLeft = left;
    if (_drone) _drone->setPosition(left ? kDroneLeft : kDroneRight);
}

void CommonWeapon::addFireRate(float percent) {
    getSkill_fireRate_add(percent);
}

void CommonWeapon::getSkillEffect(const SkillEffectInfo& effect) {
    getSkill_bulletWidth_add(effect.bulletWidthAdd);
    getSkill_bulletRadius_add(effect.bulletRadiusAdd);
    getSkill_dmg_add(effect.dmgAdd);
    getSkill_fireRate_add(effect.fireRateAdd);
}

void CommonWeapon::getSkill_fireRate_add(float percent) {
    if (percent <= 0) return;
    _interval = std::max(kFireRateFloor, _interval / (1 + percent / 100));
}

void CommonWeapon::getSkill_dmg_add(float percent) {
    if (percent <= 0 || !_shotCtrl) return;
    _shotCtrl->setDmg(scaled(_shotCtrl->getDmg(), percent));
}

void CommonWeapon::getSkill_bulletWidth_add(float percent) {
    if (percent <= 0 || !_shotCtrl) return;
    _shotCtrl->setSizeFactorX(scaled(_shotCtrl->getSizeFactorX(), percent));
}

void CommonWeapon::getSkill_bulletRadius_add(float percent) {
    if (percent <= 0 || !_shotCtrl) return;
    _shotCtrl->setSizeFactorX(scaled(_shotCtrl->getSizeFactorX(), percent));
    _shotCtrl->setSizeFactorY(scaled(_shotCtrl->getSizeFactorY(), percent));
}
