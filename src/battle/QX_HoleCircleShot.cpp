/*
 * Fires a ring of evenly spaced bullets with an optional gap, leaving the timing and the gun's
 * turn to the base's volley cycle. That cycle calls back here: beforeVolley fixes the gap's edges,
 * lock-on or aiming may then move the centre, and shotVolley leaves out the bullets between those
 * edges.
 */
#include "battle/QX_HoleCircleShot.h"

#include "battle/QX_ShotUtils.h"

QX_HoleCircleShot* QX_HoleCircleShot::create() {
    return engine::createWithInit<QX_HoleCircleShot>();
}

void QX_HoleCircleShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& circle = readObject(json, "Circle");
    _circleBulletNum = readInt(circle, "circleBulletNum");
    _holeCircle = readBool(circle, "holeCircle");
    _holeCenterAngle = readFloat(circle, "holeCenterAngle");
    _holeSize = readFloat(circle, "holeSize");
}

void QX_HoleCircleShot::Shot() {
    startCycle(countOf(_circleBulletNum, _shotPerNum));
}

void QX_HoleCircleShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_HoleCircleShot::LockOn() {
    // lockOnAngle clears this flag as well, but a ring without a hole never calls it and would
    // stay pending.
    _lockOnPending = false;
    if (_holeCircle) lockOnAngle(_holeCenterAngle);
}

void QX_HoleCircleShot::Aiming() {
    if (_holeCircle) aimAngle(_holeCenterAngle);
}

void QX_HoleCircleShot::beforeVolley() {
    // The gap is taken before this volley's lock-on: a new centre moves it from the next one on.
    _holeCenterAngle = QX_ShotUtils::GetNormalizedAngle(_holeCenterAngle);
    _gapLow = _holeCenterAngle - _holeSize / 2;
    _gapHigh = _holeCenterAngle + _holeSize / 2;
}

void QX_HoleCircleShot::shotVolley() {
    if (_circleBulletNum <= 0) return;
    const float spacing = 360.0f / static_cast<float>(_circleBulletNum);
    for (int i = 0; i < _circleBulletNum; ++i) {
        const float angle = spacing * static_cast<float>(i);
        // With 12 bullets the spacing is 30; a centre of 90 and a size of 60 skip 60, 90 and 120,
        // so nine are fired.
        if (_holeCircle && angle >= _gapLow && angle <= _gapHigh) continue;
        ShotBullet(angle);
    }
}

float QX_HoleCircleShot::centerAngle() const {
    return _holeCenterAngle;
}
