#pragma once
// The HP bar an elite carries: a red bar that shows the HP at once, a yellow one that follows it
// over a second and a marker at the red bar's end.

#include <string>

#include "engine/Node.h"

class WqCoreLayer;

class EnemyHpView : public engine::Node {
public:
    static constexpr int kYellowFollowTag = 1;

    static EnemyHpView* create(float maxHp, const std::string& sceneName);
    using engine::Node::init;
    bool init(float maxHp, const std::string& sceneName);

    // Shows the new HP (never below 0).
    void reduceHp(float hp);
    void destroy();

    float getMaxHp() const { return _maxHp; }
    float getHp() const { return _hp; }
    WqCoreLayer* getBar() const { return _bar; }

private:
    float _maxHp = 0;
    float _hp = 0;
    WqCoreLayer* _bar = nullptr; // a child
    engine::Node* _hpYellow = nullptr;
    engine::Node* _hpRed = nullptr;
    engine::Node* _hpExp = nullptr;
};
