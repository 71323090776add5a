#pragma once
// The stone an elite throws: it flies out by a move, waits, then falls off the screen. Player
// bullets can shoot it (marked); a hit only shakes it.

#include "battle/EnemyBullet.h"

class EliteStoneBullet : public EnemyBullet {
public:
    static EliteStoneBullet* create();

    void startMove(const engine::Vec2& position, const engine::Vec2& move);
    void updateData(float dt) override;
    void updateUI(float dt) override;
    void onHit() override;
    void destroy() override;
};
