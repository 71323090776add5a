#pragma once
// One weapon of the player's plane: its identity (the weapon table's id, name, kind and shot
// file), its shot control, the drone node of a drone and the skill operations that change it.
//
// Not built yet: the shot file is not read and no volley is fired. Starting and stopping,
// the drone's side, the fire rate, the damage and the bullet size factors are kept.

#include <string>

#include "base/GameDefine.h"
#include "battle/Skill.h"
#include "battle/Weapon.h"
#include "battle/WeaponShotCtrl.h"

class CommonWeapon : public Weapon {
public:
    // A drone (kind 4) loads its scene "miniship_<id>". Autoreleased; null only when there is
    // no memory.
    static CommonWeapon* createWithData(int id, const std::string& name, WeaponType type,
                                        const std::string& fileName);
    bool initWithData(int id, const std::string& name, WeaponType type, const std::string& fileName);

    void startShot();
    void stopShot();
    bool isShooting() const { return _shooting; }
    // The first drone flies on the left.
    void setDrone(bool left);
    bool isDroneLeft() const { return _droneLeft; }
    engine::Node* getDroneNode() const { return _drone; }

    // Volleys come faster by the percentage, never closer than 0.13 s.
    void addFireRate(float percent);
    void getSkillEffect(const SkillEffectInfo& effect);
    void getSkill_fireRate_add(float percent);
    void getSkill_dmg_add(float percent);
    void getSkill_bulletWidth_add(float percent);
    void getSkill_bulletRadius_add(float percent);
    // The main ways at their third level.
    bool isFull() const { return _mainWayLevel == 3; }

    WeaponShotCtrl* getShotCtrl() const { return _shotCtrl; }
    int getId() const { return _weaponId; }
    int getWeaponId() const { return _weaponId; }
    const std::string& getWeaponName() const { return _weaponName; }
    WeaponType getWeaponType() const { return _weaponType; }
    const std::string& getFileName() const { return _fileName; }
    float getInterval() const { return _interval; }

private:
    int _weaponId = 0;
    std::string _weaponName = "Weapon";
    WeaponType _weaponType = WeaponType::MainGun;
    std::string _fileName;
    float _interval = 0.1f;
    WeaponShotCtrl* _shotCtrl = nullptr; // held by the child list
    engine::Node* _drone = nullptr;      // held by the child list
    bool _droneLeft = true;
    bool _shooting = false;
    int _mainWayLevel = 1;
};
