/*
 * Runs an enemy shot pattern: settings come from JSON, and a cycle fires volleys with waits
 * between them. LoadBaseData fills the shared settings and takes the player's plane as target.
 * startCycle arms waits and counters, then runCycle, called with the time passed, turns the gun,
 * waits, aims, fires and ends the cycle through FinishedShot. ShotBullet reads _shotCount, which
 * runCycle raises after the volley, so the bullets of one volley share their speed. Gun root, gun,
 * muzzle and target are retained while stored.
 */
#include "battle/QX_BaseShot.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/EnemyBullet.h"
#include "battle/LevelManager.h"
#include "battle/QX_ShotUtils.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TransformActions.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr int kGunRotateAction = 0x5147; // the before-shot turn, stopped when the shot ends
constexpr int kBossBulletCount = 26;     // "bullet_boss_1" to "bullet_boss_26" share one sound
const char* const kDrawNodeName = "drawNode";

// The running scene's aim lines, one at a time until none is left.
void removeDrawNodes() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    while (scene->getChildByName(kDrawNodeName))
        scene->removeChildByName(kDrawNodeName);
}

// The node needs a parent; callers test for it first.
engine::Vec2 worldPosition(engine::Node* node) {
    return node->getParent()->convertToWorldSpaceAR(node->getPosition());
}

// Only the exact names match, so "bullet_boss_27" and "bullet_boss_01" do not count.
bool isBossBullet(const std::string& name) {
    const std::string prefix = "bullet_boss_";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    for (int i = 1; i <= kBossBulletCount; ++i)
        if (name == prefix + std::to_string(i)) return true;
    return false;
}

// Retaining first keeps the object alive when the same one is set again.
template <typename T> void hold(T*& field, T* value) {
    engine::safeRetain(value);
    engine::safeRelease(field);
    field = value;
}

// A pooled bullet of that name made ready again, else a new one in the enemy list.
EnemyBullet* takeEnemyBullet(const std::string& name, bool& reused) {
    // Only a new bullet is added to the manager, since a pooled one came from there. The result is
    // null if creation fails.
    BulletManager* bullets = BulletManager::getInstance();
    EnemyBullet* bullet = bullets->getEnemyBullet(name);
    reused = bullet != nullptr;
    if (bullet) {
        bullet->reset();
        return bullet;
    }
    bullet = EnemyBullet::create();
    if (bullet) bullets->addEnemyBullet(bullet);
    return bullet;
}

} // namespace

QX_BaseShot::~QX_BaseShot() {
    engine::safeRelease(_gunRoot);
    engine::safeRelease(_target);
    engine::safeRelease(_gun);
    engine::safeRelease(_muzzle);
}

void QX_BaseShot::setGunRoot(WqCoreLayer* gunRoot) {
    hold(_gunRoot, gunRoot);
}

void QX_BaseShot::setGun(engine::Node* gun) {
    hold(_gun, gun);
}

void QX_BaseShot::setGunPoint(engine::Node* muzzle) {
    hold(_muzzle, muzzle);
}

void QX_BaseShot::setTarget(QX_Object* target) {
    hold(_target, target);
}

// A file that does not parse, or holds just null, gives a null Json. The read functions treat it
// as an object without members: they log and return 0, false or an empty string.
json11::Json QX_BaseShot::readFile(const std::string& fileName) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(fileName);
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || json.is_null()) {
        engine::log("QX_BaseShot: %s does not parse: %s", fileName.c_str(), error.c_str());
        return json11::Json();
    }
    return json;
}

namespace {

// json11 answers an unknown key or a non-object with a shared null value, so the reference is
// valid even then. Otherwise it points into the object, which has to outlive it.
const json11::Json& member(const json11::Json& object, const char* key) {
    const json11::Json& value = object[key];
    if (value.is_null()) engine::log("QX_BaseShot: the pattern file lacks \"%s\"", key);
    return value;
}

} // namespace

float QX_BaseShot::readFloat(const json11::Json& object, const char* key) {
    return static_cast<float>(member(object, key).number_value());
}

// Fractions are cut toward zero, so 2.9 gives 2. The range is tested first because casting a
// double that does not fit an int is undefined behaviour; 3e9 becomes the largest int.
int QX_BaseShot::readInt(const json11::Json& object, const char* key) {
    const double value = member(object, key).number_value();
    if (!std::isfinite(value)) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Only a JSON true counts; the number 1 or the text "true" gives false.
bool QX_BaseShot::readBool(const json11::Json& object, const char* key) {
    const json11::Json& value = member(object, key);
    return value.is_bool() && value.bool_value();
}

std::string QX_BaseShot::readString(const json11::Json& object, const char* key) {
    return member(object, key).string_value();
}

const json11::Json& QX_BaseShot::readObject(const json11::Json& object, const char* key) {
    return member(object, key);
}

// A factor of zero or less makes the count 0, so two negative ones cannot multiply to a positive.
int QX_BaseShot::countOf(int a, int b, int c) {
    if (a <= 0 || b <= 0 || c <= 0) return 0;
    const int64_t product = static_cast<int64_t>(a) * b * c; // each factor fits in 31 bits
    return product > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(product);
}

// A missing key overwrites the earlier value with 0, false or an empty string.
void QX_BaseShot::LoadBaseData(const json11::Json& base) {
    _shotPerNum = readInt(base, "shotPerNum");
    _shotPerIntervalTime = readFloat(base, "shotPerIntervalTime");
    _bulletSpeed = readFloat(base, "bulletSpeed");
    _diffSpeed = readFloat(base, "diffSpeed");
    _accelSpeed = readFloat(base, "accelSpeed");
    _diffAccelSpeed = readFloat(base, "diffAccelSpeed");
    _accelTurn = readFloat(base, "accelTurn");
    _bulletTexture = readString(base, "bulletTexture");
    _usePauseAndResume = readBool(base, "usePauseAndResume");
    _pauseTime = readFloat(base, "pauseTime");
    _resumeTime = readFloat(base, "resumeTime");
    _useTimeAutoRelease = readBool(base, "useTimeAutoRelease");
    _autoReleaseTime = readFloat(base, "autoReleaseTime");
    _lockOn = readBool(base, "lockOn");
    _aiming = readBool(base, "aiming");
    const json11::Json& rotate = member(base, "gunRotate");
    const json11::Json& before = member(rotate, "beforeShot");
    _gunRotateBefore = readBool(before, "gunRotate");
    _gunRotateType = readString(before, "gunRotateType");
    _drawLineBefore = readBool(before, "drawLine");
    _gunRotateTime = readFloat(before, "gunRotateTime");
    _beginAngle = readFloat(before, "beginAngle");
    _endAngle = readFloat(before, "endAngle");
    const json11::Json& onShot = member(rotate, "onShot");
    _gunRotateOnShot = readBool(onShot, "gunRotate");
    _drawLineOnShot = readBool(onShot, "drawLine");
    LevelManager* director = LevelManager::getInstance();
    // The plane is looked up once, at load, so the level needs its player by then or the target is
    // null.
    setTarget(director ? director->getPlayerPlane() : nullptr);
}

// Called on each pass of runCycle. FIX and LOCK set _rotated, so their turn starts once per cycle;
// AIMING leaves it off and points the gun at the target again on each pass.
void QX_BaseShot::beforeShotRotateGun() {
    if (_gunRotateBefore && !_rotated && _gun) {
        if (_gunRotateType == "FIX") {
            _gun->stopAllActionsByTag(kGunRotateAction);
            _gun->setRotation(_beginAngle);
            engine::Action* turn = engine::RotateTo::create(_gunRotateTime, _endAngle);
            turn->setTag(kGunRotateAction);
            _gun->runAction(turn);
            _rotated = true;
        } else if (_gunRotateType == "LOCK") {
            // Rotation 0 of the gun stands for the flight angle 180, straight down, hence the
            // difference: a target at 200 gives a rotation of 20. The value is kept for
            // lockOnAngle.
            _lockAngle = QX_ShotUtils::GetAngleFromTwoPosition(_muzzle, _target) - 180;
            _gun->stopAllActionsByTag(kGunRotateAction);
            engine::Action* turn = engine::RotateTo::create(_gunRotateTime, _lockAngle);
            turn->setTag(kGunRotateAction);
            _gun->runAction(turn);
            _rotated = true;
        } else if (_gunRotateType == "AIMING") {
            _lockAngle = QX_ShotUtils::GetAngleFromTwoPosition(_muzzle, _target) - 180;
            _gun->setRotation(_lockAngle);
        }
    }
    // A FIX or LOCK turn has set _rotated by now, so the line appears only with AIMING or when no
    // turn was started.
    if (_drawLineBefore && !_rotated) drawLine();
}

void QX_BaseShot::onShotRotateGun(float angle) {
    if (_gunRotateOnShot && _gun) _gun->setRotation(angle - 180);
    if (_drawLineOnShot) {
        removeDrawNodes();
        drawLine();
    }
}

// The old line goes even when no new one can be drawn. Patterns share the node name, so another
// pattern's line is replaced too.
void QX_BaseShot::drawLine() {
    removeDrawNodes();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The retained target may have left the scene already, so its parent is tested as well.
    if (!scene || !_muzzle || !_muzzle->getParent() || !_target || !_target->getParent()) return;
    engine::DrawNode* line = engine::DrawNode::create(2);
    if (!line) return;
    line->drawLine(worldPosition(_muzzle), worldPosition(_target), engine::Color4F(1, 1, 0, 1));
    scene->addChild(line);
    line->setName(kDrawNodeName);
}

void QX_BaseShot::ShotBullet(float angle, bool homing, QX_Object* homingTarget, float homingTurn, bool wave,
                             float waveFrequency, float waveAmplitude, bool waveInverse) {
    bool reused = false;
    EnemyBullet* bullet = takeEnemyBullet(_bulletTexture, reused);
    if (!bullet) return;
    // Without a muzzle in the scene the bullet starts where the last one did.
    if (_muzzle && _muzzle->getParent()) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // Shifts the origin to the middle of the visible area: at a size of 640 by 960, a muzzle
        // at (320, 480) becomes (0, 0).
        _shotPos = worldPosition(_muzzle) - engine::Vec2(visible.width / 2, visible.height / 2);
    }
    // With speed 200 and _diffSpeed 20, the first volley flies at 200 and the third at 240.
    const float count = static_cast<float>(_shotCount);
    bullet->Shot(_bulletTexture, _shotPos, _bulletSpeed + count * _diffSpeed, angle,
                 _accelSpeed + count * _diffAccelSpeed, _accelTurn, _bulletScale, _bulletScaleChange,
                 _useFixedRotation, _fixedRotation, homing, homingTarget, homingTurn, wave, waveFrequency,
                 waveAmplitude, waveInverse, _usePauseAndResume, _pauseTime, _resumeTime, _useTimeAutoRelease,
                 _autoReleaseTime, _useDistanceRelease, _releaseDistance, _useTopSpeed, _topSpeed,
                 _useLowSpeed, _lowSpeed);
}

// Runs once per volley, so a fan of bullets makes one sound, named after the texture unless it is
// a boss bullet.
void QX_BaseShot::FiredShot() {
    if (_gunRoot) _gunRoot->playAnimation("attack");
    QorWise::getInstance()->postEvent(isBossBullet(_bulletTexture) ? "enemy_boss_cannon1" : _bulletTexture,
                                      true, nullptr);
}

// Clearing _rotated lets the next cycle turn the gun again. A running turn is stopped before the
// rotation is set to 0, or it would overwrite it.
void QX_BaseShot::FinishedShot() {
    _shooting = false;
    _rotated = false;
    if ((_gunRotateBefore || _gunRotateOnShot) && _gun) {
        _gun->stopAllActionsByTag(kGunRotateAction);
        _gun->setRotation(0);
    }
    removeDrawNodes();
}

// Angle 0 points up, so the speed is negated: a positive one flies down.
EnemyBullet* QX_BaseShot::shotEnemyNormalBullet(const engine::Vec2& origin, const std::string& name,
                                                float speed) {
    bool reused = false;
    EnemyBullet* bullet = takeEnemyBullet(name, reused);
    if (!bullet) return nullptr;
    if (reused) {
        // A pooled bullet may have flown a pattern's turns, waves or pauses: it goes straight
        // down as a new one would.
        bullet->Shot(name, origin, -speed, 0, 0, 0, 100, 0, false, 0, false, nullptr, 0, false, 0, 0, false,
                     false, 0, 0, false, 0, false, 0, false, 0, false, 0);
    } else {
        bullet->shot(name, origin, -speed, 0);
    }
    return bullet;
}

// An even count moves the base back by half a spacing: 4 bullets around 180 with spacing 10 are
// placed from 175, 5 bullets from 180.
float QX_BaseShot::fanAngle(int i, int n, float base, float spacing) {
    if (n % 2 == 0) base -= spacing / 2;
    return QX_ShotUtils::GetShiftedAngle(i, base, spacing);
}

// Clearing the flag keeps the centre fixed for the rest of the cycle. After a LOCK turn the 180 is
// added back, so rotation 20 gives angle 200 and the shot goes where the gun points, even if the
// target has moved on.
void QX_BaseShot::lockOnAngle(float& centre) {
    _lockOnPending = false;
    centre = _rotated ? _lockAngle + 180 : QX_ShotUtils::GetAngleFromTwoPosition(_muzzle, _target);
}

// Measured anew at each call, so the centre follows a moving target.
void QX_BaseShot::aimAngle(float& centre) const {
    centre = QX_ShotUtils::GetAngleFromTwoPosition(_muzzle, _target);
}

// A wait of 0.5 with dt 0.2 goes to 0.3, 0.1, then -0.1 and is over; being negative, it stays over
// until set again. Time past the end is not carried into the next wait.
bool QX_BaseShot::waitHolds(float& wait, float dt) {
    if (wait < 0) return false;
    wait -= dt;
    return wait >= 0;
}

// A count below 1 starts nothing. If a cycle is running, it takes over the new bullet count, while
// its waits and counters go on.
void QX_BaseShot::startCycle(int bulletsPerShot) {
    _shotBulletNum = bulletsPerShot;
    if (_shotBulletNum < 1) {
        engine::log("子弹数目不对");
        return;
    }
    if (_shooting) return;
    _shotCount = 0;
    _volleyWait = 0;
    _lockOnPending = true;
    // Set even when the gun does not turn, so a positive gunRotateTime delays the first volley
    // either way.
    _rotateWait = _gunRotateTime;
    _shooting = true;
}

void QX_BaseShot::runCycle(float dt) {
    // A volley whose wait is already over is fired in the same step, as often as it comes.
    for (;;) {
        // Runs even when no cycle is on; the test comes after it so that a cycle ended in this
        // call fires nothing more.
        onCyclePass();
        if (!_shooting) return;
        beforeShotRotateGun();
        // The turn started above runs beside this wait. The volley wait is not counted down until
        // this one is over.
        if (waitHolds(_rotateWait, dt)) return;
        if (waitHolds(_volleyWait, dt)) return;
        beforeVolley();
        if (_lockOn && _lockOnPending) LockOn();
        if (_aiming) Aiming();
        turnGunForVolley();
        shotVolley();
        FiredShot();
        ++_shotCount;
        // Counted after firing, so even a _shotPerNum of 0 fires one volley.
        if (_shotCount >= _shotPerNum) {
            FinishedShot();
            return;
        }
        // With a wait of zero or less the loop goes round at once, so 3 such volleys leave in a
        // single step when dt is above 0. A positive wait begins its countdown at the next step.
        _volleyWait = nextVolleyWait();
        if (_volleyWait > 0) return;
    }
}
