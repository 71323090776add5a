/*
 * The constants are literals in their getters, the adjustable values live in one Switches object
 * shared by the whole process, and picture names are worked out from the stage level. A setter
 * changes what the next getter call returns and notifies nobody, so code that stored an earlier
 * value goes on using it. getMap1 and getMap2 both reach getMapNum through mapName, which keeps
 * the two pictures of a level on the same number.
 */
#include "base/PlaneConfig.h"

#include <cstdio>

namespace {

struct Switches {
    bool planeSafe = false;
    bool showCollide = false;
    bool showEnemyHpLabel = false;
    float shakeDuration = 0.8f;
    float shakeSpeed = 6.0f;
    float shakeMagnitude = 4.0f;
    float groundMoveSpd = 60.0f;
    float maskMoveSpd = 30.0f;
};

// A function-local static is built on the first call, so static initialisers in other source files
// can use the settings in whatever order they run.
Switches& switches() {
    static Switches values;
    return values;
}

std::string mapName(int stageLevelId, int part) {
    char name[64];
    std::snprintf(name, sizeof name, "Map_inside_%d_%d.png", PlaneConfig::getMapNum(stageLevelId), part);
    return name;
}

} // namespace

int PlaneConfig::getCoinSpeed() {
    return 30;
}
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

bool PlaneConfig::getPlaneSafe() {
    return switches().planeSafe;
}
void PlaneConfig::setPlaneSafe(bool on) {
    switches().planeSafe = on;
}
bool PlaneConfig::getShowCollide() {
    return switches().showCollide;
}
void PlaneConfig::setShowCollide(bool on) {
    switches().showCollide = on;
}
bool PlaneConfig::getShowEnemyHpLabel() {
    return switches().showEnemyHpLabel;
}
void PlaneConfig::setShowEnemyHpLabel(bool on) {
    switches().showEnemyHpLabel = on;
}

float PlaneConfig::getShake_dura() {
    return switches().shakeDuration;
}
float PlaneConfig::getShake_spd() {
    return switches().shakeSpeed;
}
float PlaneConfig::getShake_magni() {
    return switches().shakeMagnitude;
}
void PlaneConfig::setShakeInfo(float duration, float speed, float magnitude) {
    switches().shakeDuration = duration;
    switches().shakeSpeed = speed;
    switches().shakeMagnitude = magnitude;
}
float PlaneConfig::getGroundMoveSpd() {
    return switches().groundMoveSpd;
}
void PlaneConfig::setGroundMoveSpd(float seconds) {
    switches().groundMoveSpd = seconds;
}
float PlaneConfig::getMaskMoveSpd() {
    return switches().maskMoveSpd;
}
void PlaneConfig::setMaskMoveSpd(float seconds) {
    switches().maskMoveSpd = seconds;
}

int PlaneConfig::getMapNum(int stageLevelId) {
    if (stageLevelId <= 4) return 0;
    if (stageLevelId <= 8) return 1;
    // Integer division groups the levels by six: 9 to 14 give 0 + 2 = 2, 15 to 20 give 3. Level 39
    // gives (5 + 2) % 7 = 0, where the row starts over.
    return ((stageLevelId - 9) / 6 + 2) % 7;
}

std::string PlaneConfig::getMap1(int stageLevelId) {
    return mapName(stageLevelId, 1);
}
std::string PlaneConfig::getMap2(int stageLevelId) {
    return mapName(stageLevelId, 2);
}
std::string PlaneConfig::getMapMask() {
    return "img_ingame_bg_mask.png";
}
