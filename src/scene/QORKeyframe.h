#pragma once
// One keyframe of a timeline property or channel: a value (or, for sprite frames, an object) at
// a time, and the easing of the segment that starts here and runs to the next keyframe.

#include <array>

#include "engine/Ref.h"
#include "engine/Value.h"

class QORKeyframe : public engine::Ref {
public:
    // Easing of a segment. Rate and elastic types read option 1 (rate, period); the Bezier
    // type reads all four options (x1, y1, x2, y2).
    enum EasingType : int {
        INSTANT = 0,
        LINEAR = 1,
        EASE_IN = 2,
        EASE_OUT = 3,
        EASE_INOUT = 4,
        ELASTIC_IN = 5,
        ELASTIC_OUT = 6,
        ELASTIC_INOUT = 7,
        BOUNCE_IN = 8,
        BOUNCE_OUT = 9,
        BOUNCE_INOUT = 10,
        BACK_IN = 11,
        BACK_OUT = 12,
        BACK_INOUT = 13,
        SINE_IN = 14,
        SINE_OUT = 15,
        SINE_INOUT = 16,
        EXPONENTIAL_IN = 17,
        EXPONENTIAL_OUT = 18,
        EXPONENTIAL_INOUT = 19,
        CIRCLE_IN = 20,
        CIRCLE_OUT = 21,
        CIRCLE_INOUT = 22,
        QUAD_IN = 23,
        QUAD_OUT = 24,
        QUAD_INOUT = 25,
        CUBIC_IN = 26,
        CUBIC_OUT = 27,
        CUBIC_INOUT = 28,
        QUART_IN = 29,
        QUART_OUT = 30,
        QUART_INOUT = 31,
        QUINT_IN = 32,
        QUINT_OUT = 33,
        QUINT_INOUT = 34,
        BEZIER = 35,
    };
    static constexpr int kEasingOptCount = 4;

    static QORKeyframe* create();
    QORKeyframe() = default;
    ~QORKeyframe() override;

    const engine::Value& getValue() const { return _value; }
    void setValue(const engine::Value& value) { _value = value; }

    engine::Ref* getObject() const { return _object; }
    void setObject(engine::Ref* object); // retains the new object, then releases the old

    float getTime() const { return _time; }
    void setTime(float time) { _time = time; }

    int getEasingType() const { return _easingType; }
    void setEasingType(int easingType) { _easingType = easingType; }

    const float* getEasingOpt() const { return _easingOpt.data(); }
    void setEasingOpt(const float* opt); // copies kEasingOptCount floats

private:
    engine::Value _value;
    engine::Ref* _object = nullptr;
    float _time = 0;
    int _easingType = INSTANT;
    std::array<float, kEasingOptCount> _easingOpt{};
};
