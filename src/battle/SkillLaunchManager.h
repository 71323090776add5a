#pragma once
// The skill pool of a battle and the three-choice draw.
//
// Not built yet: only the plane the chosen skills go to is kept. The pool forgets the plane
// when the plane is freed with its battle scene, so it never reads a freed plane.

#include "engine/Node.h"

class BasePlane;

class SkillLaunchManager : public engine::NodeDestroyObserver {
public:
    // Created on the first call, never freed.
    static SkillLaunchManager* getInstance();

    void onLevelStart(BasePlane* plane);
    void setPlayer(BasePlane* plane);
    BasePlane* getPlayer() const { return _player; }
    void addLaunchTime() { ++_launchTime; }
    int getLaunchTime() const { return _launchTime; }
    void updateSkillGetTable(int skillId, int level);
    void getSkillPool();
    void refreshSkillPool();
    void refreshSkillPoolByAd();
    void printSkillPoolMap();

    void onNodeDestroyed(engine::Node* node) override;

private:
    SkillLaunchManager() = default;

    BasePlane* _player = nullptr; // the battle scene holds it
    int _launchTime = 0;
    int _doubleTime = 0;
};

bool isMainWeaponSkill(int skillId);
