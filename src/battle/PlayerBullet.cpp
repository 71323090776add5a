#include "battle/PlayerBullet.h"

PlayerBullet* PlayerBullet::create() {
    return engine::createWithInit<PlayerBullet>();
}
