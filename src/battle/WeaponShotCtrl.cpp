/*
 * Fires a weapon's volleys and launches what follows from a hit: explosions, splits and bounces.
 * initWithData fills the settings from JSON, startShot opens a volley, and updateShot counts a
 * timer down and calls shot, which sends each described way through shotWays to a bullet or a
 * stretched beam. Bullets are mostly taken from BulletManager and reused, so each launch sets
 * damage, piercing and the rest again after taking one. The functions for hits work from the
 * bullet that hit and pass its values on to new ones, with limits that keep bounces and splits
 * from multiplying.
 */
#include "battle/WeaponShotCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/CommonWeapon.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/QX_ShotUtils.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

// Reads one key into its field. A required key that is absent is logged and keeps the default.
class Reader {
public:
    // Holds a reference, so the JSON object must outlive the reader.
    explicit Reader(const json11::Json& object) : _object(object) {}

    // Returns a pointer into the object's own map, or null for an absent key, in which case the
    // read functions leave the field alone. For JSON that is not an object, json11 gives an empty
    // map, so each required key is logged as lacking.
    const json11::Json* find(const char* key, bool optional) const {
        const auto& items = _object.object_items();
        const auto found = items.find(key);
        if (found != items.end()) return &found->second;
        if (!optional) engine::log("WeaponShotCtrl: the shot settings lack \"%s\"", key);
        return nullptr;
    }
    void read(const char* key, bool& field, bool optional = false) const {
        // A key that is present but not a boolean sets the field to false, so a 1 in the file does
        // not count as true.
        if (const json11::Json* value = find(key, optional)) field = value->is_bool() && value->bool_value();
    }
    // json11 returns 0 for a value that is not a number, so a key of the wrong type replaces the
    // default with 0 instead of keeping it.
    void read(const char* key, float& field, bool optional = false) const {
        if (const json11::Json* value = find(key, optional))
            field = static_cast<float>(value->number_value());
    }
    void read(const char* key, int& field, bool optional = false) const {
        // The cast cuts the fraction off towards zero: 2.9 becomes 2.
        if (const json11::Json* value = find(key, optional)) field = static_cast<int>(value->number_value());
    }
    void read(const char* key, std::string& field, bool optional = false) const {
        if (const json11::Json* value = find(key, optional)) field = value->string_value();
    }
    // The ways by "idx"; an index that comes again keeps its first entry.
    void read(const char* key, std::map<int, shotWayInfo>& ways) const {
        const json11::Json* list = find(key, false);
        if (!list) return;
        // Members an entry lacks read as 0. An entry without "idx" therefore lands under 0, which
        // shotWays does not fire, since it counts from 1.
        for (const json11::Json& way : list->array_items()) {
            shotWayInfo info;
            info.x = static_cast<float>(way["x"].number_value());
            info.y = static_cast<float>(way["y"].number_value());
            info.r = static_cast<float>(way["r"].number_value());
            ways.emplace(static_cast<int>(way["idx"].number_value()), info);
        }
    }

private:
    const json11::Json& _object;
};

constexpr bool kOptional = true;

// A random offset spread evenly to both sides of zero, so it varies a value without moving its
// centre.
float jitter(float range) {
    return engine::random(-range, range);
}

// A destroyed, hidden player bullet of that name taken again (reset), else a new one in the
// player list; its object id is its pool id until it is fired.
PlayerBullet* takePlayerBullet(const std::string& name) {
    BulletManager* bullets = BulletManager::getInstance();
    if (PlayerBullet* bullet = bullets->getPlayerBullet(name)) {
        bullet->reset();
        return bullet;
    }
    PlayerBullet* bullet = PlayerBullet::create();
    // Registered here, so the callers can read the pool id from the bullet however it was
    // obtained. A failed create is not registered and comes back as null, which they check for.
    if (bullet) bullet->setObjId(bullets->addPlayerBullet(bullet));
    return bullet;
}

} // namespace

WeaponShotCtrl* WeaponShotCtrl::create() {
    return engine::createWithInit<WeaponShotCtrl>();
}

// Nothing is cleared first: an absent key leaves what the field held before, and ways already in
// the maps win over new ones with the same index. Calling reset beforehand gives a load that
// starts from the defaults.
void WeaponShotCtrl::initWithData(const json11::Json& shotCtrl) {
    const Reader in(shotCtrl);
    ShotSettings& s = _settings;
    in.read("dmg_wide", s.dmg_wide);
    in.read("dmg_interval", s.dmg_interval);
    in.read("dmg", s.dmg);
    in.read("dmg_diffTime", s.dmg_diffTime);
    in.read("dmg_diffCollide", s.dmg_diffCollide);
    in.read("penetrate", s.penetrate);
    in.read("penetrate_num", s.penetrate_num);
    in.read("ejection", s.ejection);
    in.read("ejection_num", s.ejection_num);
    in.read("ejection_bulletNum", s.ejection_bulletNum);
    in.read("ejection_dis", s.ejection_dis);
    in.read("explode", s.explode);
    in.read("explode_ccb", s.explode_ccb);
    in.read("explode_dmg", s.explode_dmg);
    in.read("explode_dmgDelay", s.explode_dmgDelay, kOptional);
    in.read("explode_r", s.explode_r);
    in.read("lazer_segment", s.lazer_segment);
    in.read("lazer_stretch", s.lazer_stretch);
    in.read("lazer_stretchType", s.lazer_stretchType);
    in.read("lazer_stretchSpeed", s.lazer_stretchSpeed);
    in.read("lazer_stretchLock", s.lazer_stretchLock);
    in.read("lazer_stretchLighting", s.lazer_stretchLighting);
    in.read("track", s.track);
    in.read("track_auto", s.track_auto);
    in.read("track_angle", s.track_angle);
    in.read("track_dis", s.track_dis);
    in.read("random_pos", s.random_pos);
    in.read("random_posRange", s.random_posRange);
    in.read("random_angle", s.random_angle);
    in.read("random_angleRange", s.random_angleRange);
    in.read("random_interval", s.random_interval);
    in.read("random_intervalRange", s.random_intervalRange);
    in.read("random_speed", s.random_speed);
    in.read("random_speedRange", s.random_speedRange);
    in.read("rotaWithTime", s.rotaWithTime);
    in.read("rotaWithTimeRange", s.rotaWithTimeRange);
    in.read("bullet_ccb", s.bullet_ccb);
    in.read("bullet_ccb_2", s.bullet_ccb_2, kOptional);
    in.read("bullet_particle", s.bullet_particle, kOptional);
    in.read("bullet_particle_2", s.bullet_particle_2, kOptional);
    in.read("bullet_type", s.bullet_type, kOptional);
    in.read("bullet_life", s.bullet_life);
    in.read("bullet_speed", s.bullet_speed);
    in.read("bullet_diffSpeed", s.bullet_diffSpeed);
    in.read("bullet_accel", s.bullet_accel);
    in.read("bullet_diffAccel", s.bullet_diffAccel);
    in.read("bullet_accelTurn", s.bullet_accelTurn);
    in.read("bullet_diffSize", s.bullet_diffSize);
    in.read("bullet_sizeRange", s.bullet_sizeRange, kOptional);
    in.read("bullet_startAngle", s.bullet_startAngle, kOptional);
    in.read("bullet_diffAngle", s.bullet_diffAngle, kOptional);
    in.read("bullet_angleRange", s.bullet_angleRange, kOptional);
    in.read("way_bulletNum", s.way_bulletNum);
    in.read("way_interval", s.way_interval);
    in.read("way_maxWayNum", s.way_maxWayNum);
    in.read("way_wayNum", s.way_wayNum);
    in.read("way_perInfo", s.way_perInfo);
    // The side ways are an optional group, recognised by its first key. Once that key is there,
    // the other two are required and are logged when absent.
    if (in.find("way_maxSideWay", kOptional)) {
        in.read("way_maxSideWay", s.way_maxSideWay);
        in.read("way_shotSideWay", s.way_shotSideWay);
        in.read("way_perInfoSide", s.way_perInfoSide);
    }
}

// Also puts back the settings that initWithData does not read, such as the size factors, the
// critical values and the split flag. The weapon stays attached.
void WeaponShotCtrl::reset() {
    _settings = ShotSettings();
    // Both counts start from 1 here, whatever the struct's own defaults are, and hold until the
    // JSON supplies other values.
    _settings.penetrate_num = 1;
    _settings.ejection_bulletNum = 1;
    _shooting = false;
    _shotIndex = 0;
    _timer = 0;
}

void WeaponShotCtrl::drawShotPoint(engine::DrawNode* drawNode) {
    if (!drawNode || !_weapon) return;
    const engine::Vec2 base = _weapon->getPhysicalPos();
    // The list holds pointers, so the maps are walked in place and not copied. The dots show the
    // plain offsets, without the random shift a shot may add.
    for (const auto* ways : {&_settings.way_perInfo, &_settings.way_perInfoSide})
        for (const auto& way : *ways)
            drawNode->drawDot(base + engine::Vec2(way.second.x, way.second.y), 10,
                              engine::Color4F(1, 0, 0, 1));
}

// --- the volley rhythm ------------------------------------------------------------------------

void WeaponShotCtrl::startShot() {
    // A call during a volley is ignored and does not restart it. The timer begins at 0, so the
    // first updateShot with a positive dt fires at once.
    if (_settings.way_bulletNum <= 0 || _shooting) return;
    _shotIndex = 0;
    _shooting = true;
    _timer = 0;
}

void WeaponShotCtrl::updateShot(float dt) {
    if (!_shooting) return;
    _timer -= dt;
    // Exactly 0 still waits; a shot needs the timer to have passed below zero.
    if (_timer >= 0) return;
    // Shots whose time has come fire in this step, all of them when the interval is 0.
    for (;;) {
        // Fired before the index goes up, so the first shot of a volley has index 0 and gets none
        // of the per-shot additions.
        shot();
        ++_shotIndex;
        // This count also ends the loop when the interval is 0 or the random draws keep the timer
        // from rising above zero.
        if (_shotIndex >= _settings.way_bulletNum) {
            _shooting = false;
            return;
        }
        // The fixed interval replaces the timer, so time overshot is not carried over: with 0.1
        // and steps of 0.016 the next shot comes on the seventh step, after 0.112, and a full 0.1
        // is set again. The random draw is added to the remainder instead, and when the sum is not
        // above zero the next shot follows in the same step.
        _timer = _settings.random_interval ? _timer + jitter(_settings.random_intervalRange)
                                           : _settings.way_interval;
        if (_timer > 0) return;
    }
}

// --- one shot ---------------------------------------------------------------------------------

void WeaponShotCtrl::shot() {
    if (!_weapon) return;
    // A drone plays its own firing animation and a main gun plays that of the plane carrying it;
    // other weapon types play none here.
    if (_weapon->getWeaponType() == WeaponType::Drone) {
        _weapon->playFireAnimation();
    } else if (_weapon->getWeaponType() == WeaponType::MainGun) {
        if (auto* plane = dynamic_cast<BasePlane*>(_weapon->getAircraft())) plane->playFireAnimation();
    }
    shotWays(_settings.way_perInfo, _settings.way_wayNum, _settings.bullet_ccb);
    // The side ways fire along with the main ones, with the second bullet scene. When the file has
    // none, the map is empty and this call launches nothing.
    shotWays(_settings.way_perInfoSide, _settings.way_shotSideWay, _settings.bullet_ccb_2);
}

void WeaponShotCtrl::shotWays(const std::map<int, shotWayInfo>& ways, int count, const std::string& bullet) {
    for (int i = 1; i <= count; ++i) {
        const auto way = ways.find(i);
        if (way == ways.end()) continue; // a way the file does not describe fires nothing
        // Offset and angle are copies, so the random shifts below apply to this shot and do not
        // build up in the settings.
        engine::Vec2 offset(way->second.x, way->second.y);
        float angle = way->second.r;
        handleRandomPosAndAngle(offset, angle);
        if (_settings.rotaWithTime) handleRotaChangeWithTime(angle, i);
        // A stretched beam gets the bare offset, because it is tied to the plane, and it takes no
        // speed. A bullet gets the finished position further down.
        if (_settings.lazer_stretch) {
            shotLazerBullet(bullet, offset, angle);
            continue;
        }
        const float index = static_cast<float>(_shotIndex);
        // Each shot of a volley differs from the one before by a fixed step: with a speed of 800
        // and a step of 50, the third shot has index 2 and flies at 900.
        float speed = _settings.bullet_speed + index * _settings.bullet_diffSpeed;
        if (_settings.random_speed) speed += jitter(_settings.random_speedRange);
        const float acceleration = _settings.bullet_accel + index * _settings.bullet_diffAccel;
        // The main and side ways are told apart by the map's address, so callers must pass the
        // settings' own map; a copy would get the second particle.
        shotBullet(bullet, _weapon->getPhysicalPos() + offset, angle, speed, acceleration,
                   &ways == &_settings.way_perInfo ? _settings.bullet_particle : _settings.bullet_particle_2);
    }
}

void WeaponShotCtrl::handleRandomPosAndAngle(engine::Vec2& offset, float& angle) {
    // The position varies along x alone, while the angle has a switch and a range of its own.
    if (_settings.random_pos) offset.x += jitter(_settings.random_posRange);
    if (_settings.random_angle) angle += jitter(_settings.random_angleRange);
}

// Swings the angle over a volley by summing cos(k * range), in degrees, over the shots already
// fired. With a range of 60, shot index 0 adds nothing, index 1 adds 1 and index 2 adds 1 + 0.5 =
// 1.5. Way 1 subtracts the sum and other ways add it, so ways 1 and 2 turn in opposite directions.
void WeaponShotCtrl::handleRotaChangeWithTime(float& angle, int wayIndex) {
    float s = 0;
    for (int k = 0; k < _shotIndex; ++k)
        s += static_cast<float>(
            std::cos(static_cast<double>(k * _settings.rotaWithTimeRange) / 180 * 3.1415926));
    angle += wayIndex == 1 ? -s : s;
}

void WeaponShotCtrl::postShotSound() {
    // Large enough for any int: 12 fixed characters, at most 11 for the number and the closing
    // zero make 24.
    char event[32];
    // Reads _weapon without a test, so callers make sure that it is set.
    std::snprintf(event, sizeof event, "weapon_%d_shot", _weapon->getWeaponId());
    QorWise::getInstance()->postEvent(event, true, nullptr);
}

void WeaponShotCtrl::shotBullet(const std::string& name, const engine::Vec2& position, float angle,
                                float speed, float acceleration, const std::string& particle) {
    BulletManager* bullets = BulletManager::getInstance();
    const ShotSettings& s = _settings;
    PlayerBullet* bullet = nullptr;
    int poolId = 0;
    // A laser segment is created anew each time and goes into the laser list with that list's id.
    // Other bullets are taken from the player list, where a spent one may be used again.
    if (s.lazer_segment) {
        bullet = PlayerBullet::create();
        if (!bullet) return;
        poolId = bullets->addPlayerLaserBullet(bullet);
        bullet->setSegment(true);
    } else {
        bullet = takePlayerBullet(name);
        if (!bullet) return;
        poolId = bullet->getObjId();
    }
    // The draws every bullet makes, in their order: size, start angle, turn.
    const float z = jitter(s.bullet_sizeRange);
    const float a = jitter(s.bullet_startAngle);
    const float c = jitter(s.bullet_angleRange);
    // The size draw counts in hundredths and is added to both factors alike: a draw of 5 turns 1.0
    // by 1.2 into 1.05 by 1.25.
    bullet->Shot(s.bullet_type, poolId, name, position, angle, speed, acceleration, s.bullet_accelTurn,
                 s.sizeFactorX + z / 100, s.sizeFactorY + z / 100, s.bullet_diffSize, s.bullet_life, a,
                 s.bullet_diffAngle + c);
    bullet->setPenetrateInfo(s.penetrate, s.penetrate_num);
    bullet->setDamageInfo(s.dmg_wide, s.dmg, s.dmg_diffTime, s.dmg_diffCollide, s.dmg_interval,
                          s.criticalRate, s.criticalDmgAdd);
    // The explosion's damage is a percentage of the bullet's own: 200 with a damage of 50 gives
    // 200 / 100 * 50 = 100.
    bullet->setExplodeInfo(s.explode, s.explode_ccb, s.explode_r, s.explode_dmg / 100 * s.dmg,
                           s.explode_dmgDelay);
    // The target is looked up once, at launch, as seen from the muzzle and not from the plane's
    // centre.
    if (s.track)
        bullet->addTrack(PlaneCollideEngine::getInstance()->getNearistNode(position, s.track_dis, -1),
                         s.track_angle, s.track_auto, 0, 1.0f, s.track_dis);
    bullet->setEjectionInfo(s.ejection, s.ejection_num, s.ejection_bulletNum, s.ejection_dis);
    bullet->setSplit(s.split);
    // Posted for each bullet, so a shot with three ways posts the event three times.
    if (_weapon) postShotSound();
    bullet->setParticleSystem(particle);
}

void WeaponShotCtrl::shotLazerBullet(const std::string& name, const engine::Vec2& offset, float angle) {
    if (!_weapon) return;
    // The beam needs a carrier of this type to hang on; with no aircraft or another kind of node,
    // nothing is fired.
    auto* plane = dynamic_cast<QX_Object*>(_weapon->getAircraft());
    if (!plane) return;
    const ShotSettings& s = _settings;
    // Used to look for the target. The beam itself receives the offset and the plane separately.
    const engine::Vec2 origin = plane->getPosition() + offset;
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    BaseEnemy* target = nullptr;
    // A locking beam is fired only at an enemy that was found and can be hit. Without the lock,
    // the beam goes out whether or not an enemy is found.
    if (s.lazer_stretchLock) {
        target = collide->getNearistNode(origin, s.track_dis, -1);
        if (!target || !target->getCollideState()) {
            _timer = 0;
            return;
        }
    } else {
        target = collide->getCollideNode(origin);
    }
    // Taken after the target test, since taking a bullet resets a spent one or registers a new
    // one, which would be wasted if no beam were fired.
    PlayerBullet* bullet = takePlayerBullet(name);
    if (!bullet) return;
    bullet->ShotLazer(s.bullet_type, name, offset, angle, s.sizeFactorX, s.lazer_stretchType,
                      s.lazer_stretchLock, s.lazer_stretchLighting, s.bullet_life, s.lazer_stretchSpeed,
                      plane, target);
    bullet->setPenetrateInfo(s.penetrate, s.penetrate_num);
    bullet->setDamageInfo(s.dmg_wide, s.dmg, s.dmg_diffTime, s.dmg_diffCollide, s.dmg_interval, 0, 0);
    bullet->setEjectionInfo(s.ejection, s.ejection_num, s.ejection_bulletNum, s.ejection_dis);
    bullet->setExplodeInfo(s.explode, s.explode_ccb, s.explode_r, s.explode_dmg, s.explode_dmgDelay);
    postShotSound();
}

// --- what a hit sets off -----------------------------------------------------------------------

namespace {

// An explosion lives a few steps past its damage delay, so that a late start still meets the
// enemies it lies on.
constexpr float kBlastAfterDelay = 0.1f;

// The bullet type of an explosion; the timer that ends the blast in ShotExplode depends on how
// this type behaves.
constexpr int kExplosionType = 5;
constexpr float kSplitScale = 0.5f;
// Bounced bullets fly at this fixed speed with no acceleration, whatever the speed of the bullet
// that hit.
constexpr float kEjectionSpeed = 600;
constexpr float kEjectionHoming = 360;
// Bounced beams: a segment's are laser beams living a tenth of a second, stretched at once.
constexpr int kSegmentBeamType = 4;
// Serves a segment's bounced beam twice, as its life and as its damage interval, so the two stay
// equal.
constexpr float kSegmentBeamLife = 0.1f;
constexpr float kEjectionBeamWidth = 0.5f;
constexpr float kEjectionBeamGrowth = 20;

// A bullet with the hit bullet's settings: a destroyed, hidden one of its name taken again,
// else a copy of it in the player list; it keeps its own pool id.
PlayerBullet* copyOfBullet(PlayerBullet* hit) {
    BulletManager* bullets = BulletManager::getInstance();
    if (PlayerBullet* bullet = bullets->getPlayerBullet(hit->getObjName())) {
        // Read before reset and put back after initWithBullet, because those calls work on the
        // bullet's own data and it must remain findable under its entry in the player list.
        const int poolId = bullet->getObjId();
        bullet->reset();
        bullet->initWithBullet(hit);
        bullet->setObjId(poolId);
        return bullet;
    }
    // No spent bullet was free, so the clone is registered and gets an id of its own in place of
    // the one it was cloned with.
    PlayerBullet* copy = hit->clone();
    if (copy) copy->setObjId(bullets->addPlayerBullet(copy));
    return copy;
}

} // namespace

// Builds an explosion from an ordinary player bullet that stands still, hits in a circle and is
// ended by a timer. The damage can start later than the picture, so the collision switch and the
// end are scheduled separately.
void WeaponShotCtrl::ShotExplode(const engine::Vec2& position, const std::string& sceneName, float radius,
                                 float damage, float delay) {
    PlayerBullet* bullet = takePlayerBullet(sceneName);
    if (!bullet) return;
    const int poolId = bullet->getObjId();
    // No speed, acceleration or turning, and normal size: the blast stays where it was set off.
    bullet->Shot(kExplosionType, poolId, sceneName, position, 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
    bullet->setDamageInfo(true, damage, 0, 0, 0, 0, 0);
    // The circle takes the given radius, so the area of effect does not depend on the scene's
    // picture.
    bullet->setCollideInfo(CollideType::Circle, radius, 0, 0, engine::Vec2(), engine::Vec2(0.5f, 0.5f));

    const std::string blast = "blast" + std::to_string(engine::random(1, 6));
    auto* view = dynamic_cast<WqCoreLayer*>(bullet->getCcbNode());
    float seconds = view ? view->playAnimation(blast) : 0;
    // Covers a scene that is not a WqCoreLayer as well as an animation that reports no length.
    // Written as a negated test, it also catches a length that is not a number.
    if (!(seconds > 0)) seconds = kBlastSeconds;

    // Its first contact spends it (it neither pierces nor is a beam), so it must not touch
    // anything before its damage starts.
    char delayKey[32];
    std::snprintf(delayKey, sizeof delayKey, "delayDmg: %d", poolId);
    const std::string damageKey = delayKey;
    // The bullet may be a reused one, and a timer left from its last blast would switch collisions
    // on too early. The pool id in the key stays the same for a reused bullet, so the old timer is
    // found.
    bullet->unschedule(damageKey);
    bullet->setCollideSwitch(!(delay > 0));
    if (delay > 0) {
        bullet->scheduleOnce([bullet](float) { bullet->setCollideSwitch(true); }, delay, damageKey);
        // A delay longer than the animation stretches the blast: with an animation of 0.5 and a
        // delay of 0.8, it lasts 0.9.
        seconds = std::max(seconds, delay + kBlastAfterDelay);
    }
    // A type-5 bullet is never hidden by its own death: it ends with its blast, hit or not.
    bullet->scheduleOnce(
        [bullet, damageKey](float) {
            // Stops a damage timer still waiting, so it cannot switch collisions back on after the
            // bullet has been destroyed.
            bullet->unschedule(damageKey);
            bullet->destroy();
            // Destroyed and hidden together is the state in which takePlayerBullet can pick the
            // bullet up again.
            bullet->setVisible(false);
        },
        seconds, "blast_end");
}

// Replaces one bullet's flight with two smaller ones that leave to opposite sides, keeping its
// type, scene, speed, acceleration and turn rate.
void WeaponShotCtrl::ShotBulletSplit(PlayerBullet* bullet) {
    if (!bullet) return;
    for (const float angle : {-90.0f, 90.0f}) {
        PlayerBullet* half = copyOfBullet(bullet);
        // Gives up altogether when no bullet can be had; a first half already launched keeps
        // flying.
        if (!half) return;
        // Starts from the position copied with the parent's settings and under the half's own pool
        // id. Both halves get the same angle here; the setObjRotation call at the end tells them
        // apart.
        half->Shot(bullet->getBulletType(), half->getObjId(), bullet->getObjName(), half->getLogicPos(), -90,
                   bullet->getSpeed(), bullet->getAcceleration(), bullet->getTurnRate(), kSplitScale,
                   kSplitScale, 0, -1, 0, 0);
        half->setParticleSystem(bullet->getTrailScene());
        // The halves start with an empty hit list and do not inherit the parent's hits.
        half->setHitIds({});
        half->reduceDmgByCollide();
        half->setPenetrateInfo(false, 0);
        // The copied settings still ask for a split, so it is switched off here; otherwise each
        // half would split in its turn.
        half->setSplit(false);
        half->setObjRotation(angle);
    }
}

void WeaponShotCtrl::doEjection(PlayerBullet* bullet) {
    if (!bullet) return;
    // Segments bounce as short beams and everything else as homing bullets.
    if (bullet->isSegment())
        ShotLazerEjection(bullet);
    else
        ShotBulletEjection(bullet);
}

void WeaponShotCtrl::ShotBulletEjection(PlayerBullet* bullet) {
    // The first id in the hit list names the enemy to bounce from, so a bullet that has hit
    // nothing cannot bounce.
    if (!bullet || bullet->getHitIds().empty()) return;
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    BaseEnemy* hit = collide->getEnemyById(bullet->getHitIds().front());
    // The enemy may have left the battle since the hit, and then there is no position to bounce
    // from.
    if (!hit) return;
    // The chain lists the enemies this bounce has already used. It goes into each search below and
    // is handed on to each new bullet.
    bullet->addEjectionChain(hit);
    const int bounces = bullet->getEjectionNum();
    const float distance = bullet->getEjectionDis();
    const std::string sound = bullet->getObjName() + "_ejection";
    for (int i = 0; i < bullet->getEjectionBulletNum(); ++i) {
        // Searched from the enemy's position, not the bullet's, and within the bounce distance.
        BaseEnemy* next = collide->getEjectionNode(hit->getPosition(), distance, hit->getObjId(),
                                                   bullet->getEjectionChain());
        PlayerBullet* bounce = copyOfBullet(bullet);
        if (!bounce) return;
        // Launched again with the values it copied from the bullet that hit, apart from the fixed
        // speed and an acceleration of 0.
        bounce->Shot(bounce->getBulletType(), bounce->getObjId(), bounce->getObjName(), bounce->getLogicPos(),
                     bounce->getAngle(), kEjectionSpeed, 0, bounce->getTurnRate(), bounce->getObjScaleX(),
                     bounce->getObjScaleY(), bounce->getSizeStep(), bounce->getLife(), bounce->getSpinAngle(),
                     bounce->getSpinStep());
        bounce->setParticleSystem(bullet->getTrailScene());
        // Without a next enemy it flies on and may meet the one it comes from again.
        if (next) {
            // The enemy it leaves is entered as already hit, because the bounce starts right on
            // top of it.
            bounce->setHitIds({hit->getObjId()});
            // Added to the original bullet's chain, so the next turn of the loop searches with
            // this target already listed and the bullets can spread over several enemies.
            bullet->addEjectionChain(next);
        } else {
            bounce->setHitIds({});
        }
        bounce->setEjectionChain(bullet->getEjectionChain());
        bounce->reduceDmgByCollide();
        bounce->setPenetrateInfo(false, 0);
        // Later bounces launch one bullet each. The number set on the weapon applies to the first
        // hit alone, so 3 gives three chains and not three more at every hit.
        bounce->setEjectionInfo(true, bounces, 1, distance);
        bounce->addTrack(next, kEjectionHoming, true, 0, -1, -1);
        if (QorWise* sounds = QorWise::getInstance()) sounds->postEvent(sound, true, nullptr);
    }
}

// Bounces a beam from the enemy it struck to others nearby. The source is the beam's target or,
// for a segment, the first enemy it hit; each new beam runs from that source to the target chosen
// for it.
void WeaponShotCtrl::ShotLazerEjection(PlayerBullet* bullet) {
    if (!bullet) return;
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    BaseEnemy* source = nullptr;
    if (bullet->isLazer()) {
        source = dynamic_cast<BaseEnemy*>(bullet->getLazerTarget());
        // The beam's target counts only while it is still one of the step's enemies.
        if (source && collide->getEnemyById(source->getObjId()) != source) source = nullptr;
    } else if (!bullet->getHitIds().empty()) {
        source = collide->getEnemyById(bullet->getHitIds().front());
    }
    if (!source) return;
    bullet->addEjectionChain(source);
    // An enemy that can no longer be hit starts no beams, though it is already in the chain by
    // now.
    if (!source->getCollideState()) return;

    const bool segment = bullet->isSegment();
    const int bounces = bullet->getEjectionNum();
    const float distance = bullet->getEjectionDis();
    for (int i = 0; i < bullet->getEjectionBulletNum(); ++i) {
        BaseEnemy* next = collide->getEjectionNode(bullet->getLogicPos(), distance, source->getObjId(),
                                                   bullet->getEjectionChain());
        // Ends the whole loop, so the beams still to come are dropped as well.
        if (next && !next->getCollideState()) return;
        // A plain bullet and not a copy: whatever the beam needs from its parent is passed on one
        // by one below.
        PlayerBullet* beam = takePlayerBullet(bullet->getObjName());
        if (!beam) return;
        // Without a next enemy the beam goes back to its source.
        BaseEnemy* target = next ? next : source;
        if (next) bullet->addEjectionChain(next);
        const float angle =
            QX_ShotUtils::GetAngleFromTwoPosition(bullet->getLogicPos(), target->getPosition());
        // The source takes the place the plane has in shotLazerBullet, with no offset, so the beam
        // starts at that enemy. It is locked on the target and has a fixed width and growth.
        beam->ShotLazer(segment ? kSegmentBeamType : bullet->getBulletType(), bullet->getObjName(),
                        engine::Vec2(), angle, kEjectionBeamWidth, 1, true, false,
                        segment ? kSegmentBeamLife : bullet->getLife(), kEjectionBeamGrowth, source, target);
        beam->setHitIds({source->getObjId()});
        beam->setEjectionChain(bullet->getEjectionChain());
        beam->setPenetrateInfo(false, 0);
        // Carries over the parent's damage and critical values. A segment's beam gets its whole
        // life as the interval between hits, while another beam keeps its parent's interval.
        beam->setDamageInfo(bullet->isMultiHit(), bullet->getDamage(), bullet->getDamageStep(),
                            bullet->getPierceDecay(), segment ? kSegmentBeamLife : bullet->getTickInterval(),
                            bullet->getCriticalRate(), bullet->getCriticalBonus());
        beam->reduceDmgByCollide();
        // As with bounced bullets, each further bounce launches a single beam.
        beam->setEjectionInfo(true, bounces, 1, distance);
        // The box is anchored at the middle of its lower edge, so it reaches forward from the
        // beam's start and is not centred on it.
        beam->setCollideInfo(CollideType::Rect, 0, 20, 20, engine::Vec2(), engine::Vec2(0.5f, 0));
        beam->setHideOnly(true);
    }
}
