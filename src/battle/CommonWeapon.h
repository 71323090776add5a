#pragma once
// One weapon of the player's plane: its identity (the weapon table's id, name, kind and shot
// file), the volley rhythm, the drone node of a drone trailing the plane, and the skill
// operations that change its shot settings.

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
    // A file that does not read leaves the defaults: no ways, nothing fired.
    void loadData(const std::string& fileName);
    void tool_loadData(const std::string& fileName, const std::string& name);

    // The first volley comes at the next step.
    void startShot();
    void stopShot();
    bool isShooting() const { return _shooting; }
    void updateData(float dt);
    void updateUI();
    void updateMove(float dt);
    void updateShot(float dt);
    void shot();
    void playFireAnimation();
    // The first drone flies on the left.
    void setDrone(bool left);
    bool isDroneLeft() const { return _droneLeft; }
    void resetPosDrone();
    engine::Node* getDroneNode() const { return _drone; }
    // The world point the ways are measured from.
    engine::Vec2 getPhysicalPos();
    const engine::Vec2& getTrailOffset() const { return _trail; }

    // Volleys come faster by the percentage, never closer than 0.13 s.
    void addFireRate(float percent);
    // Applies every value above 0 (a flag when set) in the table's order.
    void getSkillEffect(const SkillEffectInfo& effect);
    void getSkill_shotWayMain_add(int n);
    void getSkill_shotWaySide_add(int n);
    void getSkill_shotWay_add(int n);
    void getSkill_angleRandomRange_add(int n);
    void getSkill_bulletNum_add(int n);
    void getSkill_bulletWidth_add(float percent);
    void getSkill_bulletRadius_add(float percent);
    void getSkill_bulletLife_add(float percent);
    void getSkill_penetrate_add(int n);
    void getSkill_ejection_add(int n);
    void getSkill_refraction_add(int n);
    void getSkill_dmg_add(float percent);
    void getSkill_fireRate_add(float percent);
    void getSkill_criticalDmg_add(float percent);
    void getSkill_split_add(bool on);
    void getSkill_blast_add(bool on);
    void getSkill_bulletSpd_add(float percent);
    void getSkill_track_add(float percent);
    void getSkill_penetrate_add(float percent);
    void getSkill_ejection_add(float percent);
    void getSkill_hpDrop_add(float percent);
    void getSKill_hpDouble_add(float percent);
    void getSkill_coinSpd_add(float percent);
    void getSkill_coinDouble_add(float percent);
    void getSkill_coinExp_add(float) {}
    // The main ways at their third level.
    bool isFull() const { return _mainWayLevel == 3; }
    int getMainWayLevel() const { return _mainWayLevel; }

    WeaponShotCtrl* getShotCtrl() const { return _shotCtrl; }
    int getId() const { return _weaponId; }
    int getWeaponId() const { return _weaponId; }
    const std::string& getWeaponName() const { return _weaponName; }
    WeaponType getWeaponType() const { return _weaponType; }
    const std::string& getFileName() const { return _fileName; }
    float getInterval() const { return _interval; }
    void setInterval(float seconds) { _interval = seconds; }

private:
    void readData(const json11::Json& document, const std::string& name);

    int _weaponId = 0;
    std::string _weaponName = "Weapon";
    WeaponType _weaponType = WeaponType::MainGun;
    std::string _fileName;
    float _interval = 0.1f;
    bool _upgradeWay = false;
    WeaponShotCtrl* _shotCtrl = nullptr; // held by the child list
    engine::Node* _drone = nullptr;      // held by the child list
    engine::Vec2 _trail;
    bool _droneLeft = true;
    bool _shooting = false;
    float _gathered = 0;
    int _mainWayLevel = 1;
};
