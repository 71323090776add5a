#pragma once
// The boss (kind 4): it enters from the top firing its pattern guns, can be hit only once its
// entry is over (5.5 s), swings 80 to either side, reports its HP to the battle director and
// shakes the battle layer when it dies.

#include <json11.hpp>

#include "battle/BaseEnemy.h"
#include "battle/EnemyGuns.h"

class BossEnemy : public BaseEnemy {
public:
    static BossEnemy* create(const json11::Json& data);
    using BaseEnemy::init;
    bool init(const json11::Json& data);

    void startFly();
    void updateData(float dt) override;
    void updateUI(float) override {}
    // Hits before the entry is over cost nothing but still react.
    void reduceHp(float damage) override;
    void addHealth(float amount);
    void destroy() override;
    // The death shake of the running scene's "waveLayer".
    static void shake();

    int getGunNum() const { return _guns.size(); }
    bool isRedHit() const { return _redHit; }
    const EnemyGuns& getGuns() const { return _guns; }

private:
    bool _redHit = false;
    EnemyGuns _guns;
};
