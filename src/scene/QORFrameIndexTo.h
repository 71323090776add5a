#pragma once
// Steps the frame index of a frame-animation sprite from one index to another; the index shown
// is the interpolated one truncated toward zero (2 to 5 over 1 s shows 3 at half time). Any
// other node kind is left alone.

#include "engine/ActionInterval.h"

class QORFrameIndexTo : public engine::ActionInterval {
public:
    static QORFrameIndexTo* create(float duration, int from, int to);
    bool initWithDuration(float duration, int from, int to);

    std::string getDescription() const override { return "QORFrameIndexTo"; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    QORFrameIndexTo* clone() const override;
    QORFrameIndexTo* reverse() const override; // none

protected:
    int _from = 0;
    int _to = 0;
    float _diff = 0;
};
