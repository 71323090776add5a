#pragma once
// The base of every enemy kind: normal, stone, elite, boss and bonus ship. It keeps the two
// kill counters of the battle.
//
// Not built yet: the hit reactions, drops and shapes do nothing.

#include <string>

#include "battle/QX_Object.h"

namespace engine {
class DrawNode;
}

class BaseEnemy : public QX_Object {
public:
    // Enemies destroyed in the battle and in the current wave.
    static int destroyEnemy;
    static int destroyWaveEnemy;

    static BaseEnemy* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }

    // 1 normal, 2 stone, 3 elite, 4 boss, 5 bonus ship.
    int getEnemyType() const { return _enemyType; }
    void setEnemyType(int type) { _enemyType = type; }

    void initEnemy();
    void reduceHp(float damage);
    void playEfxHit(int bulletType, const std::string& name);
    void playEfxCritical();
    void destroy() override;
    void dropItem();
    void dropCoins(int count);
    void dropBonusCoins(int count);
    engine::Vector<QX_Object*> getCollideObject() override;
    engine::Vec2 getCollidePos() override;
    void drawCollideInfo(engine::DrawNode* drawNode) override;
    void setDefaultPos(const engine::Vec2& position);

private:
    int _enemyType = 1;
};
