#pragma once
// The skill pool of a battle and the three-choice draw.
//
// The pool is what 技能投放表 offers at the level after the one 技能获取表 holds for each skill,
// weighed by the table's starting weight and filtered by what the plane can take. A draw picks
// up to three different options by weight from the engine's shared random engine; the options
// drawn leave the pool, so the refresh offer draws from the rest.
//
// 技能获取表 holds the levels of the running battle (reset at every battle start) and how often
// each skill was offered (never reset, read by nothing but the pool).
//
// The pool forgets the plane when the plane is freed with its battle scene, so it never reads
// a freed plane. Engine thread only.

#include <string>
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

    // A battle starts: counts and pool cleared, every level held set back to 0, and the
    // weapons the plane brings (not the main guns) held at level 1.
    void onLevelStart(BasePlane* plane);
    void setPlayer(BasePlane* plane);
    BasePlane* getPlayer() const { return _player; }
    void addLaunchTime() { ++_launchTime; }
    int getLaunchTime() const { return _launchTime; }
    int getDoubleTime() const { return _doubleTime; }
    const std::vector<SkillOption>& getPool() const { return _pool; }
    const std::vector<SkillOption>& getLastOptions() const { return _lastOptions; }

    void updateSkillGetTable(int skillId, int level);
    void updateSkillGetTable(const SkillOption& option);
    // Appends the rows of the pool query to the pool.
    void getSkillPool();
    void refreshSkillPool();
    void refreshSkillPoolByAd();
    // Up to three options: the whole pool when it holds three or fewer, else three weighted
    // picks that leave the pool.
    std::vector<SkillOption> getRandomOptionList();
    // The draw of a newly opened view, from a rebuilt pool.
    std::vector<SkillOption> getRandomSkills();
    // The draw of the refresh offer, from what the last draw left, filled up from its options.
    std::vector<SkillOption> getRandomSkillsRefresh();
    // Whether the chosen option also gets the double offer; at most four per battle.
    bool isDoubleSkill(const SkillOption& option);
    // The pool as text, for a developer's look; shown nowhere.
    std::string printSkillPoolMap() const;

    void onNodeDestroyed(engine::Node* node) override;

    static int dbGetSkillPool(void* user, int columnCount, char** values, char** names);

private:
    SkillLaunchManager() = default;
    // Each option's times offered, as loaded with it, plus one.
    void countShown(const std::vector<SkillOption>& options);

    BasePlane* _player = nullptr; // the battle scene holds it
    int _launchTime = 0;
    std::vector<SkillOption> _pool;
    std::vector<SkillOption> _lastOptions;
    int _doubleTime = 0;
};

// The main gun's own skills (10101 to 10601), whose top level shows as the card's "max".
bool isMainWeaponSkill(int skillId);
