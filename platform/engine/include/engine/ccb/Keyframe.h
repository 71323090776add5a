#pragma once
// One keyframe of an animated property: the value it reaches (or an object, for sprite
// frames), its time in the sequence, and the easing of the segment that starts at it.

#include "engine/Ref.h"
#include "engine/Value.h"

namespace engine {
namespace ccb {

class Keyframe : public Ref {
public:
    static Keyframe* create();
    ~Keyframe() override;

    const Value& getValue() const { return _value; }
    void setValue(const Value& value) { _value = value; }
    Ref* getObject() const { return _object; }
    void setObject(Ref* object) { assignRetained(_object, object); }
    float getTime() const { return _time; }
    void setTime(float time) { _time = time; }
    int getEasingType() const { return _easingType; }
    void setEasingType(int type) { _easingType = type; }
    float getEasingOpt() const { return _easingOpt; }
    void setEasingOpt(float option) { _easingOpt = option; }

private:
    Value _value;
    Ref* _object = nullptr;
    float _time = 0;
    int _easingType = 0;
    float _easingOpt = 0;
};

} // namespace ccb
} // namespace engine
