#pragma once
// The skill pool of a battle and the three-choice draw.
//
// Not built yet: only the plane the chosen skills go to is kept. The pool forgets the plane
// when the plane is freed with its battle scene, so it never reads a freed plane.

#include <vector>

#include "base/GameDefine.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class BasePlane;

// One offerable skill level of the draw; 0 for every field the row leaves empty.
struct SkillOption {
    int skillId = 0;
    int level = 0; // the level offered
    float weight = 0;
    SkillType type = SkillType::None;
    int showNum = 0; // times offered
};

class SkillLaunchManager : public engine::Ref, public engine::NodeDestroyObserver {
public:
    // Created on the first call, never freed.
    static SkillLaunchManager* getInstance();

    void onLevelStart(BasePlane* plane);
    void setPlayer(BasePlane* plane);
    BasePlane* getPlayer() const { return _player; }
    void addLaunchTime() { ++_launchTime; }
    int getLaunchTime() const { return _launchTime; }
    void updateSkillGetTable(int skillId, int level);
    void updateSkillGetTable(const SkillOption& option);
    void getSkillPool();
    void refreshSkillPool();
    void refreshSkillPoolByAd();
    // The weighted draw of up to three options, for a new view and after the refresh offer.
    std::vector<SkillOption> getRandomOptionList();
    std::vector<SkillOption> getRandomSkills();
    std::vector<SkillOption> getRandomSkillsRefresh();
    bool isDoubleSkill(const SkillOption& option);
    void printSkillPoolMap();

    void onNodeDestroyed(engine::Node* node) override;

private:
    SkillLaunchManager() = default;

    BasePlane* _player = nullptr; // the battle scene holds it
    int _launchTime = 0;
    std::vector<SkillOption> _pool;
    std::vector<SkillOption> _lastOptions;
    int _doubleTime = 0;
};

bool isMainWeaponSkill(int skillId);
