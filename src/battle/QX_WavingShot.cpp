/*
 * Fires fans of bullets whose centre angle swings on a sine of a step counter. Shot restarts the
 * counter and hands over to the base class cycle, UpdateShot drives that cycle, and the
 * onCyclePass and beforeVolley overrides each advance the counter that shotVolley reads.
 */
#include "battle/QX_WavingShot.h"

#include <cmath>

QX_WavingShot* QX_WavingShot::create() {
    return engine::createWithInit<QX_WavingShot>();
}

void QX_WavingShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& waving = readObject(json, "Waving");
    _wayNum = readInt(waving, "wayNum");
    _waveCenterAngle = readFloat(waving, "waveCenterAngle");
    _waveRangeSize = readFloat(waving, "waveRangeSize");
    _waveSpeed = readFloat(waving, "waveSpeed");
    _betweenAngle = readFloat(waving, "betweenAngle");
}

void QX_WavingShot::Shot() {
    const int bullets = countOf(_wayNum, _shotPerNum);
    // A repeated call while _shooting is set keeps the step, so the swing does not jump back.
    if (bullets >= 1 && !_shooting) _stepCount = 0;
    startCycle(bullets);
}

void QX_WavingShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_WavingShot::onCyclePass() {
    ++_stepCount; // every pass, shooting or not
}

void QX_WavingShot::beforeVolley() {
    ++_stepCount;
}

void QX_WavingShot::LockOn() {
    lockOnAngle(_waveCenterAngle);
}

void QX_WavingShot::Aiming() {
    aimAngle(_waveCenterAngle);
}

void QX_WavingShot::shotVolley() {
    // With centre 90, range 60 and speed 10, step 0 gives 90 and step 16 about 90 + 30 * sin(1.6)
    // = 120.
    const float base = _waveCenterAngle +
                       _waveRangeSize * 0.5f * std::sin(static_cast<float>(_stepCount) * _waveSpeed / 100);
    for (int i = 0; i < _wayNum; ++i)
        ShotBullet(fanAngle(i, _wayNum, base, _betweenAngle));
}

float QX_WavingShot::centerAngle() const {
    return _waveCenterAngle;
}
