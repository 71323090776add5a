#pragma once
// The laser of an elite: vertical from its owner, or horizontal from its owner to its partner,
// stretched between the two and mirrored when the owner lies right of the partner. It ends with
// its lifetime or when an enemy it hangs on is gone; a hit leaves it standing.

#include <string>

#include "battle/EnemyBullet.h"

class BaseEnemy;

class LazerEnemyBullet : public EnemyBullet {
public:
    static LazerEnemyBullet* create(const std::string& name);
    ~LazerEnemyBullet() override;

    void playAnimIn();
    // The owner and partner are held while the laser lives.
    void setOwner(BaseEnemy* owner);
    void setPartner(BaseEnemy* partner);
    void setHorizontal(bool horizontal) { _horizontal = horizontal; }
    void setTimeLeft(float seconds) { _timeLeft = seconds; }
    void setLifeTime(float seconds) { _lifeTime = seconds; }

    void updateData(float dt) override;
    void updateUI(float dt) override;
    void onHit() override;
    void destroy() override;

private:
    BaseEnemy* _owner = nullptr;
    BaseEnemy* _partner = nullptr;
    bool _horizontal = false;
    float _timeLeft = 0;
    float _lifeTime = -1;
};
