/*
 * Fires one homing bullet a volley from its own short loop instead of the base's runCycle, so the
 * cycle's hooks play no part.
 */
#include "battle/QX_HomingShot.h"

#include "battle/QX_Object.h"
#include "battle/QX_ShotUtils.h"

QX_HomingShot* QX_HomingShot::create() {
    return engine::createWithInit<QX_HomingShot>();
}

void QX_HomingShot::LoadData(const std::string& fileName) {
    const json11::Json json = readFile(fileName);
    if (json.is_null()) return;
    LoadBaseData(readObject(json, "Base"));
    _homingAngleSpeed = readFloat(readObject(json, "Homing"), "homingAngleSpeed");
}

void QX_HomingShot::Shot() {
    startCycle(countOf(_shotPerNum, 1)); // its rotate wait and lock-on stay unused
}

void QX_HomingShot::UpdateShot(float dt) {
    for (;;) {
        if (!_shooting) return;
        if (waitHolds(_volleyWait, dt)) return;
        // Worked out afresh for each volley, so a bullet starts toward where the target is at that
        // moment.
        ShotBullet(QX_ShotUtils::GetAngleFromTwoPosition(_muzzle, _target), true, _target, _homingAngleSpeed);
        FiredShot();
        ++_shotCount;
        if (_shotCount >= _shotPerNum) {
            FinishedShot();
            return;
        }
        _volleyWait = _shotPerIntervalTime;
        // An interval of 0 or less goes round the loop again instead of ending the step here.
        if (_volleyWait > 0) return;
    }
}
