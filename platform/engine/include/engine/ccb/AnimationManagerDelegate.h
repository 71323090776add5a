#pragma once
// Told by a timeline player when one of its sequences has played to its end.

#include <string>

namespace engine {
namespace ccb {

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

} // namespace ccb
} // namespace engine
