/*
 * Creation goes through the engine's createWithInit helper for this class.
 */
#include "battle/EnemyBullet.h"

EnemyBullet* EnemyBullet::create() {
    return engine::createWithInit<EnemyBullet>();
}
