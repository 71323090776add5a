#pragma once
// Actions that move a node's position.
//
// The "By" actions add their motion to whatever else moves the node meanwhile (two MoveBy
// running together add up); the "To" actions interpolate from the position read at start to
// their end and land exactly on it, whatever else happened. "To" actions have no reverse
// (none is returned).

#include "engine/ActionInterval.h"
#include "engine/Math.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    std::string getDescription() const override { return "MoveBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous; // where this action last put the node
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    std::string getDescription() const override { return "MoveTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override;

protected:
    Vec2 _end;
    Vec2 _start;
};

// Jumps along a parabola: `jumps` hops of the given height while travelling by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    std::string getDescription() const override { return "JumpBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 _delta;
    float _height = 0;
    int _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

// A cubic Bézier path from the start through two control points to the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// The config is relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    std::string getDescription() const override { return "BezierBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

    // (1-t)³·a + 3t(1-t)²·b + 3t²(1-t)·c + t³·d
    static float bezierAt(float a, float b, float c, float d, float t);

protected:
    BezierConfig _config;
    Vec2 _start;
    Vec2 _previous;
};

// The config is in the parent's space; the path is made relative at start.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);
    std::string getDescription() const override { return "BezierTo"; }
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override;

protected:
    BezierConfig _toConfig;
};

} // namespace engine
