#pragma once
// Turns the node's rotation to an angle, straight from the angle read at start: unlike the
// engine's rotate-to there is no wrap to the shorter direction (350 to 10 turns back by 340).

#include "engine/ActionInterval.h"

class QORRotateTo : public engine::ActionInterval {
public:
    static QORRotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    std::string getDescription() const override { return "QORRotateTo"; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    QORRotateTo* clone() const override;
    QORRotateTo* reverse() const override; // none

protected:
    float _dstAngle = 0;
    float _startAngle = 0;
    float _diffAngle = 0;
};
