#pragma once
// One wave of a stage level: its enemies, loaded from their files, and its spawn, update,
// pause and removal. The kill progress of a stage divides by AllEnemyNum.
//
// The enemies wait with their destroyed flag set until the wave starts them; each loader sets
// the wave's enemy count (bonus ships count for none).

#include <string>

#include <json11.hpp>

#include "battle/BaseEnemy.h"
#include "engine/Node.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
}

class SpawnEnemy : public engine::Node {
public:
    // Enemies of the current stage level.
    static int AllEnemyNum;

    // An elite link type that lets each elite keep its own type.
    static constexpr int kOwnLinkTypes = 999;

    static SpawnEnemy* create();

    void loadNormalEnemy(const std::string& name);
    void loadStoneEnemy(const std::string& name);
    void loadEliteEnemy(const std::string& name);
    void loadBonusEnemy(const std::string& name);
    void loadBossEnemy(const std::string& name);
    void loadMove(const json11::Json& command);

    void startSpawn();
    // Each enemy not destroyed steps; a normal enemy whose rush is due and which is not moving
    // rushes at the plane.
    void updateEnemyData(float dt);
    void updateEnemyUI(float dt);

    // Every enemy destroyed (also for an empty wave); destroyed and hidden.
    bool isEnemyAllDestory() const;
    bool isEnemyAllDisvisible() const;
    int getDestroyEnemyNum() const;
    int getAllEnemyNum() const { return _enemyNum; }
    bool isEliteSpawn() const;
    engine::Vector<BaseEnemy*> getCollideEnemyList();
    // The same into a list kept by the caller (emptied first, its storage kept).
    void getCollideEnemyList(engine::Vector<BaseEnemy*>& into);
    void pauseEnemy();
    void resumeEnemy();
    void removeAllEnemy();
    void drawAllEnemyCollideInfo(engine::DrawNode* drawNode);

    // The wave's enemies in load order; the wave holds a reference to each.
    void addEnemy(BaseEnemy* enemy);
    const engine::Vector<BaseEnemy*>& getEnemyList() const { return _enemies; }

    bool isBossWave() const { return _bossWave; }
    void setBossWave(bool on) { _bossWave = on; }
    bool isBonusWave() const { return _bonusWave; }
    void setBonusWave(bool on) { _bonusWave = on; }
    int getEliteLinkType() const { return _eliteLinkType; }
    void setEliteLinkType(int type) { _eliteLinkType = type; }

    const engine::Vec2& getSpawnOrigin() const { return _spawnOrigin; }
    bool getFireFlag() const { return _fire; }
    void setFireFlag(bool on) { _fire = on; }

private:
    // The array of a stone, elite or bonus file; empty (logged) when missing or unreadable.
    static json11::Json::array readList(const std::string& file);
    void holdUntilSpawn(BaseEnemy* enemy);

    int _eliteLinkType = 0;
    bool _bossWave = false;
    bool _bonusWave = false;
    engine::Vector<BaseEnemy*> _enemies;
    engine::Vec2 _spawnOrigin{0, 1500};
    bool _fire = false;
    int _enemyNum = 0;
};
