/*
 * Scatters single bullets over an angle range, with the speed and the pause drawn anew each time.
 * Shot() and UpdateShot() leave the pacing to the base class's cycle, and this class supplies what
 * differs: the volley, the wait after it and the centre angle.
 */
#include "battle/QX_RandomShot.h"

#include <cmath>

#include "engine/Random.h"

QX_RandomShot* QX_RandomShot::create() {
    return engine::createWithInit<QX_RandomShot>();
}

void QX_RandomShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& random = readObject(json, "Random");
    _randomCenterAngle = readFloat(random, "randomCenterAngle");
    _randomRangeRotation = readFloat(random, "randomRangeRotation");
    _randomSpeedMin = readFloat(random, "randomSpeedMin");
    _randomSpeedMax = readFloat(random, "randomSpeedMax");
    _randomDelayMin = readFloat(random, "randomDelayMin");
    _randomDelayMax = readFloat(random, "randomDelayMax");
    _evenlyDistribute = readBool(random, "evenlyDistribute");
}

void QX_RandomShot::Shot() {
    // A volley is one bullet here, so the number of volleys is also the number of bullets.
    startCycle(countOf(_shotPerNum, 1));
}

void QX_RandomShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_RandomShot::LockOn() {
    lockOnAngle(_randomCenterAngle);
}

void QX_RandomShot::Aiming() {
    aimAngle(_randomCenterAngle);
}

void QX_RandomShot::shotVolley() {
    // Drawn before the angle; swapping the two draws would change the shots that a given random
    // sequence produces.
    _bulletSpeed = engine::random(_randomSpeedMin, _randomSpeedMax); // kept for the later bullets
    float low = _randomCenterAngle - _randomRangeRotation / 2;
    const float high = _randomCenterAngle + _randomRangeRotation / 2;
    float top = high;
    if (_evenlyDistribute) {
        // The range a quarter at a time, a quarter of the shot's bullets each.
        const int group = _shotBulletNum <= 3 ? 1 : static_cast<int>(std::floor(_shotBulletNum * 0.25));
        // With the centre at 180, a range of 80 and 12 bullets, a quarter is 20 degrees and a
        // group 3 bullets: bullets 0 to 2 fall in 140 to 160, bullets 9 to 11 in 200 to 220. The
        // group is at least 1, which keeps the division below from dividing by zero.
        const float quarter = std::fabs(high - low) * 0.25f;
        const float w = std::floor(static_cast<float>(_shotCount) / static_cast<float>(group));
        const float start = low;
        low = start + quarter * w;
        top = start + quarter * (w + 1);
    }
    ShotBullet(engine::random(low, top));
}

float QX_RandomShot::nextVolleyWait() {
    return engine::random(_randomDelayMin, _randomDelayMax);
}

float QX_RandomShot::centerAngle() const {
    return _randomCenterAngle;
}
