/*
 * Decides what touches what in a battle and applies the result: damage, pickups, effects and
 * analytics. Objects are turned into plain shapes (circle, rectangle, or a compound one tested by
 * its parts), rejected early by their reach and then compared exactly. Player bullets and enemies
 * are first sorted into a coarse screen grid, shootable enemy bullets into a finer one of bit
 * sets. Damage to the plane is looked up in attackNumMap, which onLevelStart fills. Part shapes of
 * compound enemies stay in _parts until endCall runs with no CollidePass open. The target searches
 * at the end compare positions, not shapes.
 */
#include "battle/PlaneCollideEngine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>

#include "base/GameDefine.h"
#include "battle/BasePlane.h"
#include "battle/LevelManager.h"
#include "battle/NormalEnemy.h"
#include "battle/QX_Object.h"
#include "battle/QX_ShotUtils.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"
#include "screens/TalentManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

double square(double v) {
    return v * v;
}

Circle circleOf(QX_Object* object) {
    const engine::Vec2 p = object->getCollidePos();
    return Circle{p.x, p.y, object->getCollideRadius()};
}

// One row of the damage tables: its names and the values of the five stage ranges.
struct DamageRow {
    std::vector<std::string> names;
    float values[5];
};

// Both ends are included. `skipped` leaves a gap: numbered("boss_", 1, 24, 14) omits boss_14,
// which has a row of its own.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, int skipped = -1) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        if (i != skipped) names.push_back(prefix + std::to_string(i));
    return names;
}

// A function-local static, built on first use, because the constant tables below already call this
// while the program's statics are being initialised.
const std::vector<DamageRow>& damageRows() {
    static const std::vector<DamageRow> rows = {
        {{"enemy_bullet_1"}, {60, 160, 250, 350, 420}},
        {{"bullet_enemy_elite_2", "bullet_enemy_elite_5", "bullet_enemy_elite_6", "enemy_elite_7_power_1",
          "enemy_elite_7_power_2", "bullet_enemy_elite_8", "enemy_elite_9_child", "bullet_enemy_elite_11"},
         {65, 170, 260, 360, 430}},
        {numbered("bullet_boss_", 1, 26), {70, 200, 320, 440, 530}},
        {numbered("enemy_", 0, 23), {50, 150, 240, 340, 410}},
        {{"stone_1"}, {40, 120, 210, 310, 380}},
        {{"stone_2"}, {50, 140, 230, 330, 400}},
        {{"stone_3"}, {60, 160, 250, 350, 420}},
        {{"enemy_elite_1", "enemy_elite_2", "enemy_elite_3", "enemy_elite_5", "enemy_elite_6",
          "enemy_elite_7", "enemy_elite_8", "enemy_elite_9", "enemy_elite_11"},
         {60, 160, 250, 350, 420}},
        {numbered("boss_", 1, 24, 14), {60, 160, 250, 350, 420}},
        // Touching this boss costs nothing.
        {{"boss_14"}, {0, 0, 0, 0, 0}},
    };
    return rows;
}

// A rushing enemy names its rush in the analytics: a rush set off by a hit or by its timer.
std::string hitSource(BaseEnemy* enemy) {
    // Only a normal enemy in the middle of a rush gets a suffix. init never leaves the timed
    // attack and the hit attack both on, so getHitAttack alone tells the two apart.
    auto* normal = dynamic_cast<NormalEnemy*>(enemy);
    if (!normal || !normal->isRushing()) return enemy->getObjName();
    return enemy->getObjName() + (normal->getHitAttack() ? "_hit" : "_attack");
}

// The column picks the stage range, 0 to 4. Were a name listed in two rows, the later row would
// win.
PlaneCollideEngine::DamageTable damageTable(int column) {
    PlaneCollideEngine::DamageTable table;
    for (const DamageRow& row : damageRows())
        for (const std::string& name : row.names)
            table[name] = row.values[column];
    return table;
}

} // namespace

// The table in force for the running level. It is empty until onLevelStart, and a name that is not
// found costs the plane no hp.
PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap;
// The suffix of each constant table is the last stage its range covers, except that the last one
// also serves every stage above it; see tableForStage.
const PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap_8 = damageTable(0);
const PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap_16 = damageTable(1);
const PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap_34 = damageTable(2);
const PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap_54 = damageTable(3);
const PlaneCollideEngine::DamageTable PlaneCollideEngine::attackNumMap_80 = damageTable(4);

PlaneCollideEngine* PlaneCollideEngine::getInstance() {
    // Made on the first call and kept for the rest of the run; it is null only if the allocation
    // failed.
    static PlaneCollideEngine* instance = [] {
        auto* engine = new (std::nothrow) PlaneCollideEngine();
        if (engine) engine->init();
        return engine;
    }();
    return instance;
}

// Lays out the cells column by column, with the origin in the middle of the screen. For a width of
// 640, c is 213: the columns start at -50, 213 and 426 and are 263, 213 and 233 wide, so the outer
// ones run past the screen's edges. Less half the width they span -370..-107, -107..106 and
// 106..339.
bool PlaneCollideEngine::init() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _gridSize = visible;
    const float c = static_cast<float>(static_cast<int>(visible.width) / kColumns);
    const float h = static_cast<float>(static_cast<int>(visible.height) / kRows);
    const float columnX[kColumns] = {-50, c, 2 * c};
    const float columnWidth[kColumns] = {c + 50, c, c + 20};
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            _grid[column * kRows + row] = engine::Rect(columnX[column] - visible.width / 2,
                                                       row * h - visible.height / 2, columnWidth[column], h);
    return true;
}

void PlaneCollideEngine::ensureGrid() {
    // The cells depend on the visible size alone, so they are laid out again only when it has
    // changed.
    if (engine::Director::getInstance()->getVisibleSize() != _gridSize) init();
}

const std::array<engine::Rect, PlaneCollideEngine::kCells>& PlaneCollideEngine::getGrid() {
    ensureGrid();
    return _grid;
}

// Compares squares, which saves the root. Circles that just touch do collide: radii 3 and 2 at a
// distance of 5 give 25 <= 25.
bool PlaneCollideEngine::isCollideCircleWithCircle(Circle a, Circle b) {
    const double distance2 = square(static_cast<double>(a.x) - b.x) + square(static_cast<double>(a.y) - b.y);
    const double reach2 = square(static_cast<double>(a.r) + b.r);
    return static_cast<float>(distance2) <= static_cast<float>(reach2);
}

bool PlaneCollideEngine::isCollideCircleWithRect(Circle circle, QX_Rect rect) {
    // A hit must pass this round check too: the rectangle counts as a circle about its point with
    // its width as radius. rectShape derives roundReach from the same radius, so the two have to
    // change together.
    if (!isCollideCircleWithCircle(circle, Circle{rect.x, rect.y, rect.width})) return false;
    const float a = rect.rotation * kDegreesToRadians;
    const float c = a == 0 ? 1.0f : std::cos(a);
    const float s = a == 0 ? a : std::sin(a);
    // Instead of turning the rectangle, the circle's centre is turned about the rectangle's point.
    // The rectangle can then be treated as lying along the axes.
    const float qx = c * (circle.x - rect.x) - s * (circle.y - rect.y) + rect.x;
    const float qy = c * (circle.y - rect.y) + s * (circle.x - rect.x) + rect.y;
    // Clamping gives the point of the rectangle nearest to the centre. With x 100, width 40 and
    // anchor 0.5 the range is 80..120, so a centre at 130 is measured from 120, 10 away.
    const float cx =
        std::min(std::max(qx, rect.x - rect.width * rect.anchorX), rect.x + rect.width * (1 - rect.anchorX));
    const float cy = std::min(std::max(qy, rect.y - rect.height * rect.anchorY),
                              rect.y + rect.height * (1 - rect.anchorY));
    const double distance2 = square(static_cast<double>(qx) - cx) + square(static_cast<double>(qy) - cy);
    // Strictly less, so a circle that only touches the edge does not collide, unlike two circles.
    // A centre inside the rectangle has distance 0 and hits with any radius above 0.
    return static_cast<float>(distance2) < static_cast<float>(square(circle.r));
}

// Looks for a separating axis among the side directions of both boxes. One axis on which the
// projections do not overlap is enough to tell them apart; boxes that only touch count as apart.
bool PlaneCollideEngine::isCollideRectWithRect(QX_OBB a, QX_OBB b) {
    // The larger half side serves as radius of a first round check, which must pass as well.
    // rectShape builds `reach` from the same radius.
    const Circle reachA{a.centerX, a.centerY, std::max(a.halfWidth, a.halfHeight)};
    const Circle reachB{b.centerX, b.centerY, std::max(b.halfWidth, b.halfHeight)};
    if (!isCollideCircleWithCircle(reachA, reachB)) return false;
    const engine::Vec2 between(a.centerX - b.centerX, a.centerY - b.centerY);
    const engine::Vec2 axes[] = {
        {a.axisXx, a.axisXy}, {a.axisYx, a.axisYy}, {b.axisXx, b.axisXy}, {b.axisYx, b.axisYy}};
    for (const engine::Vec2& axis : axes) {
        const float gap = std::fabs(between.x * axis.x + between.y * axis.y);
        if (a.getProjectionRadius(axis) + b.getProjectionRadius(axis) <= gap) return false;
    }
    return true;
}

namespace {

// The reach a radius gives, widened past what float rounding can let a circle check accept.
float reachOf(float radius) {
    // A radius of 100 becomes 100.011. The reach may be too wide, which costs an exact test, but
    // must not be too narrow, which would lose a hit.
    return radius + std::fabs(radius) * 1e-4f + 1e-3f;
}

} // namespace

// Takes the point already stored in the shape and asks the object only for a shape that is neither
// circle nor rectangle.
engine::Vec2 PlaneCollideEngine::pointOf(const Shape& shape, QX_Object* object) {
    if (shape.type == CollideType::Circle) return engine::Vec2(shape.circle.x, shape.circle.y);
    if (shape.type == CollideType::Rect) return engine::Vec2(shape.rect.x, shape.rect.y);
    return object->getCollidePos();
}

namespace {

PlaneCollideEngine::Reach reachRound(float x, float y, float radius) {
    const float r = reachOf(radius);
    PlaneCollideEngine::Reach reach;
    reach.minX = x - r;
    reach.maxX = x + r;
    reach.minY = y - r;
    reach.maxY = y + r;
    return reach;
}

} // namespace

PlaneCollideEngine::Shape PlaneCollideEngine::circleShape(const Circle& circle) {
    Shape shape;
    shape.type = CollideType::Circle;
    shape.circle = circle;
    // A circle is tested with the same radius whatever it meets, so its three reaches are one.
    shape.reach = shape.roundReach = shape.anyReach = reachRound(circle.x, circle.y, circle.r);
    return shape;
}

PlaneCollideEngine::Shape PlaneCollideEngine::rectShape(const QX_Rect& rect, const QX_OBB& box) {
    Shape shape;
    shape.type = CollideType::Rect;
    shape.rect = rect;
    shape.box = box;
    // The reaches follow the round checks of the exact tests: `reach` the one in
    // isCollideRectWithRect, `roundReach` the one in isCollideCircleWithRect. `anyReach` encloses
    // both, for use where the other shape's type is not known yet.
    shape.reach = reachRound(box.centerX, box.centerY, std::max(box.halfWidth, box.halfHeight));
    shape.roundReach = reachRound(rect.x, rect.y, rect.width);
    const Reach& a = shape.reach;
    const Reach& b = shape.roundReach;
    shape.anyReach.minX = std::min(a.minX, b.minX);
    shape.anyReach.minY = std::min(a.minY, b.minY);
    shape.anyReach.maxX = std::max(a.maxX, b.maxX);
    shape.anyReach.maxY = std::max(a.maxY, b.maxY);
    return shape;
}

// p is the point the anchor refers to and serves the circle test; centre is the middle of the box
// and serves the box test. For an anchor other than (0.5, 0.5) they differ.
PlaneCollideEngine::Shape PlaneCollideEngine::rectShapeAt(const engine::Vec2& p, const engine::Vec2& anchor,
                                                          float width, float height, float rotation,
                                                          const engine::Vec2& centre) {
    return rectShape(QX_Rect{p.x, p.y, anchor.x, anchor.y, width, height, rotation},
                     QX_OBB::fromRotation(centre, rotation, width / 2, height / 2));
}

PlaneCollideEngine::Shape PlaneCollideEngine::partShape(const BaseEnemy::CollidePart& part) {
    // As getShape takes the part's object: a centred rectangle at its point, unscaled.
    return rectShapeAt(part.position, engine::Vec2(0.5f, 0.5f), std::fabs(part.width), std::fabs(part.height),
                       part.rotation, part.position);
}

PlaneCollideEngine::Shape PlaneCollideEngine::getShape(QX_Object* object) {
    switch (object->getCollideType()) {
    case CollideType::Circle:
        return circleShape(circleOf(object));
    case CollideType::Rect: {
        const engine::Vec2 p = object->getCollidePos();
        const engine::Vec2& anchor = object->getCollideAnchor();
        const float width = object->getCollideWidth();
        const float height = object->getCollideHeight();
        const float rotation = object->getObjRotation();
        // The box's centre is the collide point for a centred anchor.
        const engine::Vec2 centre = anchor.x == 0.5f && anchor.y == 0.5f ? p : object->getCenterPos();
        return rectShapeAt(p, anchor, width, height, rotation, centre);
    }
    // Other types, compound ones among them, get an empty shape that isCollide never reports as
    // touching. Such enemies have to be tested through their part shapes.
    default:
        return Shape();
    }
}

bool PlaneCollideEngine::isCollide(QX_Object* a, QX_Object* b) {
    if (!a || !b) return false;
    return isCollide(getShape(a), getShape(b));
}

bool PlaneCollideEngine::isCollide(const Shape& a, const Shape& b) {
    // Most pairs are meant to end here: the reaches are compared before any exact test is chosen.
    if (apart(a, b)) return false;
    if (a.type == CollideType::Circle && b.type == CollideType::Circle)
        return isCollideCircleWithCircle(a.circle, b.circle);
    if (a.type == CollideType::Circle && b.type == CollideType::Rect)
        return isCollideCircleWithRect(a.circle, b.rect);
    // The same test as above with the sides swapped, so the order of the arguments does not change
    // the answer.
    if (a.type == CollideType::Rect && b.type == CollideType::Circle)
        return isCollideCircleWithRect(b.circle, a.rect);
    if (a.type == CollideType::Rect && b.type == CollideType::Rect)
        return isCollideRectWithRect(a.box, b.box);
    return false; // a compound shape on either side
}

// Returns the squared distance: a limit must be squared before it is compared, as withinReach
// does.
float PlaneCollideEngine::getDis2(const engine::Vec2& a, const engine::Vec2& b) {
    return static_cast<float>(square(static_cast<double>(a.x) - b.x) +
                              square(static_cast<double>(a.y) - b.y));
}

// --- damage tables -----------------------------------------------------------------------------

const PlaneCollideEngine::DamageTable& PlaneCollideEngine::tableForStage(int stageLevelId) {
    if (stageLevelId <= 8) return attackNumMap_8;
    if (stageLevelId <= 16) return attackNumMap_16;
    if (stageLevelId <= 34) return attackNumMap_34;
    if (stageLevelId <= 54) return attackNumMap_54;
    return attackNumMap_80;
}

void PlaneCollideEngine::onLevelStart(int stageLevelId) {
    // A fresh copy of the constant table, so the talent's reduction does not add up from level to
    // level.
    attackNumMap = tableForStage(stageLevelId);
    const auto reduce =
        static_cast<float>(TalentManager::getInstance()->getUsrTalentValueFromDB(TalentType::DamageReduce));
    // With a reduction of 50 in the first range, enemy_bullet_1 falls from 60 to 10 and stone_1
    // from 40 to 0 rather than -10. An entry at 0 stays in the table, so its hit still reaches
    // reduceHp and the analytics.
    for (auto& entry : attackNumMap)
        entry.second = std::max(entry.second - reduce, 0.0f);
}

// --- pickups -----------------------------------------------------------------------------------

bool PlaneCollideEngine::circleTouches(const Circle& circle, QX_Object* object) {
    return isCollide(circleShape(circle), getShape(object));
}

// The rectangle is centred on the given point and never turned, whatever the plane's own rotation.
bool PlaneCollideEngine::catchRectTouches(const engine::Vec2& centre, QX_Object* object) {
    const Shape catchRect = rectShape(QX_Rect{centre.x, centre.y, 0.5f, 0.5f, kCatchWidth, kCatchHeight, 0},
                                      QX_OBB::fromRotation(centre, 0, kCatchWidth / 2, kCatchHeight / 2));
    return isCollide(catchRect, getShape(object));
}

void PlaneCollideEngine::doHitPlayerWithItems(BasePlane* plane, const engine::Vector<Item*>& items,
                                              bool afterWin) {
    if (!plane) return;
    const engine::Vec2 centre = plane->getCollidePos();
    const Circle pick{centre.x, centre.y, plane->getPickRadius()};
    const Circle magnet{centre.x, centre.y, plane->getMagnetRadius()};
    for (Item* item : items) {
        if (!item->getCollideState()) continue;
        if (afterWin && item->getType() == ItemType::Trigger3s1) continue;
        // Starting to fly and being picked up take separate calls. An item within the magnet's
        // radius is sent off here and skipped for the rest of this call; once it flies, it passes
        // over both flight checks and is collected when it meets the pick circle.
        if (!item->isFlying() && circleTouches(magnet, item)) {
            item->flyToObject(plane);
            continue;
        }
        const bool caught = item->getType() == ItemType::Skill || item->getType() == ItemType::Trigger3s1;
        // The wider catch rectangle works only for skill and Trigger3s1 items, and not after a
        // win, when Trigger3s1 items are left alone altogether.
        if (!afterWin && caught && !item->isFlying() && catchRectTouches(centre, item)) {
            item->flyToObject(plane);
            continue;
        }
        if (circleTouches(pick, item)) doHitPlayerWithItem(plane, item);
    }
}

void PlaneCollideEngine::doHitPlayerWithItem(BasePlane* plane, const engine::Vector<Item*>& items) {
    doHitPlayerWithItems(plane, items, false);
}

void PlaneCollideEngine::doHitPlayerWithCoinItem(BasePlane* plane, const engine::Vector<Item*>& coins) {
    doHitPlayerWithItems(plane, coins, true);
}

void PlaneCollideEngine::doHitPlayerWithItem(BasePlane* plane, Item* item) {
    if (!plane || !item) return;
    const bool heal = item->getType() == ItemType::HpSmall || item->getType() == ItemType::HpLarge;
    // At full hp a healing item is not used up: it pops out, told whether it lies to the left of
    // the plane, and can be collected later.
    if (heal && plane->isHpFull()) {
        item->popOut(item->getLogicPos().x < plane->getLogicPos().x);
        return;
    }
    // The type and id are read from the item before destroy is called on it.
    plane->getItem(item->getType(), item->getObjId());
    item->destroy();
}

// --- player bullets against enemies --------------------------------------------------------

PlaneCollideEngine::CollidePass::CollidePass() {
    // A count rather than a flag, so passes may nest. While one is open, endCall keeps the part
    // shapes and several collision calls can share them.
    ++getInstance()->_openPasses;
}

PlaneCollideEngine::CollidePass::~CollidePass() {
    PlaneCollideEngine* engine = getInstance();
    --engine->_openPasses;
    // Clears the part shapes once the last open pass is gone; with an outer pass still open it
    // does nothing.
    engine->endCall();
}

void PlaneCollideEngine::endCall() {
    if (_openPasses > 0) return;
    // Only the enemies are let go. The entries stay in the list, so partsIndexOf can fill them
    // again without growing it.
    for (size_t i = 0; i < _partsInUse; ++i)
        _parts[i].enemy = nullptr;
    _partsInUse = 0;
}

// Finds the enemy's part shapes or computes them on its first request. They are not refreshed
// until endCall, so an enemy that moves within an open pass is still tested where it was first
// seen. An index is returned, which stays right when _parts grows.
int PlaneCollideEngine::partsIndexOf(BaseEnemy* enemy) {
    for (size_t i = 0; i < _partsInUse; ++i)
        if (_parts[i].enemy == enemy) return static_cast<int>(i);
    if (_partsInUse == _parts.size()) _parts.emplace_back();
    EnemyParts& entry = _parts[_partsInUse];
    entry.enemy = enemy;
    entry.parts.clear();
    enemy->getCollidePartRects(_partRects);
    for (const BaseEnemy::CollidePart& part : _partRects)
        entry.parts.push_back(partShape(part));
    return static_cast<int>(_partsInUse++);
}

// The shapes belong to the cache and hold only until endCall frees the entry for another enemy.
const std::vector<PlaneCollideEngine::Shape>& PlaneCollideEngine::getPartShapes(BaseEnemy* enemy) {
    return _parts[static_cast<size_t>(partsIndexOf(enemy))].parts;
}

bool PlaneCollideEngine::bulletTouchesEnemy(const Shape& bullet, PassEnemy& enemy) {
    if (enemy.shape.type != CollideType::Compound) return isCollide(bullet, enemy.shape);
    // Looked up at the first bullet that needs it; later bullets of the call use the stored index.
    if (enemy.partsIndex < 0) enemy.partsIndex = partsIndexOf(enemy.enemy);
    const std::vector<Shape>& parts = _parts[static_cast<size_t>(enemy.partsIndex)].parts;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (apart(bullet, parts[k]) || !isCollide(bullet, parts[k])) continue;
        // The animations count from 1: touching the first part of a boss plays "hit_1". Only the
        // first part touched, in list order, plays one.
        if (enemy.enemy->getEnemyType() == BaseEnemy::kBoss)
            if (auto* scene = dynamic_cast<WqCoreLayer*>(enemy.enemy->getCcbNode()))
                scene->playAnimation("hit_" + std::to_string(k + 1));
        return true;
    }
    return false;
}

// Works in two steps: enemies and bullets are put into the cells of the grid, then each cell with
// both is walked. Everything here is indexed by position in the lists, and shapes are taken once,
// before the first hit is applied.
void PlaneCollideEngine::doHitPlayerBulletWithEnemy(const engine::Vector<PlayerBullet*>& bullets,
                                                    const engine::Vector<BaseEnemy*>& enemies) {
    if (bullets.empty() || enemies.empty()) return;
    ensureGrid();
    for (auto& cell : _enemyCells)
        cell.clear();
    for (auto& cell : _bulletCells)
        cell.clear();

    // The list only grows. Entries past the current number of enemies may be left from an earlier
    // call, so the loops are bounded by enemies.size().
    if (_passEnemies.size() < enemies.size()) _passEnemies.resize(enemies.size());
    for (size_t i = 0; i < enemies.size(); ++i) {
        BaseEnemy* enemy = enemies.at(i);
        PassEnemy& entry = _passEnemies[i];
        entry.enemy = enemy;
        // -1 means that the enemy's parts have not been looked up in this call.
        entry.partsIndex = -1;
        if (!stillCollides(enemy)) continue;
        const engine::Vec2 p = enemy->getCollidePos();
        if (!QX_ShotUtils::inScreen(p)) continue; // its collide state, from the point taken once
        entry.shape = getShape(enemy);
        // Cells are chosen by a box of fixed size about the enemy's point, not by its shape, so an
        // enemy can lie in several cells.
        const engine::Rect box(p.x - kEnemyBox / 2, p.y - kEnemyBox / 2, kEnemyBox, kEnemyBox);
        for (int cell = 0; cell < kCells; ++cell)
            if (box.intersectsRect(_grid[cell])) _enemyCells[cell].push_back(i);
    }
    _passShapes.clear();
    for (size_t b = 0; b < bullets.size(); ++b) {
        if (b + QX_Object::kPrefetchAhead < bullets.size())
            bullets.at(b + QX_Object::kPrefetchAhead)->prefetchCollide();
        PlayerBullet* bullet = bullets.at(b);
        if (!stillCollides(bullet)) continue;
        const Shape shape = getShape(bullet);
        const engine::Vec2 p = pointOf(shape, bullet);
        if (!QX_ShotUtils::inScreen(p)) continue; // its collide state, from the point taken once
        // The shape is kept as an index because _passShapes is still growing and its elements may
        // move.
        const CellBullet entry{bullet, static_cast<uint32_t>(_passShapes.size())};
        _passShapes.push_back(shape);
        // A lazer goes into every cell: its single point does not tell which cells it passes
        // through.
        if (bullet->isLazer()) {
            for (auto& cell : _bulletCells)
                cell.push_back(entry);
            continue;
        }
        // A cell is its column's span across by its row's span up, so the point is placed by
        // three tests across and five up rather than fifteen of both.
        bool inRow[kRows];
        for (int row = 0; row < kRows; ++row)
            inRow[row] = p.y >= _grid[row].getMinY() && p.y <= _grid[row].getMaxY();
        for (int column = 0; column < kColumns; ++column) {
            const engine::Rect& span = _grid[column * kRows];
            // Both ends count, so a point on the border shared by two cells is entered in both and
            // no gap opens between them.
            if (!(p.x >= span.getMinX() && p.x <= span.getMaxX())) continue;
            for (int row = 0; row < kRows; ++row)
                if (inRow[row]) _bulletCells[column * kRows + row].push_back(entry);
        }
    }

    // A bouncing bullet may come back to an enemy it hit only when there is no other to go to.
    const bool severalEnemies = enemies.size() > 1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (_enemyCells[cell].empty() || _bulletCells[cell].empty()) continue;
        const std::vector<CellBullet>& cellBullets = _bulletCells[cell];
        const size_t count = cellBullets.size();
        for (size_t j = 0; j < count; ++j) {
            // The bullets of a cell lie all over the heap: their flags are fetched a few ahead.
            if (j + 4 < count) cellBullets[j + 4].bullet->prefetchWalk();
            PlayerBullet* bullet = cellBullets[j].bullet;
            // Checked again because a hit in this cell or an earlier one may have ended the
            // bullet; the same goes for the enemies below.
            if (!stillCollides(bullet)) continue;
            const Shape& shape = _passShapes[cellBullets[j].shape];
            // Hits of this round are gathered here and given to the bullet after the enemy loop,
            // so the list behind hitBefore is not changed by this method while it is being
            // searched.
            _hitIds.clear();
            const std::vector<int>& hitBefore = bullet->getHitIds();
            auto hitBeforeHas = [&hitBefore](int id) {
                return std::find(hitBefore.begin(), hitBefore.end(), id) != hitBefore.end();
            };
            for (size_t index : _enemyCells[cell]) {
                PassEnemy& entry = _passEnemies[index];
                BaseEnemy* enemy = entry.enemy;
                if (!stillCollides(enemy)) continue;
                const int id = enemy->getObjId();
                // A penetrating bullet hurts an enemy once, however long it stays in touch with
                // it.
                if (bullet->isPenetrate() && hitBeforeHas(id)) continue;
                if (bullet->isEjection() && severalEnemies && hitBeforeHas(id)) continue;
                // A lazer skips the enemy named as its source.
                if (bullet->isLazer() && bullet->getLazerSource() == enemy) continue;
                if (!bulletTouchesEnemy(shape, entry)) continue;
                // Noted before the damage, and also when a lazer's tick is not ready:
                // doCollideWithEnemy hears of the touch either way.
                _hitIds.push_back(id);
                doHitBulletWithEnemy(bullet, enemy);
                // The first enemy in list order takes the hit, which need not be the nearest one.
                if (!bullet->isMultiHit()) break;
            }
            if (!_hitIds.empty()) bullet->doCollideWithEnemy(_hitIds);
        }
    }
    // The enemies are not held beyond the call.
    for (size_t i = 0; i < enemies.size(); ++i)
        _passEnemies[i].enemy = nullptr;
    endCall();
}

void PlaneCollideEngine::doHitBulletWithEnemy(PlayerBullet* bullet, BaseEnemy* enemy) {
    if (!bullet || !enemy) return;
    // Between ticks a lazer touches without damage or effects.
    if (bullet->isLazer() && !bullet->isTickReady()) return;
    const float damage = bullet->getCriticalDamage();
    enemy->reduceHp(damage);
    if (bullet->isMarked()) enemy->playEfxCritical();
    enemy->playEfxHit(bullet->getBulletType(), bullet->getObjName());
}

// --- player bullets against enemy bullets --------------------------------------------------

namespace {

// The band of a coordinate among n bands of a line from `origin`, `perUnit` bands a unit: the
// bands run on past both ends, and an unknown (NaN) coordinate lies in the first band as a low
// end and in the last as a high end, so that two reaches that meet anywhere share a band.
int lowBand(float v, float origin, float perUnit, int n) {
    // With origin 0, 0.1 bands a unit and 8 bands, 25 falls into band 2, -5 into band 0 and 100
    // into band 7.
    const float f = (v - origin) * perUnit;
    // Written as a negation so that NaN, for which every comparison is false, takes this way out
    // too. The range is settled before the cast, as a float beyond int's range must not be
    // converted.
    if (!(f >= 0)) return 0;
    return f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
}
int highBand(float v, float origin, float perUnit, int n) {
    const float f = (v - origin) * perUnit;
    if (!(f < static_cast<float>(n))) return n - 1;
    return f < 0 ? 0 : static_cast<int>(f);
}

} // namespace

// Both ends of the span belong to it, so loops over it run with <=.
void PlaneCollideEngine::fineCells(const Reach& reach, FineSpan& span) const {
    span.firstColumn = lowBand(reach.minX, _fineOrigin.x, _finePerUnit.x, kFineColumns);
    span.lastColumn = highBand(reach.maxX, _fineOrigin.x, _finePerUnit.x, kFineColumns);
    span.firstRow = lowBand(reach.minY, _fineOrigin.y, _finePerUnit.y, kFineRows);
    span.lastRow = highBand(reach.maxY, _fineOrigin.y, _finePerUnit.y, kFineRows);
}

void PlaneCollideEngine::doHitPlayerBulletWithEnemyBullet(const engine::Vector<PlayerBullet*>& bullets,
                                                          const engine::Vector<EnemyBullet*>& enemyBullets) {
    // Only the bullets marked as shootable can be met; they are found once per call.
    _shootable.clear();
    _shootableReach.clear();
    for (size_t b = 0; b < enemyBullets.size(); ++b) {
        if (b + QX_Object::kPrefetchAhead < enemyBullets.size())
            enemyBullets.at(b + QX_Object::kPrefetchAhead)->prefetchCollide();
        EnemyBullet* enemyBullet = enemyBullets.at(b);
        if (!enemyBullet->isMarked() || !enemyBullet->getCollideState()) continue;
        _shootable.push_back(PassObject{enemyBullet, getShape(enemyBullet)});
        const Shape& shape = _shootable.back().shape;
        // Kept beside the shapes so that the early test in the bit loop reads only this small
        // list.
        _shootableReach.push_back(shape.anyReach);
    }
    if (_shootable.empty()) return;
    ensureGrid();
    // Finer cells than the grid's over the grid's span, each a bit set over the shootable list:
    // a shootable bullet lies in every cell its reach meets, so a player bullet meets only those
    // near it, and taking the bits in order keeps the order of the list.
    const engine::Rect& first = _grid[0];
    const engine::Rect& last = _grid[kCells - 1];
    _fineOrigin = engine::Vec2(first.getMinX(), first.getMinY());
    // The spans are held to at least 1, which avoids a division by 0 for a view without size.
    _finePerUnit = engine::Vec2(kFineColumns / std::max(last.getMaxX() - first.getMinX(), 1.0f),
                                kFineRows / std::max(last.getMaxY() - first.getMinY(), 1.0f));
    const uint32_t count = static_cast<uint32_t>(_shootable.size());
    // Rounded up to whole words: 70 bullets need (70 + 63) / 64 = 2 words, and bullet 69 is bit 5
    // of word 1.
    const size_t words = (count + 63) / 64;
    // Clears the sets of the previous call. The words of one cell lie together, cell after cell.
    _fineMasks.assign(kFineCells * words, 0);
    FineSpan span;
    for (uint32_t i = 0; i < count; ++i) {
        fineCells(_shootableReach[i], span);
        const uint64_t bit = uint64_t(1) << (i % 64);
        for (int column = span.firstColumn; column <= span.lastColumn; ++column)
            for (int row = span.firstRow; row <= span.lastRow; ++row)
                _fineMasks[static_cast<size_t>(column * kFineRows + row) * words + i / 64] |= bit;
    }
    _nearMask.resize(words);
    for (size_t b = 0; b < bullets.size(); ++b) {
        if (b + QX_Object::kPrefetchAhead < bullets.size())
            bullets.at(b + QX_Object::kPrefetchAhead)->prefetchCollide();
        PlayerBullet* bullet = bullets.at(b);
        if (!stillCollides(bullet)) continue;
        const Shape shape = getShape(bullet);
        if (!QX_ShotUtils::inScreen(pointOf(shape, bullet))) continue; // its collide state
        fineCells(shape.anyReach, span);
        // A span that ends before it begins covers no cell, and the lookup below would still read
        // its first one.
        if (span.firstColumn > span.lastColumn || span.firstRow > span.lastRow) continue;
        // For a bullet within a single cell this points straight at that cell's set, without a
        // copy.
        const uint64_t* near =
            &_fineMasks[static_cast<size_t>(span.firstColumn * kFineRows + span.firstRow) * words];
        if (span.firstColumn != span.lastColumn || span.firstRow != span.lastRow) {
            // Across cells: their sets joined, each bullet once.
            std::fill(_nearMask.begin(), _nearMask.end(), 0);
            for (int column = span.firstColumn; column <= span.lastColumn; ++column)
                for (int row = span.firstRow; row <= span.lastRow; ++row) {
                    const uint64_t* cell = &_fineMasks[static_cast<size_t>(column * kFineRows + row) * words];
                    for (size_t w = 0; w < words; ++w)
                        _nearMask[w] |= cell[w];
                }
            near = _nearMask.data();
        }
        for (size_t w = 0; w < words; ++w) {
            // Each round takes the lowest set bit and clears it: from binary 1100 come 2, then 3.
            // The loop ends at 0, for which __builtin_ctzll has no defined result.
            for (uint64_t bits = near[w]; bits; bits &= bits - 1) {
                const size_t i = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                // Sharing a cell only means being near; the reaches sort out most of the rest
                // before the exact test.
                if (shape.anyReach.apart(_shootableReach[i])) continue;
                const PassObject& target = _shootable[i];
                // The sets are not updated after a hit, so an enemy bullet already shot in this
                // call is sorted out by its own state.
                if (isCollide(shape, target.shape) && stillCollides(target.object))
                    doHitPlayerBulletWithEnemyBullet(bullet, static_cast<EnemyBullet*>(target.object));
            }
        }
    }
}

void PlaneCollideEngine::doHitPlayerBulletWithEnemyBullet(PlayerBullet* bullet, EnemyBullet* enemyBullet) {
    if (!bullet || !enemyBullet) return;
    // A lazer survives the meeting; other player bullets are used up by it.
    if (!bullet->isLazer()) bullet->destroy();
    enemyBullet->onHit();
}

// --- the plane against enemy bullets and enemies -------------------------------------------

void PlaneCollideEngine::doHitPlayerWithEnemyBullet(BasePlane* plane,
                                                    const engine::Vector<EnemyBullet*>& enemyBullets) {
    if (!plane || !plane->getCollideState()) return;
    const Shape shape = getShape(plane);
    for (size_t b = 0; b < enemyBullets.size(); ++b) {
        if (b + QX_Object::kPrefetchAhead < enemyBullets.size())
            enemyBullets.at(b + QX_Object::kPrefetchAhead)->prefetchCollide();
        EnemyBullet* enemyBullet = enemyBullets.at(b);
        if (!enemyBullet->getCollideState() || !isCollide(shape, getShape(enemyBullet))) continue;
        doHitPlayerWithEnemyBullet(plane, enemyBullet);
        // At most one enemy bullet hits the plane per call, which is why its shape is taken only
        // once.
        return;
    }
}

void PlaneCollideEngine::doHitPlayerWithEnemyBullet(BasePlane* plane, EnemyBullet* enemyBullet) {
    if (!plane || !enemyBullet) return;
    // The name is read first: a hit may hand the bullet back to its pool.
    const std::string name = enemyBullet->getObjName();
    enemyBullet->onHit();
    const auto damage = attackNumMap.find(name);
    // The bullet is already spent at this point: one whose name is not in the table disappears
    // without costing hp.
    if (damage == attackNumMap.end()) return;
    plane->reduceHp(damage->second);
    const engine::Vec2 p = plane->getCollidePos();
    // Comes after reduceHp, so the hp reported is what is left after the hit.
    qx::QXAnalytics::getInstance()->onPlayerHit(name, plane->getHp(), p.x, p.y);
}

void PlaneCollideEngine::doHitPlayerWithEnemy(BasePlane* plane, const engine::Vector<BaseEnemy*>& enemies) {
    if (!plane) return;
    const Shape shape = getShape(plane);
    for (BaseEnemy* enemy : enemies) {
        // Asked again for every enemy, since the hit before may have changed the plane's state. As
        // long as it holds, several enemies with simple shapes can hurt the plane in one call.
        if (!plane->getCollideState()) break;
        if (!enemy->getCollideState()) continue;
        if (enemy->getCollideType() != CollideType::Compound) {
            if (isCollide(shape, getShape(enemy))) doHitPlayerWithEnemy(plane, enemy);
            continue;
        }
        for (const Shape& part : getPartShapes(enemy)) {
            if (!isCollide(shape, part)) continue;
            doHitPlayerWithEnemy(plane, enemy);
            // A touch by a compound enemy ends the whole call, so the part shapes have to be given
            // up here as well as at the normal end.
            endCall();
            return;
        }
    }
    endCall();
}

void PlaneCollideEngine::doHitPlayerWithEnemy(BasePlane* plane, BaseEnemy* enemy) {
    if (!plane || !enemy) return;
    const auto damage = attackNumMap.find(enemy->getObjName());
    // Unlike an enemy bullet, the enemy is not told of the touch; a name outside the table has no
    // effect at all.
    if (damage == attackNumMap.end()) return;
    plane->reduceHp(damage->second);
    const engine::Vec2 p = plane->getCollidePos();
    qx::QXAnalytics::getInstance()->onPlayerHit(hitSource(enemy), plane->getHp(), p.x, p.y);
}

// --- targets -----------------------------------------------------------------------------------

namespace {

// The searches without a list of their own use the current level's list through this.
const engine::Vector<BaseEnemy*>& directorEnemies() {
    return LevelManager::getInstance()->getCollideEnemyList();
}

bool withinReach(float distance2, float radius) {
    // A negative radius means no limit. The border itself is outside, so a radius of 0 finds
    // nothing.
    return radius < 0 || distance2 < radius * radius;
}

} // namespace

BaseEnemy* PlaneCollideEngine::getNearistNode(const engine::Vec2& point, float radius, int excludedId) {
    return getNearistNode(directorEnemies(), point, radius, excludedId);
}

BaseEnemy* PlaneCollideEngine::getNearistNode(const engine::Vector<BaseEnemy*>& enemies,
                                              const engine::Vec2& point, float radius, int excludedId) {
    BaseEnemy* nearest = nullptr;
    float best = 0;
    for (BaseEnemy* enemy : enemies) {
        if (!enemy->getCollideState() || enemy->getObjId() == excludedId) continue;
        const float distance2 = getDis2(point, enemy->getPosition());
        if (!withinReach(distance2, radius)) continue;
        // Strictly nearer, so of two enemies at the same distance the earlier one in the list is
        // kept. Without a match the result stays null.
        if (!nearest || distance2 < best) {
            nearest = enemy;
            best = distance2;
        }
    }
    return nearest;
}

BaseEnemy* PlaneCollideEngine::getCollideNode(const engine::Vec2& point) {
    return getCollideNode(directorEnemies(), point);
}

// Searches a lane straight above the point and takes the lowest enemy in it, judged by height
// alone. From (0, 0) an enemy at (49, 21) qualifies, while those at (50, 300) and (0, 20) do not.
BaseEnemy* PlaneCollideEngine::getCollideNode(const engine::Vector<BaseEnemy*>& enemies,
                                              const engine::Vec2& point) {
    BaseEnemy* ahead = nullptr;
    float best = 0;
    for (BaseEnemy* enemy : enemies) {
        const engine::Vec2& p = enemy->getPosition();
        const float above = p.y - point.y;
        if (std::fabs(p.x - point.x) >= 50 || above <= 20) continue;
        if (!ahead || above < best) {
            ahead = enemy;
            best = above;
        }
    }
    return ahead;
}

BaseEnemy* PlaneCollideEngine::getEjectionNode(const engine::Vec2& point, float radius, int excludedId,
                                               const engine::Vector<BaseEnemy*>& alreadyHit) {
    return getEjectionNode(directorEnemies(), point, radius, excludedId, alreadyHit);
}

BaseEnemy* PlaneCollideEngine::getEjectionNode(const engine::Vector<BaseEnemy*>& enemies,
                                               const engine::Vec2& point, float radius, int excludedId,
                                               const engine::Vector<BaseEnemy*>& alreadyHit) {
    BaseEnemy* fresh = nullptr;
    BaseEnemy* again = nullptr;
    float bestFresh = 0, bestAgain = 0;
    for (BaseEnemy* enemy : enemies) {
        if (enemy->getObjId() == excludedId) continue;
        const float distance2 = getDis2(point, enemy->getPosition());
        if (!withinReach(distance2, radius)) continue;
        BaseEnemy*& nearest = alreadyHit.contains(enemy) ? again : fresh;
        float& best = nearest == again ? bestAgain : bestFresh;
        if (!nearest || distance2 < best) {
            nearest = enemy;
            best = distance2;
        }
    }
    // An enemy from alreadyHit is returned only when no other one is within the radius; null means
    // that neither kind was found.
    return fresh ? fresh : again;
}

BaseEnemy* PlaneCollideEngine::getEnemyById(int id) {
    return getEnemyById(directorEnemies(), id);
}

BaseEnemy* PlaneCollideEngine::getEnemyById(const engine::Vector<BaseEnemy*>& enemies, int id) {
    for (BaseEnemy* enemy : enemies)
        if (enemy->getObjId() == id) return enemy;
    return nullptr;
}

void PlaneCollideEngine::QX_DebugDraw(const engine::Rect& rect) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    engine::DrawNode* drawNode = scene ? engine::DrawNode::create() : nullptr;
    if (!drawNode) return;
    drawNode->setName("drawNode");
    const engine::Size visible = director->getVisibleSize();
    // The node sits in the middle of the visible area, so rectangles in the grid's centred
    // coordinates can be passed in as they are.
    drawNode->setPosition(director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2));
    scene->addChild(drawNode, 999);
    drawNode->drawRect(rect.origin, rect.origin + engine::Vec2(rect.size.width, rect.size.height),
                       engine::Color4F(1, 0, 0, 1));
}
