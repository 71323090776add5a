#pragma once
// Decides every contact of a battle: player bullets against enemies (through a coarse 3 x 5 grid
// of the screen), player bullets against enemy bullets, the plane against enemy bullets and
// enemies, and the plane against pickups; it applies the damage of each hit and finds targets
// for homing bullets, beams and bouncing shots.
//
// The damage enemies and their bullets deal to the plane comes from tables keyed by the
// object's name (its scene file), one table per range of stage levels; a name missing from the
// table in force deals nothing.
//
// The shape tests compute their squared distances in double precision and compare them as floats.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/BaseEnemy.h"
#include "battle/CollideShapes.h"
#include "battle/EnemyBullet.h"
#include "battle/Item.h"
#include "battle/PlayerBullet.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

class BasePlane;
class QX_Object;

class PlaneCollideEngine : public engine::Ref {
public:
    using DamageTable = std::map<std::string, float>;

    // The grid's cells, stored column after column, bottom row first.
    static constexpr int kColumns = 3;
    static constexpr int kRows = 5;
    static constexpr int kCells = kColumns * kRows;
    // The square round an enemy's collide point that decides the cells it lies in.
    static constexpr float kEnemyBox = 90;
    // Skill items and three-choice triggers start flying inside this rectangle round the plane.
    static constexpr float kCatchWidth = 2000;
    static constexpr float kCatchHeight = 850;

    // The table in force, refilled at every stage start.
    static DamageTable attackNumMap;
    // The five tables, by the highest stage level each serves: 8, 16, 34, 54 and beyond.
    static const DamageTable attackNumMap_8;
    static const DamageTable attackNumMap_16;
    static const DamageTable attackNumMap_34;
    static const DamageTable attackNumMap_54;
    static const DamageTable attackNumMap_80;

    // Created on the first call, never freed.
    static PlaneCollideEngine* getInstance();
    // Builds the grid from the visible size; always succeeds.
    bool init();
    const std::array<engine::Rect, kCells>& getGrid();

    // Touching circles collide.
    bool isCollideCircleWithCircle(Circle a, Circle b);
    // A broad test first: the circle against a circle round the rectangle's point whose radius
    // is the rectangle's full width (so a circle inside a long thin rectangle can be missed).
    // Then the circle's centre turned into the rectangle's frame and clamped to it; touching
    // does not collide.
    bool isCollideCircleWithRect(Circle circle, QX_Rect rect);
    // Separating axes, after a broad test of the circles of each box's larger half size;
    // touching does not collide.
    bool isCollideRectWithRect(QX_OBB a, QX_OBB b);
    // An object's shape as the tests take it: the circle of a round object, the rectangle and
    // box of a rectangular one; none for a compound shape (tested part by part).
    //
    // Its reaches are squares no test looks beyond (every test starts with a circle check that
    // lies inside them), so shapes whose reaches are apart are told apart at once: against a
    // box a rectangle reaches its larger half size round the box's centre, against a circle
    // its width round its point.
    struct Reach {
        float minX = 0, minY = 0, maxX = -1, maxY = -1; // empty for a compound shape
        bool apart(const Reach& o) const {
            return (maxX < o.minX) | (o.maxX < minX) | (maxY < o.minY) | (o.maxY < minY);
        }
    };
    struct Shape {
        CollideType type = CollideType::Compound;
        Circle circle;
        QX_Rect rect;
        QX_OBB box;
        Reach reach;      // against a box (a circle's own reach for a circle)
        Reach roundReach; // against a circle
        Reach anyReach;   // both
    };
    // Shapes whose reaches do not meet (one branch: most pairs are apart).
    static bool apart(const Shape& a, const Shape& b) {
        if (a.type == CollideType::Circle || b.type == CollideType::Circle)
            return a.roundReach.apart(b.roundReach);
        return a.reach.apart(b.reach);
    }
    Shape getShape(QX_Object* object);
    // The collide point a shape was taken at.
    static engine::Vec2 pointOf(const Shape& shape, QX_Object* object);
    static Shape circleShape(const Circle& circle);
    static Shape rectShape(const QX_Rect& rect, const QX_OBB& box);
    // A rectangle at a collide point, its box round the centre.
    static Shape rectShapeAt(const engine::Vec2& p, const engine::Vec2& anchor, float width, float height,
                             float rotation, const engine::Vec2& centre);
    // The shape of the object getCollideObject makes of an enemy's part, without making it.
    static Shape partShape(const BaseEnemy::CollidePart& part);
    // The test the two collide types call for; nothing collides with a compound shape (the
    // engine tests those part by part).
    bool isCollide(QX_Object* a, QX_Object* b);
    bool isCollide(const Shape& a, const Shape& b);
    // A collision pass of a step (the director's updateCollide): while one is open nothing of
    // the battle moves between the engine's calls, so a compound enemy's parts are built once
    // for all of them. Without one, every call builds its own.
    class CollidePass {
    public:
        CollidePass();
        ~CollidePass();
        CollidePass(const CollidePass&) = delete;
        CollidePass& operator=(const CollidePass&) = delete;
    };
    // A compound enemy's parts as shapes, in part order, built once per pass (once per call
    // outside a pass). The list stays valid until parts of another enemy are built.
    const std::vector<Shape>& getPartShapes(BaseEnemy* enemy);

    // The squared distance of two points.
    float getDis2(const engine::Vec2& a, const engine::Vec2& b);

    // The damage table of the stage, less the player's damage-reduce talents (never below 0).
    void onLevelStart(int stageLevelId);
    // The table a stage level uses.
    static const DamageTable& tableForStage(int stageLevelId);

    // Pickups: the magnet and the catch rectangle start them flying, the pick-up circle takes them.
    void doHitPlayerWithItem(BasePlane* plane, const engine::Vector<Item*>& items);
    // The same once the battle is won: no catch rectangle, and three-choice triggers stay.
    void doHitPlayerWithCoinItem(BasePlane* plane, const engine::Vector<Item*>& coins);
    // Takes the item, or pushes a heal away from a plane at full HP.
    void doHitPlayerWithItem(BasePlane* plane, Item* item);

    // Player bullets against the enemies of the grid cells they lie in; beams lie in every cell.
    void doHitPlayerBulletWithEnemy(const engine::Vector<PlayerBullet*>& bullets,
                                    const engine::Vector<BaseEnemy*>& enemies);
    // One hit: the beam's tick, the critical draw, the damage and the effects.
    void doHitBulletWithEnemy(PlayerBullet* bullet, BaseEnemy* enemy);
    // Player bullets shoot down the enemy bullets marked as shootable; beams live on.
    void doHitPlayerBulletWithEnemyBullet(const engine::Vector<PlayerBullet*>& bullets,
                                          const engine::Vector<EnemyBullet*>& enemyBullets);
    void doHitPlayerBulletWithEnemyBullet(PlayerBullet* bullet, EnemyBullet* enemyBullet);
    // The first enemy bullet touching a vulnerable plane is the step's only hit.
    void doHitPlayerWithEnemyBullet(BasePlane* plane, const engine::Vector<EnemyBullet*>& enemyBullets);
    void doHitPlayerWithEnemyBullet(BasePlane* plane, EnemyBullet* enemyBullet);
    // Enemies touching the plane, until it is no longer vulnerable.
    void doHitPlayerWithEnemy(BasePlane* plane, const engine::Vector<BaseEnemy*>& enemies);
    void doHitPlayerWithEnemy(BasePlane* plane, BaseEnemy* enemy);

    // Targets of homing bullets, beams and bouncing shots; none when nothing qualifies. The
    // forms without a list search the director's enemies of the current step. Distances are
    // taken between node positions; a negative radius reaches any distance.
    //
    // The nearest enemy that can collide, within the radius, other than the excluded id.
    BaseEnemy* getNearistNode(const engine::Vec2& point, float radius, int excludedId);
    BaseEnemy* getNearistNode(const engine::Vector<BaseEnemy*>& enemies, const engine::Vec2& point,
                              float radius, int excludedId);
    // The nearest enemy ahead of the point: less than 50 sideways, more than 20 above.
    BaseEnemy* getCollideNode(const engine::Vec2& point);
    BaseEnemy* getCollideNode(const engine::Vector<BaseEnemy*>& enemies, const engine::Vec2& point);
    // The nearest enemy within the radius other than the excluded id, first among those not
    // already hit, then among those already hit.
    BaseEnemy* getEjectionNode(const engine::Vec2& point, float radius, int excludedId,
                               const engine::Vector<BaseEnemy*>& alreadyHit);
    BaseEnemy* getEjectionNode(const engine::Vector<BaseEnemy*>& enemies, const engine::Vec2& point,
                               float radius, int excludedId, const engine::Vector<BaseEnemy*>& alreadyHit);
    BaseEnemy* getEnemyById(int id);
    BaseEnemy* getEnemyById(const engine::Vector<BaseEnemy*>& enemies, int id);

    // Debug: the rectangle outlined in red in a draw node "drawNode" of the running scene.
    void QX_DebugDraw(const engine::Rect& rect);

private:
    PlaneCollideEngine() = default;

    // The grid follows the visible size it was built for; a size that was not known yet when
    // the engine was created is taken up at the first use that knows it.
    void ensureGrid();
    // Objects met in one pass, their shapes taken once: nothing moves while a pass runs. An
    // object found able to collide at the start of a pass stays on screen through it, so only
    // its switch and its destroyed flag are asked again.
    struct PassObject {
        QX_Object* object = nullptr;
        Shape shape;
    };
    struct PassEnemy {
        BaseEnemy* enemy = nullptr;
        Shape shape;         // a whole enemy
        int partsIndex = -1; // a compound enemy's parts in the cache, once built
    };
    struct EnemyParts {
        BaseEnemy* enemy = nullptr;
        std::vector<Shape> parts;
    };
    static bool stillCollides(QX_Object* object) {
        return object->getCollideSwitch() && !object->isDestroyed();
    }
    int partsIndexOf(BaseEnemy* enemy);
    // Forgets the parts built by a call, unless a pass is open.
    void endCall();
    // Whether the bullet touches the enemy, part by part for a compound enemy (a boss plays the
    // part's "hit_<n>").
    bool bulletTouchesEnemy(const Shape& bullet, PassEnemy& enemy);
    // The plane's circles and the catch rectangle against one pickup.
    bool circleTouches(const Circle& circle, QX_Object* object);
    bool catchRectTouches(const engine::Vec2& centre, QX_Object* object);
    void doHitPlayerWithItems(BasePlane* plane, const engine::Vector<Item*>& items, bool afterWin);
    // The shootable bullets' own cells: finer than the grid's, over the grid's span.
    static constexpr int kFineColumns = 8;
    static constexpr int kFineRows = 16;
    static constexpr size_t kFineCells = kFineColumns * kFineRows;
    // The columns and rows of the fine cells a reach meets; first above last when it meets none.
    struct FineSpan {
        int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    };
    void fineCells(const Reach& reach, FineSpan& span) const;

    std::array<engine::Rect, kCells> _grid;
    engine::Size _gridSize;

    // Scratch of the passes, kept to spare the allocations of every step.
    std::array<std::vector<size_t>, kCells> _enemyCells;
    // A bullet in a cell: the bullet itself, so that a cell's walk reads its flags without going
    // through its shape, and where its shape lies.
    struct CellBullet {
        PlayerBullet* bullet;
        uint32_t shape; // in _passShapes
    };
    std::array<std::vector<CellBullet>, kCells> _bulletCells;
    std::vector<Shape> _passShapes;
    std::vector<PassEnemy> _passEnemies;
    std::vector<int> _hitIds;
    std::vector<PassObject> _shootable;
    std::vector<Reach> _shootableReach;
    // Per fine cell, a bit set over _shootable (cell after cell, each of the same words).
    std::vector<uint64_t> _fineMasks;
    std::vector<uint64_t> _nearMask;
    engine::Vec2 _fineOrigin;
    engine::Vec2 _finePerUnit;
    std::vector<EnemyParts> _parts; // the first _partsInUse entries hold this pass's enemies
    std::vector<BaseEnemy::CollidePart> _partRects;
    size_t _partsInUse = 0;
    int _openPasses = 0;
};
