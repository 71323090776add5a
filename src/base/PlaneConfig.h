#pragma once
// Fixed battle and unlock constants shared with the menus.

class PlaneConfig {
public:
    // Energy that starting a level costs.
    static int getEnergyCost();
    // Number of stage levels; map level L is played as stage levels 4L - 3 to 4L.
    static int getLevelEndNum();
    // Highest passed level from which the shop and the equipment tabs open.
    static int getShopUnlockLevel();
    static int getEquipUnlockLevel();
    // First stage level with the full three-choice view.
    static int getATKLevelId();
};
