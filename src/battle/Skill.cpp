/*
 * Builds autoreleased skill records: createWithData allocates without throwing, copies the id,
 * level, weapon ids, texts and effect values in through initWithData and autoreleases the object,
 * so a caller that keeps it must retain it.
 */
#include "battle/Skill.h"

#include <new>

Skill* Skill::createWithData(int skillId, int level, const std::vector<int>& weaponIds,
                             const SkillDisplayInfo& display, const SkillEffectInfo& effect) {
    auto* skill = new (std::nothrow) Skill();
    if (!skill) return nullptr;
    skill->initWithData(skillId, level, weaponIds, display, effect);
    skill->autorelease();
    return skill;
}

bool Skill::initWithData(int skillId, int level, const std::vector<int>& weaponIds,
                         const SkillDisplayInfo& display, const SkillEffectInfo& effect) {
    _skillId = skillId;
    _level = level;
    _weaponIds = weaponIds;
    _display = display;
    _effect = effect;
    return true;
}
