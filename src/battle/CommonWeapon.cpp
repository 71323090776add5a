#include "battle/CommonWeapon.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/GameDefine.h"
#include "battle/BasePlane.h"
#include "battle/DropManager.h"
#include "battle/QX_ShotUtils.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kFireRateFloor = 0.13f;
constexpr float kTrailing = 0.15f;
const engine::Vec2 kDroneLeft(-120, -20);
const engine::Vec2 kDroneRight(120, -20);

float scaled(float value, float percent) {
    return value + value * percent / 100;
}

// The main-way layouts of the guns 101 and 102 by level.
struct Layout {
    int weaponId;
    int level;
    std::vector<shotWayInfo> ways; // idx 1, 2, ...
};
const Layout kLayouts[] = {
    {102, 2, {{-11, 100, 0}, {11, 100, 0}}},
    {102, 3, {{-15, 100, 0}, {15, 100, 0}, {0, 100, 0}}},
    {101, 2, {{-15, 60, 0}, {15, 60, 0}}},
    {101, 3, {{-15, 60, 0}, {15, 60, 0}, {0, 100, 0}}},
    {101, 4, {{-15, 100, 0}, {15, 100, 0}, {-30, 60, 0}, {30, 60, 0}}},
};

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
    if (_shotCtrl) {
        _shotCtrl->setWeapon(this);
        addChild(_shotCtrl);
    }
    if (type == WeaponType::Drone) {
        _drone = WqCoreLayer::loadCCB("miniship_" + std::to_string(id));
        if (_drone) {
            _drone->setPosition(kDroneLeft);
            addChild(_drone);
        }
        _droneLeft = true;
    }
    _fileName = fileName;
    loadData(fileName);
    return true;
}

void CommonWeapon::loadData(const std::string& fileName) {
    const json11::Json document = getJsonFileData(fileName);
    if (document.is_object()) readData(document, document["Weapon"]["name"].string_value());
}

void CommonWeapon::tool_loadData(const std::string& fileName, const std::string& name) {
    const json11::Json document = getJsonFileData(fileName);
    if (document.is_object()) readData(document, name);
}

void CommonWeapon::readData(const json11::Json& document, const std::string& name) {
    const json11::Json& weapon = document["Weapon"];
    _weaponName = name;
    _interval = static_cast<float>(weapon["interval"].number_value());
    _upgradeWay = weapon["upgradeWay"].bool_value();
    if (_shotCtrl) _shotCtrl->initWithData(document["ShotCtrl"]);
}

// --- shooting ---------------------------------------------------------------------------------

void CommonWeapon::startShot() {
    if (!_shotCtrl || _shooting) return;
    _gathered = _interval;
    _shooting = true;
}

void CommonWeapon::stopShot() {
    _shooting = false;
    if (_shotCtrl) _shotCtrl->stopShot();
    if (_weaponType == WeaponType::Drone) resetPosDrone();
}

void CommonWeapon::updateData(float dt) {
    updateMove(dt);
    updateShot(dt);
    if (_shotCtrl) _shotCtrl->updateShot(dt);
}

void CommonWeapon::updateUI() {
    setPosition(_trail);
}

void CommonWeapon::updateMove(float) {
    auto* plane = dynamic_cast<BasePlane*>(getAircraft());
    if (_weaponType != WeaponType::Drone || !plane) {
        _trail = engine::Vec2();
        return;
    }
    // The drone lags behind the plane's moves and comes back to it.
    const engine::Vec2 d = plane->getMovePos();
    _trail = QX_ShotUtils::Lerp(_trail - d, d, kTrailing);
}

void CommonWeapon::updateShot(float dt) {
    if (!_shooting) return;
    _gathered += dt;
    if (_gathered < _interval) return;
    _gathered = 0;
    if (_shotCtrl) _shotCtrl->startShot();
}

void CommonWeapon::shot() {
    if (_shotCtrl) _shotCtrl->startShot();
}

void CommonWeapon::playFireAnimation() {
    if (auto* drone = dynamic_cast<WqCoreLayer*>(_drone)) drone->playAnimation("fire");
}

void CommonWeapon::setDrone(bool left) {
    _droneLeft = left;
    if (_drone) _drone->setPosition(left ? kDroneLeft : kDroneRight);
}

void CommonWeapon::resetPosDrone() {
    if (_weaponType != WeaponType::Drone) return;
    if (_drone) _drone->setPosition(0, 0);
    _trail = engine::Vec2();
}

engine::Vec2 CommonWeapon::getPhysicalPos() {
    engine::Node* plane = getAircraft();
    if (_weaponType == WeaponType::Drone) {
        auto* object = dynamic_cast<QX_Object*>(plane);
        const engine::Vec2 base = object ? object->getCollidePos() : engine::Vec2();
        return base + _trail + (_drone ? _drone->getPosition() : engine::Vec2());
    }
    return (plane ? plane->getPosition() : engine::Vec2()) + _trail;
}

// --- skills -----------------------------------------------------------------------------------

void CommonWeapon::addFireRate(float percent) {
    getSkill_fireRate_add(percent);
}

void CommonWeapon::getSkillEffect(const SkillEffectInfo& e) {
    getSkill_shotWayMain_add(e.shotWayMainAdd);
    getSkill_shotWaySide_add(e.shotWaySideAdd);
    getSkill_shotWay_add(e.shotWayAdd);
    getSkill_angleRandomRange_add(e.angleRandomRangeAdd);
    getSkill_bulletNum_add(e.bulletNumAdd);
    getSkill_bulletWidth_add(e.bulletWidthAdd);
    getSkill_bulletRadius_add(e.bulletRadiusAdd);
    getSkill_bulletLife_add(e.bulletLifeAdd);
    getSkill_penetrate_add(e.penetrateAdd);
    getSkill_ejection_add(e.ejectionAdd);
    getSkill_refraction_add(e.refractionAdd);
    if (_shotCtrl && e.dmgDecay > 0) _shotCtrl->settings().dmg_diffCollide = e.dmgDecay;
    getSkill_dmg_add(e.dmgAdd);
    getSkill_fireRate_add(e.fireRateAdd);
    if (_shotCtrl && e.criticalRate > 0) _shotCtrl->settings().criticalRate = e.criticalRate;
    getSkill_criticalDmg_add(e.criticalDmgAdd);
    getSkill_split_add(e.split);
    getSkill_blast_add(e.blast);
    getSkill_bulletSpd_add(e.bulletSpeedAdd);
    getSkill_track_add(e.trackAtkAdd);
    getSkill_penetrate_add(e.penetrateAtkAdd);
    getSkill_ejection_add(e.ejectionAtkAdd);
    getSkill_hpDrop_add(e.hpDropAdd);
    getSKill_hpDouble_add(e.hpDoubleAdd);
    getSkill_coinSpd_add(e.coinSpeedAdd);
    getSkill_coinDouble_add(e.coinDoubleAdd);
    getSkill_coinExp_add(e.coinExpAdd);
}

void CommonWeapon::getSkill_shotWayMain_add(int n) {
    if (n <= 0 || !_shotCtrl || (_weaponId != 101 && _weaponId != 102)) return;
    _mainWayLevel += n;
    for (const Layout& layout : kLayouts) {
        if (layout.weaponId != _weaponId || layout.level != _mainWayLevel) continue;
        ShotSettings& s = _shotCtrl->settings();
        s.way_perInfo.clear();
        s.way_wayNum += n;
        for (size_t i = 0; i < layout.ways.size(); ++i)
            s.way_perInfo[static_cast<int>(i) + 1] = layout.ways[i];
    }
}

void CommonWeapon::getSkill_shotWaySide_add(int n) {
    if (n > 0 && _shotCtrl) _shotCtrl->settings().way_shotSideWay += n;
}

void CommonWeapon::getSkill_shotWay_add(int n) {
    if (n <= 0 || !_shotCtrl) return;
    ShotSettings& s = _shotCtrl->settings();
    if (s.way_wayNum + n <= s.way_maxWayNum) s.way_wayNum += n;
}

void CommonWeapon::getSkill_angleRandomRange_add(int n) {
    if (n > 0 && _shotCtrl) _shotCtrl->settings().random_angleRange += static_cast<float>(n);
}

void CommonWeapon::getSkill_bulletNum_add(int n) {
    if (n > 0 && _shotCtrl) _shotCtrl->settings().way_bulletNum += n;
}

void CommonWeapon::getSkill_bulletWidth_add(float percent) {
    if (percent <= 0 || !_shotCtrl) return;
    ShotSettings& s = _shotCtrl->settings();
    s.sizeFactorX = scaled(s.sizeFactorX, percent);
}

void CommonWeapon::getSkill_bulletRadius_add(float percent) {
    if (percent <= 0 || !_shotCtrl) return;
    ShotSettings& s = _shotCtrl->settings();
    s.sizeFactorX = scaled(s.sizeFactorX, percent);
    s.sizeFactorY = scaled(s.sizeFactorY, percent);
}

void CommonWeapon::getSkill_bulletLife_add(float percent) {
    if (percent > 0 && _shotCtrl)
        _shotCtrl->settings().bullet_life = scaled(_shotCtrl->settings().bullet_life, percent);
}

void CommonWeapon::getSkill_penetrate_add(int n) {
    if (n <= 0 || !_shotCtrl) return;
    _shotCtrl->settings().penetrate = true;
    _shotCtrl->settings().penetrate_num += n;
}

void CommonWeapon::getSkill_ejection_add(int n) {
    if (n <= 0 || !_shotCtrl) return;
    _shotCtrl->settings().ejection = true;
    _shotCtrl->settings().ejection_num += n;
}

void CommonWeapon::getSkill_refraction_add(int n) {
    getSkill_ejection_add(n);
}

void CommonWeapon::getSkill_dmg_add(float percent) {
    if (percent > 0 && _shotCtrl) _shotCtrl->setDmg(scaled(_shotCtrl->getDmg(), percent));
}

void CommonWeapon::getSkill_fireRate_add(float percent) {
    if (percent <= 0) return;
    _interval = std::max(kFireRateFloor, _interval / (1 + percent / 100));
}

void CommonWeapon::getSkill_criticalDmg_add(float percent) {
    if (percent > 0 && _shotCtrl) _shotCtrl->settings().criticalDmgAdd = percent / 100;
}

void CommonWeapon::getSkill_split_add(bool on) {
    if (on && _shotCtrl) _shotCtrl->settings().split = true;
}

void CommonWeapon::getSkill_blast_add(bool on) {
    if (on && _shotCtrl) _shotCtrl->settings().explode = true;
}

void CommonWeapon::getSkill_bulletSpd_add(float percent) {
    if (percent > 0 && _shotCtrl)
        _shotCtrl->settings().bullet_speed = scaled(_shotCtrl->settings().bullet_speed, percent);
}

void CommonWeapon::getSkill_track_add(float percent) {
    if (percent > 0 && _shotCtrl && _shotCtrl->getSettings().track) getSkill_dmg_add(percent);
}

void CommonWeapon::getSkill_penetrate_add(float percent) {
    if (percent > 0 && _shotCtrl && _shotCtrl->getSettings().penetrate) getSkill_dmg_add(percent);
}

void CommonWeapon::getSkill_ejection_add(float percent) {
    if (percent > 0 && _shotCtrl && _shotCtrl->getSettings().ejection) getSkill_dmg_add(percent);
}

void CommonWeapon::getSkill_hpDrop_add(float percent) {
    if (percent > 0) DropManager::getInstance()->addHpDropAdd(percent);
}

void CommonWeapon::getSKill_hpDouble_add(float percent) {
    if (percent > 0) DropManager::getInstance()->addHpDoubleAdd(percent);
}

void CommonWeapon::getSkill_coinSpd_add(float percent) {
    if (percent > 0) DropManager::getInstance()->addCoinSpeedAdd(percent);
}

void CommonWeapon::getSkill_coinDouble_add(float percent) {
    if (percent > 0) DropManager::getInstance()->addCoinDoubleAdd(percent);
}
