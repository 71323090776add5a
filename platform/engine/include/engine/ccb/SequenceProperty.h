#pragma once
// The keyframes of one property in one sequence (or of a sequence's callback or sound
// channel, which have no name).

#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ccb/Keyframe.h"

namespace engine {
namespace ccb {

class SequenceProperty : public Ref {
public:
    static SequenceProperty* create(const std::string& name = std::string(), int type = 0);

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getType() const { return _type; }
    void setType(int type) { _type = type; }
    Vector<Keyframe*>& getKeyframes() { return _keyframes; }
    const Vector<Keyframe*>& getKeyframes() const { return _keyframes; }

private:
    std::string _name;
    int _type = 0;
    Vector<Keyframe*> _keyframes;
};

} // namespace ccb
} // namespace engine
