#pragma once
// Easing type 35 of a timeline keyframe, also used by the battle code: the time runs along a
// cubic Bézier curve from (0, 0) to (1, 1) whose inner control points are (x1, y1) and
// (x2, y2), as in a CSS cubic-bezier timing function. The curve's x is inverted with Cardano's
// method in single precision; its results (roots cut to four decimals in the three-root case)
// are what the scenes were tuned with, so they are kept bit for bit.

#include "engine/ActionEase.h"

class EaseBezierByTimeAction : public engine::ActionEase {
public:
    // Returns none when the action is none. The curve is the straight line until
    // setBezierParamer is called, which every creator does right away.
    static EaseBezierByTimeAction* create(engine::ActionInterval* action);

    virtual void setBezierParamer(float x1, float y1, float x2, float y2);
    float getX1() const { return _x1; }
    float getY1() const { return _y1; }
    float getX2() const { return _x2; }
    float getY2() const { return _y2; }

    std::string getDescription() const override { return "EaseBezierByTimeAction"; }
    void update(float t) override;
    EaseBezierByTimeAction* clone() const override;
    EaseBezierByTimeAction* reverse() const override;

protected:
    float _x1 = 1.0f / 3, _y1 = 1.0f / 3, _x2 = 2.0f / 3, _y2 = 2.0f / 3;
};

namespace lumivex {

// The curve's y where its x equals x.
float bezierByTime(float x1, float y1, float x2, float y2, float x);
// The curve parameter s in 0..1 at which 3(1-s)²s·x1 + 3(1-s)s²·x2 + s³ = x.
float cardano(float x1, float x2, float x);
// Real cube root.
float crt(float v);
// a when a > b, else b.
float max(float a, float b);

} // namespace lumivex
