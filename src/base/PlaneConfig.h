#pragma once
// Fixed battle and unlock constants shared with the menus, a few process-wide switches and
// settings (never saved; they start with their load values), and the names of the battle
// background pictures.

#include <string>

class PlaneConfig {
public:
    // Speed of dropped coins.
    static int getCoinSpeed();
    // Energy that starting a level costs.
    static int getEnergyCost();
    // Number of stage levels; map level L is played as stage levels 4L - 3 to 4L.
    static int getLevelEndNum();
    // Highest passed level from which the shop and the equipment tabs open.
    static int getShopUnlockLevel();
    static int getEquipUnlockLevel();
    // First stage level with the full three-choice view; below it the plane starts with its
    // super weapons and skills drop as pickups.
    static int getATKLevelId();

    // The player's plane takes no damage.
    static bool getPlaneSafe();
    static void setPlaneSafe(bool on);
    // Every fighting step draws the collide shapes.
    static bool getShowCollide();
    static void setShowCollide(bool on);
    // Enemies carry an HP label.
    static bool getShowEnemyHpLabel();
    static void setShowEnemyHpLabel(bool on);

    // Camera shake: duration, speed and magnitude, set together.
    static float getShake_dura();
    static float getShake_spd();
    static float getShake_magni();
    static void setShakeInfo(float duration, float speed, float magnitude);
    // Seconds the ground and the background masks take to scroll one tile.
    static float getGroundMoveSpd();
    static void setGroundMoveSpd(float seconds);
    static float getMaskMoveSpd();
    static void setMaskMoveSpd(float seconds);

    // Background pictures of a stage level: "Map_inside_<n>_1.png" and "..._2.png" with the
    // background number of getMapNum, and the mask picture.
    static std::string getMap1(int stageLevelId);
    static std::string getMap2(int stageLevelId);
    static std::string getMapMask();
    // 0 up to stage level 4, 1 for 5 to 8, then a new picture every six levels, seven in turn.
    static int getMapNum(int stageLevelId);
};
