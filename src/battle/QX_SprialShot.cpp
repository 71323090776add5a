/*
 * Fires fans from arms spaced evenly round the circle, the whole turning as bullets are spent. The
 * turn is not stored but derived from _shotBulletCount, which Shot() resets and shotVolley()
 * raises per bullet.
 */
#include "battle/QX_SprialShot.h"

#include "battle/QX_ShotUtils.h"

QX_SprialShot* QX_SprialShot::create() {
    return engine::createWithInit<QX_SprialShot>();
}

void QX_SprialShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& spiral = readObject(json, "Spiral");
    _wayNum = readInt(spiral, "wayNum");
    _spiralWayNum = readInt(spiral, "spiralWayNum");
    _startAngle = readFloat(spiral, "startAngle");
    _shiftAngle = readFloat(spiral, "shiftAngle");
    _betweenAngle = readFloat(spiral, "betweenAngle");
}

void QX_SprialShot::Shot() {
    const int bullets = countOf(_wayNum, _shotPerNum, _spiralWayNum);
    // Left alone while a shot runs, since a reset would make the arms jump back to the start
    // angle.
    if (bullets >= 1 && !_shooting) _shotBulletCount = 0;
    startCycle(bullets);
}

void QX_SprialShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_SprialShot::LockOn() {
    _lockOnPending = false;
    if (_spiralWayNum == 1 && _wayNum == 1) lockOnAngle(_startAngle);
}

void QX_SprialShot::Aiming() {}

void QX_SprialShot::shotVolley() {
    const bool single = _spiralWayNum == 1 && _wayNum == 1;
    // With no arms this is a division by zero in float, whose result the skipped loop never uses.
    const float armSpacing = 360.0f / static_cast<float>(_spiralWayNum);
    for (int i = 0; i < _spiralWayNum; ++i) {
        for (int j = 0; j < _wayNum; ++j) {
            // Every bullet fired turns the arms on: each arm also lies a shift past the one before.
            const float base = _startAngle + armSpacing * static_cast<float>(i) +
                               _shiftAngle * static_cast<float>(_shotBulletCount / _wayNum);
            // The whole-number division above keeps one arm's bullets on one base. With 4 arms of
            // 2 ways, start 0 and shift 5, the bases are 0, 95, 190 and 285, and the next volley
            // begins at 20.
            const float angle = fanAngle(j, _wayNum, base, _betweenAngle);
            // The gun follows the bullet here because this class empties turnGunForVolley().
            if (single) onShotRotateGun(angle);
            ShotBullet(angle);
            ++_shotBulletCount;
        }
    }
}

float QX_SprialShot::centerAngle() const {
    return _startAngle;
}
