#include "base/PlaneConfig.h"

int PlaneConfig::getEnergyCost() {
    return 10;
}
int PlaneConfig::getLevelEndNum() {
    return 64;
}
int PlaneConfig::getShopUnlockLevel() {
    return 8;
}
int PlaneConfig::getEquipUnlockLevel() {
    return 8;
}
int PlaneConfig::getATKLevelId() {
    return 5;
}
