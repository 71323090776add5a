#pragma once
// Turns the node's rotation skew X to an angle, straight from the angle read at start: unlike the
// engine's rotate-to there is no wrap to the shorter direction (350 to 10 turns back by 340).

#include "engine/ActionInterval.h"

class QORRotateXTo : public engine::ActionInterval {
public:
    static QORRotateXTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    std::string getDescription() const override { return "QORRotateXTo"; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    QORRotateXTo* clone() const override;
    QORRotateXTo* reverse() const override; // none

protected:
    float _dstAngle = 0;
    float _startAngle = 0;
    float _diffAngle = 0;
};
