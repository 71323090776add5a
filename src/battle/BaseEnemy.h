#pragma once
// The base of every enemy kind: normal, stone, elite, boss and bonus ship. It holds the HP, the
// hit and critical-hit effects, the optional HP label, the collide parts that make up the
// enemy's shape ("collide_1", "collide_2", ... of its scene), the death bookkeeping and the
// drop requests. Each kind subtracts its damage itself and then calls reduceHp here for the
// shared hit reaction.

#include <string>
#include <vector>

#include "battle/QX_Object.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
class Label;
} // namespace engine
class EnemyHpView;

class BaseEnemy : public QX_Object {
public:
    // Enemies destroyed in the battle and in the current wave; the director reads and resets them.
    static int destroyEnemy;
    static int destroyWaveEnemy;

    // Kinds (getEnemyType).
    static constexpr int kNormal = 1;
    static constexpr int kStone = 2;
    static constexpr int kElite = 3;
    static constexpr int kBoss = 4;
    static constexpr int kBonus = 5;

    static BaseEnemy* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }
    ~BaseEnemy() override;

    // Right after the kind loaded its scene: the hit effects, the collide parts (up to the first
    // missing number) and, with the debug switch on, the HP label.
    void initEnemy();

    // The shared hit reaction; the HP is not changed here.
    virtual void reduceHp(float damage);
    // The death drop at getDropPos: coins for bosses and bonus ships, the drop tables otherwise.
    virtual void dropItem();
    virtual void dropCoins(int count);
    virtual void dropBonusCoins(int count);
    virtual void updateData(float) {}
    virtual void updateUI(float) {}
    virtual void updateMove(float) {}

    // Plays the hit effect of the bullet type (1 to 4) and posts "<name>_hit".
    void playEfxHit(int bulletType, const std::string& name);
    void playEfxCritical();
    // The shared part of every death: destroyed flag, both counters, the death sound.
    void destroy() override;
    // A collide part as a centred rectangle: its world position less half the visible size,
    // its rotation and its content size.
    struct CollidePart {
        engine::Vec2 position;
        float rotation = 0;
        float width = 0;
        float height = 0;
    };
    // The collide parts in part order, into a list the caller keeps (nothing is allocated once
    // it has room): what getCollideObject turns into objects.
    void getCollidePartRects(std::vector<CollidePart>& parts) const;
    // New autoreleased rectangles, one for each collide part, at the parts' world positions.
    engine::Vector<QX_Object*> getCollideObject() override;
    // Logical position + collide offset + the parent's position, turned by the rotation.
    engine::Vec2 getCollidePos() override;
    void drawCollideInfo(engine::DrawNode* drawNode) override;
    // Both the logical and the node's position.
    void setDefaultPos(const engine::Vec2& position);
    // The logical position plus the parent's (the wave node's) position.
    engine::Vec2 getDropPos() const;

    // 1 normal, 2 stone, 3 elite, 4 boss, 5 bonus ship; 0 until the kind's init sets it.
    int getEnemyType() const { return _enemyType; }
    void setEnemyType(int type) { _enemyType = type; }
    // The "type" number of the enemy's file.
    int getTypeNum() const { return _typeNum; }
    void setTypeNum(int type) { _typeNum = type; }
    float getHp() const { return _hp; }
    void setHp(float hp) { _hp = hp; }
    float getMaxHp() const { return _maxHp; }
    void setMaxHp(float hp) { _maxHp = hp; }

    engine::Node* getEfxHit() const { return _efxHit; }
    engine::Node* getEfxCritical() const { return _efxCritical; }
    engine::Label* getHpLabel() const { return _hpLabel; }
    const engine::Vector<engine::Node*>& getCollideParts() const { return _collideParts; }
    // Elites carry an HP bar (retained); none for the other kinds.
    EnemyHpView* getHpView() const { return _hpView; }
    void setHpView(EnemyHpView* view);

protected:
    // Plays a timeline of the enemy's scene; its duration, 0 when there is none.
    float playCcbAnimation(const std::string& name);

    engine::Node* _efxCritical = nullptr; // children of the scene node
    engine::Node* _efxHit = nullptr;
    EnemyHpView* _hpView = nullptr;
    engine::Label* _hpLabel = nullptr;
    float _hp = 300;
    float _maxHp = 300;
    int _typeNum = 1;
    int _enemyType = 0;
    engine::Vector<engine::Node*> _collideParts;
};
