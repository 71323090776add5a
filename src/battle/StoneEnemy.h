#pragma once
// A rock of a wave: after its delay from the wave's start it falls straight down; it dies by
// damage (below 0 HP) or ends silently once below the screen.

#include <json11.hpp>

#include "battle/BaseEnemy.h"

class StoneEnemy : public BaseEnemy {
public:
    // Below this the stone has left the screen.
    static constexpr float kLeaveY = -700;
    static constexpr float kHideAfterLeaving = 0.2f;

    static StoneEnemy* create(const json11::Json& data);
    using BaseEnemy::init;
    bool init(const json11::Json& data);

    // At the wave's start: its x offset from the wave's spawn origin.
    void setStartPos(const engine::Vec2& origin);
    void startFly();
    void updateData(float dt) override;
    void updateMove(float dt) override;
    void updateUI(float dt) override;
    void reduceHp(float damage) override;
    // The end of a stone that left the screen: no counters, sound or drop.
    void direct_destory();
    void destroy() override;

    // Its x from the wave's position.
    float getOffsetX() const { return _offsetX; }
    float getStartDelay() const { return _startDelay; }
    float getSpeed() const { return _speed; }
    bool isFalling() const { return _falling; }
    float getElapsed() const { return _elapsed; }

private:
    void scheduleHide(float delay);

    float _offsetX = 0;
    float _startDelay = 0;
    float _speed = 10;
    bool _falling = false;
    float _elapsed = 0;
};
