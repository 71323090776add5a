#pragma once
// Actions on a node's scale, rotation and skew.
//
// RotateTo and SkewTo take the short way round: the change is brought into -180..180 degrees
// (a turn from 350 to 10 goes forward by 20 and ends at 370). The angle read at start is kept
// as it is, so nothing jumps at the start. "To" actions land exactly on their end value (for
// turns that wrapped: on the same angle a whole turn away) and have no reverse (none is
// returned).

#include "engine/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    std::string getDescription() const override { return "ScaleTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;

protected:
    float _endX = 1, _endY = 1;
    float _startX = 1, _startY = 1;
};

// Multiplies the scale read at start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    std::string getDescription() const override { return "ScaleBy"; }
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    float _factorX = 1, _factorY = 1;
};

// Rotation in degrees (clockwise); with two angles the x and y rotation-skew angles separately.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    static RotateTo* create(float duration, float angleX, float angleY);
    bool initWithDuration(float duration, float angleX, float angleY);
    std::string getDescription() const override { return "RotateTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override;

    // A change of angle brought into -180..180 degrees.
    static float shortestTurn(float from, float to);

protected:
    float _endX = 0, _endY = 0;
    float _startX = 0, _startY = 0;
    float _deltaX = 0, _deltaY = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float delta);
    static RotateBy* create(float duration, float deltaX, float deltaY);
    bool initWithDuration(float duration, float deltaX, float deltaY);
    std::string getDescription() const override { return "RotateBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    float _deltaX = 0, _deltaY = 0;
    float _startX = 0, _startY = 0;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);
    std::string getDescription() const override { return "SkewTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
    SkewTo* reverse() const override;

protected:
    float _endX = 0, _endY = 0;
    float _startX = 0, _startY = 0;
    float _deltaX = 0, _deltaY = 0;
};

} // namespace engine
