/*
 * Makes weapon nodes through createWithInit, which creates and initializes in one call.
 */
#include "battle/CommonWeapon.h"

CommonWeapon* CommonWeapon::create() {
    return engine::createWithInit<CommonWeapon>();
}
