#pragma once
// One level of one skill as the skill table holds it: its id and level, the weapons it acts on,
// its texts and pictures and the effect values it brings.

#include <string>
#include <vector>

#include "engine/Ref.h"

// Texts and pictures of one skill level (the skill text tables' columns).
struct SkillDisplayInfo {
    std::string title;
    std::string img_icon;
    std::string img_weaponTypeIcon;
    std::string info_1;
    std::string info_skill_1;
    std::string info_skill_2;
    std::string info_skill_3;
};

// What one skill level does. A negative value (or false) leaves that quantity alone: a NULL
// cell keeps its default.
struct SkillEffectInfo {
    int addWeaponId = -1;          // 武器增加id: a weapon the skill adds; 0 or less none
    int shotWayMainAdd = -1;       // 主弹道增加
    int shotWaySideAdd = -1;       // 侧弹道增加
    int angleRandomRangeAdd = -1;  // 角度随机范围增加%
    int shotWayAdd = -1;           // 弹道数增加
    int bulletNumAdd = -1;         // 子弹数增加个
    float bulletWidthAdd = -1.0f;  // 宽度增加%
    float bulletRadiusAdd = -1.0f; // 半径增加%
    float bulletLifeAdd = -1.0f;   // 射程增加%
    bool split = false;            // 击中分裂次
    int penetrateAdd = -1;         // 穿透次
    int ejectionAdd = -1;          // 弹射次
    int refractionAdd = -1;        // 折射次
    float fireRateAdd = -1.0f;     // 射速增加%
    float dmgDecay = -1.0f;        // 伤害衰减%
    float dmgAdd = -1.0f;          // 伤害增加%
    float criticalRate = -1.0f;    // 暴率%
    float criticalDmgAdd = -1.0f;  // 暴击增伤%
    float hpRecover = -1.0f;       // 生命恢复%
    float hpMaxAdd = -1.0f;        // 生命上限增加% (points)
    float coinMagnetAdd = -1.0f;   // 金币吸附%
    bool blast = false;            // 次级爆炸
    float bulletSpeedAdd = -1.0f;  // 子弹初速度增加%
    float trackAtkAdd = -1.0f;     // 追踪atk增加%
    float penetrateAtkAdd = -1.0f; // 穿透atk增加%
    float ejectionAtkAdd = -1.0f;  // 弹射atk增加%
    float hpDropAdd = -1.0f;       // hp掉率增加%
    float hpDoubleAdd = -1.0f;     // hp翻倍概率增加%
    float coinSpeedAdd = -1.0f;    // 金币掉落速度增加%
    float coinDoubleAdd = -1.0f;   // 金币翻倍概率增加%
    float coinExpAdd = -1.0f;      // 金币经验值增加%
};

class Skill : public engine::Ref {
public:
    // Autoreleased; null only when there is no memory.
    static Skill* createWithData(int skillId, int level, const std::vector<int>& weaponIds,
                                 const SkillDisplayInfo& display, const SkillEffectInfo& effect);
    bool initWithData(int skillId, int level, const std::vector<int>& weaponIds,
                      const SkillDisplayInfo& display, const SkillEffectInfo& effect);

    int getSkillId() const { return _skillId; }
    int getLevel() const { return _level; }
    // A first id of 0 means every weapon of the plane.
    const std::vector<int>& getWeaponIds() const { return _weaponIds; }
    const SkillDisplayInfo& getDisplayInfo() const { return _display; }
    const SkillEffectInfo& getEffectInfo() const { return _effect; }

private:
    Skill() = default;

    int _skillId = -1;
    int _level = -1;
    std::vector<int> _weaponIds;
    SkillDisplayInfo _display;
    SkillEffectInfo _effect;
};
