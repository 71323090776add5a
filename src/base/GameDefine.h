#pragma once
// Kinds of weapons, skills and talent bonuses with the texts the game database names them by,
// and the small converters and rules the battle and the meta-game screens share.

#include <string>
#include <vector>

#include <json11.hpp>

struct TalentData;

// Equipment and weapon slot kind; 0 is none.
enum class WeaponType : int {
    None = 0,
    MainGun = 1,
    WingGun = 2,
    Missile = 3,
    Drone = 4,
    Armour = 5,
};

// Kind of a battle pickup. No other value is dropped.
enum class ItemType : int {
    Coin = 1,
    HpSmall = 2,
    HpLarge = 3,
    Silver = 4,
    Skill = 6,
    Super = 7,
    Trigger3s1 = 8,
    BonusCoin = 9,
};

// Kind of a skill row; 0 is none.
enum class SkillType : int {
    None = 0,
    Weapon = 1,
    Skill = 2,
};

// Kind of a talent bonus; 0 is none.
enum class TalentType : int {
    None = 0,
    MainGunATK = 1,
    WingGunATK = 2,
    MissileATK = 3,
    DroneATK = 4,
    FireRate = 5,
    MaxHP = 6,
    DamageReduce = 7,
    HealAdd = 8,
};

// Kind texts: empty for values without one; texts compare byte for byte, so any other text
// (a trailing blank, another case) gives the none value.
std::string weaponTypeToString(WeaponType type);
WeaponType stringToWeaponType(const std::string& text);
std::string skillTypeToString(SkillType type);
SkillType stringToSkillType(const std::string& text);
std::string changeTalentTypeToString(TalentType type);
TalentType changeStringToTalentType(const std::string& text);

// Small light icon of a weapon kind, empty for none.
std::string getWeaponTypeResImg(WeaponType type);
// Big icon of a weapon kind; the dark main-gun icon for none.
std::string getWeaponTypeIcon(WeaponType type);

// The percentage of two successive increases by x percent.
float doublePercent(float x);

bool isHardLevel(int level);

// The next talent of the tree can be learned once the player level reaches its requirement.
bool canUnlockTalent(const TalentData& talent);
// The same rule over given progress values.
bool canUnlockTalent(const TalentData& talent, int usrLevel, int unlockTalentIdx);

// Resource counter text: below 1000 the number itself, then thousands with two significant
// digits ("1.5k", "12k"), from 99,500 on whole thousands ("100k"); negatives get a "-".
std::string changeToK(int n);

// The parsed document of a resource file; null when the file is missing, empty or not JSON.
json11::Json getJsonFileData(const std::string& fileName);

// Appends the pieces of s cut at every occurrence of separator; a trailing separator adds no
// empty last piece and an empty text appends nothing.
void SplitString(const std::string& s, std::vector<std::string>& v, const std::string& separator);

// The numbers of a text such as "101-102-103", in order.
std::vector<int> getWeaponIds(const std::string& text);
