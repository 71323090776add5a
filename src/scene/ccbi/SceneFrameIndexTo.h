#pragma once
// Steps the frame index of a frame-action sprite from one index to another over the duration;
// the index shown is the interpolated one truncated toward zero (2 to 5 shows 3 at progress
// 0.4). The start comes from the earlier keyframe, not from the sprite. Any other node kind is
// left alone.

#include "engine/ActionInterval.h"

namespace ccbi {

class SceneFrameIndexTo : public engine::ActionInterval {
public:
    static SceneFrameIndexTo* create(float duration, int from, int to);
    bool initWithDuration(float duration, int from, int to);

    int getFrom() const { return _from; }
    int getTo() const { return _to; }

    std::string getDescription() const override { return "SceneFrameIndexTo"; }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    SceneFrameIndexTo* clone() const override;
    SceneFrameIndexTo* reverse() const override; // none

protected:
    int _from = 0;
    int _to = 0;
    float _delta = 0;
};

} // namespace ccbi
