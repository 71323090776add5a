#pragma once
// The shot settings of one weapon, read from the "ShotCtrl" object of its shot file, and the
// volleys it fires along its ways (muzzle points). A child of its weapon.
//
// Bullets are reused by name from the bullet lists; segments are always new.

#include <map>
#include <string>

#include <json11.hpp>

#include "engine/Math.h"
#include "engine/Node.h"

class CommonWeapon;
class PlayerBullet;
namespace engine {
class DrawNode;
}

// One way: an offset from the weapon's point and a firing angle (degrees, 0 up, clockwise).
struct shotWayInfo {
    float x = 0;
    float y = 0;
    float r = 0;
};

// The shot file's settings, named by their keys; defaults as a file without the key leaves them.
struct ShotSettings {
    bool dmg_wide = false;
    float dmg_interval = 0.5f;
    float dmg = 1.0f;
    float dmg_diffTime = 0;
    float dmg_diffCollide = 0;
    bool penetrate = false;
    int penetrate_num = 0;
    bool ejection = false;
    int ejection_num = 0;
    int ejection_bulletNum = 0;
    float ejection_dis = -1;
    bool explode = false;
    std::string explode_ccb = "efx_death";
    float explode_dmg = 1.0f;
    float explode_dmgDelay = 0;
    float explode_r = 1000;
    bool lazer_segment = false;
    bool lazer_stretch = false;
    int lazer_stretchType = 1;
    float lazer_stretchSpeed = 100;
    bool lazer_stretchLock = false;
    bool lazer_stretchLighting = false;
    bool track = false;
    bool track_auto = false;
    float track_angle = 15;
    float trackValue = 0;  // homing value
    float trackFactor = 1; // homing factor
    float track_dis = -1;
    bool random_pos = false;
    float random_posRange = 0;
    bool random_angle = false;
    float random_angleRange = 0;
    bool random_interval = false;
    float random_intervalRange = 0;
    bool random_speed = false;
    float random_speedRange = 0;
    bool rotaWithTime = false;
    int rotaWithTimeRange = 0;
    std::string bullet_ccb = "bullet_1";
    std::string bullet_ccb_2 = "bullet_1";
    std::string bullet_particle;
    std::string bullet_particle_2;
    int bullet_type = 0;
    float bullet_life = -1;
    float bullet_speed = 300;
    float bullet_diffSpeed = 0;
    float bullet_accel = 0;
    float bullet_diffAccel = 0;
    float bullet_accelTurn = 0;
    float sizeFactorX = 1;
    float sizeFactorY = 1;
    float bullet_diffSize = 0;
    float bullet_sizeRange = 0;
    float bullet_startAngle = 0;
    float bullet_diffAngle = 0;
    float bullet_angleRange = 0;
    int way_bulletNum = 0;
    float way_interval = 0.1f;
    int way_maxWayNum = 0;
    int way_wayNum = 0;
    std::map<int, shotWayInfo> way_perInfo;
    int way_maxSideWay = 0;
    int way_shotSideWay = 0;
    std::map<int, shotWayInfo> way_perInfoSide;
    bool split = false;
    float criticalRate = 0;   // percent
    float criticalDmgAdd = 0; // a factor
};

class WeaponShotCtrl : public engine::Node {
public:
    static WeaponShotCtrl* create();

    // Reads the "ShotCtrl" object; a missing key keeps its default (a required one is logged).
    void initWithData(const json11::Json& shotCtrl);
    void setWeapon(CommonWeapon* weapon) { _weapon = weapon; }

    // A volley starts when none runs and the weapon fires bullets at all.
    void startShot();
    void stopShot() { _shooting = false; }
    bool isShooting() const { return _shooting; }
    // The running volley's shots due in this step.
    void updateShot(float dt);
    // One shot along every main and side way.
    void shot();
    // particle: the trail the bullet gets.
    void shotBullet(const std::string& name, const engine::Vec2& position, float angle, float speed,
                    float acceleration, const std::string& particle = "");
    void shotLazerBullet(const std::string& name, const engine::Vec2& offset, float angle);
    void handleRandomPosAndAngle(engine::Vec2& offset, float& angle);
    void handleRotaChangeWithTime(float& angle, int wayIndex);
    // Debug drawing: a red dot at every way of both maps.
    void drawShotPoint(engine::DrawNode* drawNode);
    // The settings of a new control, but one penetration and one bullet per bounce.
    void reset();

    // What a bullet's hit sets off; the settings come from the hit bullet, not from a weapon.
    //
    // An explosion: a still, wide, round bullet of that scene (type 5) playing one of its blast
    // timelines "blast1" to "blast6", harmless until the delay has passed; it is hidden and
    // free for reuse once its blast has played.
    static void ShotExplode(const engine::Vec2& position, const std::string& sceneName, float radius,
                            float damage, float delay);
    // Two half-size copies of the bullet flying left and right, which do not split again.
    static void ShotBulletSplit(PlayerBullet* bullet);
    // The bounce of a hit: beams for a segment bullet, bullets otherwise.
    static void doEjection(PlayerBullet* bullet);
    // Homing copies from the enemy hit on to the next enemies within the bounce distance.
    static void ShotBulletEjection(PlayerBullet* bullet);
    // Beams from the enemy hit (or the beam's target) to the next enemies, one after another.
    static void ShotLazerEjection(PlayerBullet* bullet);
    // An explosion without a blast timeline lasts this long.
    static constexpr float kBlastSeconds = 1.0f;

    ShotSettings& settings() { return _settings; }
    const ShotSettings& getSettings() const { return _settings; }
    float getDmg() const { return _settings.dmg; }
    void setDmg(float dmg) { _settings.dmg = dmg; }
    int getShotIndex() const { return _shotIndex; }

private:
    // One a bullet: "weapon_<id>_shot".
    void postShotSound();
    void shotWays(const std::map<int, shotWayInfo>& ways, int count, const std::string& bullet);

    CommonWeapon* _weapon = nullptr; // the parent
    bool _shooting = false;
    int _shotIndex = 0;
    float _timer = 0;
    ShotSettings _settings;
};
