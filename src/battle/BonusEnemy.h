#pragma once
// The bonus ship (kind 5): it flies its route for a limited life, cannot be destroyed by
// damage and drops bonus coins on every hit; 3 s before its life ends it warns, then it dies.

#include <vector>

#include <json11.hpp>

#include "battle/BaseEnemy.h"

class BonusEnemy : public BaseEnemy {
public:
    static constexpr float kWarnSeconds = 3;

    static BonusEnemy* create(const json11::Json& data);
    using BaseEnemy::init;
    bool init(const json11::Json& data);

    // Flies route points 1, 2, ... from where it stands; point 0 is not used.
    void startFly();
    void updateData(float dt) override;
    void updateUI(float dt) override;
    void reduceHp(float damage) override;
    void destroy() override;

    int getHitCoin() const { return _hitCoin; }
    float getLifeTime() const { return _lifeTime; }
    bool isLoop() const { return _loop; }
    const std::vector<engine::Vec2>& getPathPoints() const { return _points; }
    bool isWarned() const { return !_notWarned; }

private:
    int _hitCoin = 0;
    float _lifeTime = 10;
    bool _loop = false;
    std::vector<engine::Vec2> _points;
    bool _notWarned = true;
};
