#include "battle/WeaponShotCtrl.h"

WeaponShotCtrl* WeaponShotCtrl::create() {
    return engine::createWithInit<WeaponShotCtrl>();
}
