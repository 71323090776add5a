#pragma once
// Reads the game tables of weapons, skills, skill texts and plane upgrade levels. Every
// lookup runs one statement and answers from its first row; a lookup that finds no row logs it
// and answers the record's defaults (-1, an empty text, no weapon, no skill).
//
// Skill texts come from 技能信息表_CN when the device language code is exactly "zh", else from
// 技能信息表_US. Nothing here writes to the database.

#include <map>
#include <string>
#include <vector>

#include "base/GameDefine.h"
#include "battle/Skill.h"
#include "engine/Ref.h"

class CommonWeapon;

// One level of one plane (武器升级_<plane + 1>).
struct UpgradeInfo {
    int tableNum = 0; // the table asked for: the plane + 1
    int level = -1;
    float progress = 0;
    int showAtk = 0;
    float atk = 0;
    int hp = 0;
    std::string fireRate;
    int upgradeCoin = -1; // negative: the highest level (also when the row is missing)
};

class SkillManager : public engine::Ref {
public:
    // Every column name the row callbacks read, each mapped to itself.
    static const std::map<std::string, std::string> skillInfoColumnName;

    // Created on the first call, never freed.
    static SkillManager* getInstance();
    bool init() { return true; }

    std::string getWeaponIcon(int weaponId);
    int getSkillMaxLevel(int skillId);
    int getSkillAddWeaponId(int skillId, int level);
    // The first id of the list of weapons the skill acts on.
    int getSkillDeployWeaponId(int skillId, int level);
    WeaponType getWeaponTypeFromDB(int weaponId);
    // A new weapon, autoreleased, for the caller to attach; none without a row.
    CommonWeapon* getWeaponFromDB(int weaponId);
    UpgradeInfo getUpgradeInfoFromDB(int tableNum, int level);
    SkillDisplayInfo getSkillDisplayInfo(int skillId, int level);
    // Autoreleased; none without a row.
    Skill* getSkillFromDB(int skillId, int level);

    // The row callbacks; user is a list of the callback's records.
    static int dbGetWeaponIcon(void* user, int columnCount, char** values, char** names);
    static int dbGetSkillMaxLevel(void* user, int columnCount, char** values, char** names);
    static int dbGetSkillAddWeaponId(void* user, int columnCount, char** values, char** names);
    static int dbGetSkillDeployWeaponId(void* user, int columnCount, char** values, char** names);
    static int dbGetWeaponType(void* user, int columnCount, char** values, char** names);
    static int dbGetWeaopon(void* user, int columnCount, char** values, char** names);
    static int dbGetUpgradeInfo(void* user, int columnCount, char** values, char** names);
    static int dbGetSkillDisplayInfo(void* user, int columnCount, char** values, char** names);
    static int dbGetSkill(void* user, int columnCount, char** values, char** names);

    // One cell of a skill row into the record it belongs to; other columns are ignored.
    static void initDbSkillData(const std::string& name, const char* value, int& skillId, int& level,
                                std::vector<int>& weaponIds, SkillDisplayInfo& display,
                                SkillEffectInfo& effect);

    // The skill text table of the device language.
    static const char* skillInfoTable();

private:
    SkillManager() = default;
};
