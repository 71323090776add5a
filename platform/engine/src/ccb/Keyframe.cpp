/*
 * Creates autoreleased keyframes, or null when allocation fails, and releases the held object on
 * destruction.
 */
#include "engine/ccb/Keyframe.h"

namespace engine {
namespace ccb {

Keyframe* Keyframe::create() {
    auto* keyframe = new (std::nothrow) Keyframe();
    if (keyframe) keyframe->autorelease();
    return keyframe;
}

Keyframe::~Keyframe() {
    safeRelease(_object);
}

} // namespace ccb
} // namespace engine
