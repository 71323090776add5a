/*
 * Gathers a snapshot of the battle into one JSON object by asking the director, the bullet and
 * item managers and the static enemy counters. Nothing is kept between calls, so each call reads
 * the values of that moment. Numbers go in as int or double, the two number types json11 holds,
 * which is why enums and sizes are cast. Keys come out sorted, as a json11 object is a std::map,
 * and not in the order written here.
 */
#include "BattleDump.h"

#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/ItemManager.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"

namespace battleharness {

namespace {

// A position becomes a two-number array, x first: (320, 200) is written as [320, 200].
json11::Json point(const engine::Vec2& at) {
    return json11::Json::array{static_cast<double>(at.x), static_cast<double>(at.y)};
}

} // namespace

json11::Json battleJson() {
    LevelManager* director = LevelManager::getInstance();
    json11::Json plane;
    // Without a player plane the value stays a default Json, so the dump says "plane": null and a
    // reader must test for that before asking for hp.
    if (BasePlane* p = director->getPlayerPlane())
        plane = json11::Json::object{{"hp", static_cast<double>(p->getHp())},
                                     {"max", static_cast<double>(p->getMaxHp())},
                                     {"at", point(p->getLogicPos())},
                                     {"exp", p->getExp()},
                                     {"coin", p->getCoin()},
                                     {"destroyed", p->isDestroyed()}};
    json11::Json::array enemies;
    // The list is taken as the director gives it, destroyed entries included, so each carries its
    // own flag.
    for (BaseEnemy* enemy : director->getCollideEnemyList())
        enemies.push_back(json11::Json::object{{"name", enemy->getName()},
                                               {"at", point(enemy->getLogicPos())},
                                               {"destroyed", enemy->isDestroyed()}});
    BulletManager* bullets = BulletManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    return json11::Json::object{
        {"state", static_cast<int>(director->getState())},
        {"stage", director->getStageLevelId()},
        {"mapLevel", director->getMapLevel()},
        {"wave", director->getWaveIndex()},
        {"waveCount", director->getWaveNum()},
        {"wavesStarted", director->getWaveStartNum()},
        {"shownWave", director->getShowWaveIndex()},
        {"shownWaveCount", director->getShowWaveNum()},
        {"draws", director->get3s1Num()},
        {"deaths", director->getDeadNum()},
        {"bossWave", director->isBossWave()},
        {"destroyedEnemies", BaseEnemy::destroyEnemy},
        {"destroyedWaveEnemies", BaseEnemy::destroyWaveEnemy},
        {"stageEnemies", SpawnEnemy::AllEnemyNum},
        {"plane", plane},
        {"enemies", enemies},
        {"playerBullets", static_cast<int>(bullets->getPlayerBulletList().size())},
        {"laserBullets", static_cast<int>(bullets->getPlayerLaserBulletList().size())},
        {"enemyBullets", static_cast<int>(bullets->getEnemyBulletList().size())},
        {"pickups", static_cast<int>(items->getItemList().size())}};
}

} // namespace battleharness
