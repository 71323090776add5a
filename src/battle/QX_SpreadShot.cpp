/*
 * Fires a fan that is turned a little further with each volley. _shift carries the turn from one
 * volley to the next: Shot() sets it back for a new shot, and shotVolley() adds it to every angle
 * before raising it.
 */
#include "battle/QX_SpreadShot.h"

QX_SpreadShot* QX_SpreadShot::create() {
    return engine::createWithInit<QX_SpreadShot>();
}

void QX_SpreadShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    const json11::Json& spread = readObject(json, "Spread");
    _wayNum = readInt(spread, "wayNum");
    _centerAngle = readFloat(spread, "centerAngle");
    _betweenAngle = readFloat(spread, "betweenAngle");
    _shiftAngle = readFloat(spread, "shiftAngle");
}

void QX_SpreadShot::Shot() {
    const int bullets = countOf(_wayNum, _shotPerNum);
    // Only a shot that can really begin resets the turn; a call during a running shot must not
    // throw its fan back.
    if (bullets >= 1 && !_shooting) _shift = 0;
    startCycle(bullets);
}

void QX_SpreadShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_SpreadShot::LockOn() {
    lockOnAngle(_centerAngle);
}

void QX_SpreadShot::Aiming() {
    aimAngle(_centerAngle);
}

void QX_SpreadShot::shotVolley() {
    for (int i = 0; i < _wayNum; ++i)
        ShotBullet(fanAngle(i, _wayNum, _centerAngle, _betweenAngle) + _shift);
    // The last volley adds nothing: 3 volleys with a shift of 10 are turned by 0, 10 and 20.
    if (_shotCount + 1 < _shotPerNum) _shift += _shiftAngle;
}

float QX_SpreadShot::centerAngle() const {
    return _centerAngle;
}
