/*
 * Pins the fixed game numbers, the level-to-background rule and the adjustable settings of
 * PlaneConfig. The settings are static and outlive a test, so the last test reads the load values
 * before changing them and restores them at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/PlaneConfig.h"

namespace {

TEST(PlaneConfig, TheBattleAndUnlockNumbers) {
    EXPECT_EQ(PlaneConfig::getCoinSpeed(), 30);
    EXPECT_EQ(PlaneConfig::getATKLevelId(), 5);
    EXPECT_EQ(PlaneConfig::getLevelEndNum(), 64);
    EXPECT_EQ(PlaneConfig::getEnergyCost(), 10);
    EXPECT_EQ(PlaneConfig::getShopUnlockLevel(), 8);
    EXPECT_EQ(PlaneConfig::getEquipUnlockLevel(), 8);
}

TEST(PlaneConfig, BackgroundNumbersRunThroughSevenPicturesEverySixLevelsFromLevelNine) {
    struct Range {
        int first, last, picture;
    };
    // Pictures 0 and 1 cover four levels each. From level 9 the number is ((id - 9) / 6 + 2) % 7:
    // level 33 gives 4 + 2 = 6, level 39 gives 5 + 2 = 7 and wraps to 0, level 63 gives 9 + 2 = 11
    // and wraps to 4.
    for (const Range& r : {Range{1, 4, 0}, Range{5, 8, 1}, Range{9, 14, 2}, Range{15, 20, 3},
                           Range{33, 38, 6}, Range{39, 44, 0}, Range{63, 64, 4}})
        for (int id = r.first; id <= r.last; ++id) {
            EXPECT_EQ(PlaneConfig::getMapNum(id), r.picture) << id;
            const std::string n = std::to_string(r.picture);
            EXPECT_EQ(PlaneConfig::getMap1(id), "Map_inside_" + n + "_1.png") << id;
            EXPECT_EQ(PlaneConfig::getMap2(id), "Map_inside_" + n + "_2.png") << id;
        }
    EXPECT_EQ(PlaneConfig::getMapMask(), "img_ingame_bg_mask.png");
}

TEST(PlaneConfig, SwitchesAndSettingsStartAtTheirLoadValuesAndTakeWhatIsSet) {
    // These hold only while no earlier code in the process has called the setters.
    EXPECT_FALSE(PlaneConfig::getPlaneSafe());
    EXPECT_FALSE(PlaneConfig::getShowCollide());
    EXPECT_FALSE(PlaneConfig::getShowEnemyHpLabel());
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_dura(), 0.8f);
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_spd(), 6.0f);
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_magni(), 4.0f);
    EXPECT_FLOAT_EQ(PlaneConfig::getGroundMoveSpd(), 60.0f);
    EXPECT_FLOAT_EQ(PlaneConfig::getMaskMoveSpd(), 30.0f);

    PlaneConfig::setPlaneSafe(true);
    PlaneConfig::setShowCollide(true);
    PlaneConfig::setShowEnemyHpLabel(true);
    PlaneConfig::setShakeInfo(1.5f, 3, 2);
    EXPECT_TRUE(PlaneConfig::getPlaneSafe());
    EXPECT_TRUE(PlaneConfig::getShowCollide());
    EXPECT_TRUE(PlaneConfig::getShowEnemyHpLabel());
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_dura(), 1.5f);
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_spd(), 3.0f);
    EXPECT_FLOAT_EQ(PlaneConfig::getShake_magni(), 2.0f);

    // Restores the load values for whatever runs later in the same process.
    PlaneConfig::setPlaneSafe(false);
    PlaneConfig::setShowCollide(false);
    PlaneConfig::setShowEnemyHpLabel(false);
    PlaneConfig::setShakeInfo(0.8f, 6, 4);
}

} // namespace
