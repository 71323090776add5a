#pragma once
// One wave of a stage level: its enemies, loaded from their files, and its spawn, update,
// pause and removal. The kill progress of a stage divides by AllEnemyNum.
//
// The loaders and the spawn are not built yet: a wave holds the enemies it is given.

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

    static SpawnEnemy* create();

    void loadNormalEnemy(const std::string& name);
    void loadStoneEnemy(const std::string& name);
    void loadEliteEnemy(const std::string& name);
    void loadBonusEnemy(const std::string& name);
    void loadBossEnemy(const std::string& name);
    void loadMove(const json11::Json& command);

    void startSpawn();
    void updateEnemyData(float dt);
    void updateEnemyUI(float dt);

    // Every enemy destroyed (also for an empty wave); destroyed and hidden.
    bool isEnemyAllDestory() const;
    bool isEnemyAllDisvisible() const;
    int getDestroyEnemyNum() const;
    int getAllEnemyNum() const { return _enemyNum; }
    bool isEliteSpawn() const;
    engine::Vector<BaseEnemy*> getCollideEnemyList();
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

private:
    int _eliteLinkType = 0;
    bool _bossWave = false;
    bool _bonusWave = false;
    engine::Vector<BaseEnemy*> _enemies;
    engine::Vec2 _spawnOrigin{0, 1500};
    [[maybe_unused]] bool _fire = false; // nothing reads it yet
    int _enemyNum = 0;
};
