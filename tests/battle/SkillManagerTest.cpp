/*
 * Checks the lookups that turn database rows into skills, display texts, weapons and plane upgrade
 * levels. Most tests query small prepared rows and compare single fields, including how NULL cells
 * and absent rows are answered. The last one goes through the sample tables, gathers the weapon
 * ids from several sources and builds each weapon with its real shot file. The manager is shared
 * and the language comes from the running application, so a test that needs another language
 * installs an application of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "battle/CommonWeapon.h"
#include "battle/SkillManager.h"
#include "screens/Equip.h"
#include "support/PlaneTest.h"

namespace {

using battletest::PlaneTest;

class SkillManagerTest : public PlaneTest {
protected:
    SkillManager* skills() { return SkillManager::getInstance(); }
    // The cells of the first column of a query.
    static std::vector<std::string> column(const std::string& query) {
        // One entry per row in the order of the result, with NULL as the text "NULL"; a query
        // without rows gives an empty list.
        std::vector<std::string> out;
        QXSQLiteManager::getInstance()->getDataInfo(
            query,
            [](void* user, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(user)->push_back(values[0] ? values[0] : "NULL");
                return 0;
            },
            &out);
        return out;
    }
};

TEST_F(SkillManagerTest, OnlyTheCodeZhReadsTheChineseTexts) {
    struct Case {
        const char* code;
        const char* title;
    };
    // The code has to match "zh" exactly: "zh-CN" and the empty code fall back to English like any
    // other language.
    const Case cases[] = {
        {"zh", "中文"}, {"en", "English"}, {"ja", "English"}, {"zh-CN", "English"}, {"", "English"}};
    // One application serves all cases and only its code changes, so the test also shows that the
    // language is read at each lookup and not remembered from the first.
    battletest::LanguageApp app;
    for (const Case& c : cases) {
        app.code = c.code;
        EXPECT_EQ(skills()->getSkillDisplayInfo(9001, 1).title, c.title) << c.code;
        // The texts can be reached in two ways, through the display lookup and through the skill
        // itself, and both must follow the language.
        Skill* skill = skills()->getSkillFromDB(9001, 1);
        ASSERT_NE(skill, nullptr) << c.code;
        EXPECT_EQ(skill->getDisplayInfo().title, c.title) << c.code;
    }
}

TEST_F(SkillManagerTest, TheWeaponListSplitsAtDashesWhileTheDeployLookupReadsItsFirstNumber) {
    Skill* every = skills()->getSkillFromDB(9001, 1);
    Skill* two = skills()->getSkillFromDB(9002, 1);
    ASSERT_NE(every, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(every->getWeaponIds(), std::vector<int>{0});
    // The same cell is read in two ways: the skill keeps the whole list, 101 and 102, while the
    // deploy lookup stops at the dash and answers 101. For 9001 both see the single number 0.
    EXPECT_EQ(two->getWeaponIds(), (std::vector<int>{101, 102}));
    EXPECT_EQ(skills()->getSkillDeployWeaponId(9002, 1), 101);
    EXPECT_EQ(skills()->getSkillDeployWeaponId(9001, 1), 0);
    EXPECT_EQ(skills()->getSkillAddWeaponId(9003, 1), 201);
}

TEST_F(SkillManagerTest, EffectCellsAreReadAsTheirColumnSaysAndNullKeepsTheDefault) {
    Skill* skill = skills()->getSkillFromDB(9001, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getSkillId(), 9001);
    EXPECT_EQ(skill->getLevel(), 1);
    const SkillEffectInfo& effect = skill->getEffectInfo();
    EXPECT_EQ(effect.fireRateAdd, 12.0f); // an integer column: the leading integer
    EXPECT_EQ(effect.hpRecover, 12.5f);   // a real column
    // An unset number is -1, which keeps it apart from a real effect of 0, while the flags below
    // fall back to false.
    EXPECT_EQ(effect.dmgAdd, -1.0f);      // NULL
    EXPECT_EQ(effect.addWeaponId, -1);
    EXPECT_EQ(effect.shotWayMainAdd, -1);
    EXPECT_FALSE(effect.split);
    EXPECT_FALSE(effect.blast);
    EXPECT_EQ(effect.coinExpAdd, -1.0f);
}

TEST_F(SkillManagerTest, ASkillKeepsItsTextsButNotTheWeaponKindIconWhichTheTextLookupGives) {
    Skill* skill = skills()->getSkillFromDB(9001, 1);
    ASSERT_NE(skill, nullptr);
    const SkillDisplayInfo& shown = skill->getDisplayInfo();
    EXPECT_EQ(shown.img_icon, "icon.png");
    EXPECT_EQ(shown.info_1, "about");
    EXPECT_EQ(shown.info_skill_3, "c");
    EXPECT_EQ(shown.img_weaponTypeIcon, "");
    // The same skill and level give an icon here and an empty string above, so code that shows the
    // weapon kind has to use the text lookup.
    EXPECT_EQ(skills()->getSkillDisplayInfo(9001, 1).img_weaponTypeIcon, "type.png");
    // NULL texts stay empty.
    EXPECT_EQ(skills()->getSkillDisplayInfo(9002, 1).img_icon, "");
}

TEST_F(SkillManagerTest, APlaneLevelComesFromTheTableOfItsNumber) {
    const UpgradeInfo info = skills()->getUpgradeInfoFromDB(3, 7);
    EXPECT_EQ(info.tableNum, 3);
    EXPECT_EQ(info.level, 7);
    EXPECT_EQ(info.fireRate, "fast");
    // Both tables are asked for level 7, so the coin value 777 is what proves that the row came
    // from table 3 and not from table 2.
    EXPECT_EQ(info.upgradeCoin, 777);
    EXPECT_GT(info.progress, 0.0f);
    EXPECT_GT(info.atk, 0.0f);
    const UpgradeInfo other = skills()->getUpgradeInfoFromDB(2, 7);
    EXPECT_EQ(other.tableNum, 2);
    EXPECT_NE(other.upgradeCoin, 777);
}

TEST_F(SkillManagerTest, LookupsWithoutARowLogAndAnswerTheDefaults) {
    engine::LogCapture logs;
    EXPECT_EQ(skills()->getWeaponIcon(777), "");
    EXPECT_EQ(skills()->getSkillMaxLevel(777), -1);
    EXPECT_EQ(skills()->getSkillAddWeaponId(777, 1), -1);
    // Skill 9001 exists, but not at level 2, so the level has to match as well as the id.
    EXPECT_EQ(skills()->getSkillDeployWeaponId(9001, 2), -1);
    EXPECT_EQ(skills()->getWeaponTypeFromDB(777), WeaponType::None);
    EXPECT_EQ(skills()->getWeaponFromDB(777), nullptr);
    EXPECT_EQ(skills()->getSkillFromDB(9001, 2), nullptr);
    EXPECT_EQ(skills()->getSkillDisplayInfo(777, 1).title, "");
    const UpgradeInfo top = skills()->getUpgradeInfoFromDB(3, 999);
    // Even without a row the answer keeps the table number asked for; the negative coin value
    // marks the end of the upgrades.
    EXPECT_EQ(top.tableNum, 3);
    EXPECT_LT(top.upgradeCoin, 0); // no further upgrade
    // The nine lookups above each log one line, so the exact count catches a silent lookup as well
    // as one that logs twice.
    EXPECT_EQ(logs.count("SkillManager: no "), 9u);
}

TEST_F(SkillManagerTest, AWeaponRowMakesAWeaponOfItsKind) {
    CommonWeapon* drone = skills()->getWeaponFromDB(501);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->getWeaponId(), 501);
    EXPECT_EQ(drone->getWeaponName(), "Wisp");
    EXPECT_EQ(drone->getWeaponType(), WeaponType::Drone);
    EXPECT_EQ(drone->getFileName(), "weapon_501.json");
    // A weapon of the drone kind also gets its own node, which has to exist as soon as the weapon
    // is made.
    EXPECT_NE(drone->getDroneNode(), nullptr);
    EXPECT_EQ(skills()->getWeaponTypeFromDB(401), WeaponType::Armour);
    EXPECT_EQ(skills()->getWeaponIcon(101), "equip_icon_101.png");
    EXPECT_EQ(skills()->getSkillMaxLevel(10101), 3);
}

TEST_F(SkillManagerTest, TheColumnMapNamesEachColumnAsItself) {
    // The size is fixed on purpose: a column added to or taken from the map has to be changed here
    // too.
    EXPECT_EQ(SkillManager::skillInfoColumnName.size(), 43u);
    for (const auto& entry : SkillManager::skillInfoColumnName)
        EXPECT_EQ(entry.first, entry.second);
}

// What the plane can ask the sample tables for is there.
TEST_F(SkillManagerTest, TheSampleTablesHoldEveryWeaponAndSkillThePlaneAsksFor) {
    // A set, because the same weapon may be named by the equipment list, by the ids below and by
    // the skill table, and needs checking only once.
    std::set<int> weapons(equipList.begin(), equipList.end());
    for (int id : {9101, 9102, 9103, 9104, 9105, 9106, 9201, 9202, 9203, 9204, 9301, 9302, 9303, 9304, 9501,
                   9502, 9503})
        weapons.insert(id);
    // The condition keeps out NULL cells and the values 0 and below, which name no weapon.
    for (const std::string& id : column("SELECT DISTINCT 武器增加id FROM 技能表 WHERE 武器增加id > 0"))
        weapons.insert(std::stoi(id));
    const std::filesystem::path assets = std::filesystem::path(MERIVAND_SOURCE_DIR) / "content" / "assets";
    for (int id : weapons) {
        const std::string file = "weapon_" + std::to_string(id) + ".json";
        std::ifstream in(assets / file);
        // The shot file is copied from the assets to where the weapon looks for it, and this has
        // to happen before getWeaponFromDB. An asset that cannot be opened is copied as empty
        // text, so the problem shows up in the checks that follow.
        put(file, std::string(std::istreambuf_iterator<char>(in), {}));
        engine::LogCapture logs;
        CommonWeapon* weapon = skills()->getWeaponFromDB(id);
        ASSERT_NE(weapon, nullptr) << id;
        EXPECT_NE(weapon->getWeaponType(), WeaponType::None) << id;
        EXPECT_EQ(weapon->getFileName(), file) << id;
        // Its shot file reads whole.
        EXPECT_GT(weapon->getInterval(), 0.0f) << id;
        EXPECT_EQ(logs.count("WeaponShotCtrl"), 0u) << id;
    }
    // 类型 agrees with weaponType.
    EXPECT_EQ(
        column(
            "SELECT COUNT(*) FROM 武器表 WHERE 类型 <> CASE weaponType WHEN 1 THEN '主炮' WHEN 2 THEN '副炮' "
            "WHEN 3 THEN '导弹' WHEN 4 THEN '无人机' WHEN 5 THEN '装甲' END"),
        std::vector<std::string>{"0"});
    // A rarity step may name a skill by its id; each one named must exist at level 1 at least.
    for (const std::string& id : column("SELECT DISTINCT skillId FROM WeaponRarityUp WHERE skillId > 0"))
        EXPECT_NE(skills()->getSkillFromDB(std::stoi(id), 1), nullptr) << id;
    // Every skill level has its texts in both languages.
    EXPECT_EQ(column("SELECT COUNT(*) FROM 技能表 WHERE 技能信息id NOT IN (SELECT id FROM 技能信息表_CN) OR "
                     "技能信息id "
                     "NOT IN (SELECT id FROM 技能信息表_US)"),
              std::vector<std::string>{"0"});
    // Planes 1 to 5 have an upgrade table each, and each has to begin with a row for level 1.
    for (int plane = 1; plane <= 5; ++plane)
        EXPECT_EQ(skills()->getUpgradeInfoFromDB(plane, 1).level, 1) << plane;
}

} // namespace
