/*
 * Fires a single bullet a volley along _angle, while the base's runCycle does the waiting and
 * calls back into the overrides here.
 */
#include "battle/QX_LinearShot.h"

QX_LinearShot* QX_LinearShot::create() {
    return engine::createWithInit<QX_LinearShot>();
}

void QX_LinearShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    _angle = readFloat(readObject(json, "Linear"), "angle");
}

void QX_LinearShot::Shot() {
    startCycle(countOf(_shotPerNum, 1));
}

void QX_LinearShot::UpdateShot(float dt) {
    runCycle(dt);
}

void QX_LinearShot::LockOn() {
    // Overwrites the angle read from the file; later volleys start from the new one.
    lockOnAngle(_angle);
}

void QX_LinearShot::Aiming() {
    aimAngle(_angle);
}

void QX_LinearShot::shotVolley() {
    ShotBullet(_angle);
}

float QX_LinearShot::centerAngle() const {
    return _angle;
}
