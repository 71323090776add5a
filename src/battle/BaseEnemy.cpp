#include "battle/BaseEnemy.h"

int BaseEnemy::destroyEnemy = 0;
int BaseEnemy::destroyWaveEnemy = 0;

BaseEnemy* BaseEnemy::create() {
    return engine::createWithInit<BaseEnemy>();
}

void BaseEnemy::initEnemy() {}
void BaseEnemy::reduceHp(float) {}
void BaseEnemy::playEfxHit(int, const std::string&) {}
void BaseEnemy::playEfxCritical() {}

void BaseEnemy::destroy() {
    setDestroyed(true);
}

void BaseEnemy::dropItem() {}
void BaseEnemy::dropCoins(int) {}
void BaseEnemy::dropBonusCoins(int) {}

engine::Vector<QX_Object*> BaseEnemy::getCollideObject() {
    return {};
}

engine::Vec2 BaseEnemy::getCollidePos() {
    return QX_Object::getCollidePos();
}

void BaseEnemy::drawCollideInfo(engine::DrawNode*) {}

void BaseEnemy::setDefaultPos(const engine::Vec2& position) {
    setLogicPos(position);
    setPosition(position);
}
