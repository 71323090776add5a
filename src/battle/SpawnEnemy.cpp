#include "battle/SpawnEnemy.h"

int SpawnEnemy::AllEnemyNum = 0;

SpawnEnemy* SpawnEnemy::create() {
    return engine::createWithInit<SpawnEnemy>();
}

void SpawnEnemy::loadNormalEnemy(const std::string&) {}
void SpawnEnemy::loadStoneEnemy(const std::string&) {}
void SpawnEnemy::loadEliteEnemy(const std::string&) {}
void SpawnEnemy::loadBonusEnemy(const std::string&) {}
void SpawnEnemy::loadBossEnemy(const std::string&) {}
void SpawnEnemy::loadMove(const json11::Json&) {}
void SpawnEnemy::startSpawn() {}
void SpawnEnemy::updateEnemyData(float) {}
void SpawnEnemy::updateEnemyUI(float) {}

bool SpawnEnemy::isEnemyAllDestory() const {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed()) return false;
    return true;
}

bool SpawnEnemy::isEnemyAllDisvisible() const {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed() || enemy->isVisible()) return false;
    return true;
}

int SpawnEnemy::getDestroyEnemyNum() const {
    int count = 0;
    for (BaseEnemy* enemy : _enemies)
        if (enemy->isDestroyed()) ++count;
    return count;
}

bool SpawnEnemy::isEliteSpawn() const {
    for (BaseEnemy* enemy : _enemies)
        if (enemy->getEnemyType() == 3) return true;
    return false;
}

engine::Vector<BaseEnemy*> SpawnEnemy::getCollideEnemyList() {
    engine::Vector<BaseEnemy*> result;
    for (BaseEnemy* enemy : _enemies)
        if (enemy->getCollideState()) result.pushBack(enemy);
    return result;
}

void SpawnEnemy::pauseEnemy() {
    pause();
    for (BaseEnemy* enemy : _enemies)
        enemy->pause();
}

void SpawnEnemy::resumeEnemy() {
    resume();
    for (BaseEnemy* enemy : _enemies)
        enemy->resume();
}

void SpawnEnemy::removeAllEnemy() {
    removeAllChildren();
    _enemies.clear();
    stopAllActions();
}

void SpawnEnemy::drawAllEnemyCollideInfo(engine::DrawNode*) {}

void SpawnEnemy::addEnemy(BaseEnemy* enemy) {
    if (!enemy) return;
    _enemies.pushBack(enemy);
    _enemyNum = static_cast<int>(_enemies.size());
}
