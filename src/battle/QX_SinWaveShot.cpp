/*
 * Fires a fan whose bullets get wave settings along with their flight angle. LoadData() fills the
 * settings, Shot() and UpdateShot() drive the base class's cycle, and shotVolley() passes the same
 * wave speed, range and direction to each bullet of the fan.
 */
#include "battle/QX_SinWaveShot.h"

QX_SinWaveShot* QX_SinWaveShot::create() {
    return engine::createWithInit<QX_SinWaveShot>();
}

void QX_SinWaveShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& wave = readObject(json, "SinWave");
    _wayNum = readInt(wave, "wayNum");
    _centerAngle = readFloat(wave, "centerAngle");
    _waveRangeSize = readFloat(wave, "waveRangeSize");
    _waveSpeed = readFloat(wave, "waveSpeed");
    _waveInverse = readBool(wave, "waveInverse");
    _betweenAngle = readFloat(wave, "betweenAngle");
}

void QX_SinWaveShot::Shot() {
    startCycle(countOf(_wayNum, _shotPerNum));
}

void QX_SinWaveShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_SinWaveShot::LockOn() {
    // Cleared for wider fans too, which never lock on; only a single way has its centre turned to
    // the target.
    _lockOnPending = false;
    if (_wayNum == 1) lockOnAngle(_centerAngle);
}

void QX_SinWaveShot::Aiming() {
    if (_wayNum == 1) aimAngle(_centerAngle);
}

void QX_SinWaveShot::shotVolley() {
    for (int i = 0; i < _wayNum; ++i)
        ShotBullet(fanAngle(i, _wayNum, _centerAngle, _betweenAngle), false, nullptr, 0, true, _waveSpeed,
                   _waveRangeSize, _waveInverse);
}

float QX_SinWaveShot::centerAngle() const {
    return _centerAngle;
}
