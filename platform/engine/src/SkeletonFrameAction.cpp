/*
 * Applies one stored animation choice to a SkeletonAnimation target, ignoring progress, so each
 * update call repeats the whole change.
 */
#include "engine/SkeletonFrameAction.h"

#include "engine/SkeletonAnimation.h"

namespace engine {

SkeletonFrameAction* SkeletonFrameAction::create(const SkeletonFrame& frame) {
    auto* action = new (std::nothrow) SkeletonFrameAction();
    return autoreleaseIfInit(action, action && action->init(frame));
}

bool SkeletonFrameAction::init(const SkeletonFrame& frame) {
    _frame = frame;
    return true;
}

void SkeletonFrameAction::update(float) {
    auto* skeleton = dynamic_cast<SkeletonAnimation*>(_target);
    if (!skeleton) return;
    if (!_frame.animationName.empty() && _frame.animationName != "Null") {
        // Clearing comes first because it ends every track, whereas setAnimation replaces track 0
        // alone.
        skeleton->clearTracks();
        skeleton->setToSetupPose();
        skeleton->setAnimation(0, _frame.animationName, _frame.loop);
        skeleton->scheduleUpdate();
    } else {
        skeleton->setEmptyAnimations(0);
        // The empty entries have zero length, so a zero step is enough to end them now instead of
        // at the next frame.
        skeleton->update(0);
    }
}

SkeletonFrameAction* SkeletonFrameAction::clone() const {
    return create(_frame);
}
SkeletonFrameAction* SkeletonFrameAction::reverse() const {
    return clone();
}

} // namespace engine
