/*
 * An instant action that looks up the manager on its target node and starts a sequence there
 * without a tween, or does nothing if the target has no manager.
 */
#include "scene/QORAnimation.h"

#include "scene/QORAnimationManager.h"

QORAnimation* QORAnimation::create(int sequenceId) {
    auto* action = new (std::nothrow) QORAnimation();
    return engine::autoreleaseIfInit(action, action && action->initWithAnimationId(sequenceId));
}

bool QORAnimation::initWithAnimationId(int sequenceId) {
    _sequenceId = sequenceId;
    return true;
}

void QORAnimation::update(float t) {
    ActionInstant::update(t);
    QORAnimationManager* manager = QORAnimationManager::fromNode(_target);
    if (!manager) return;
    // This must precede the second test: id -2 with autoplay 3 plays sequence 3, while with
    // autoplay -1 it takes the reset branch.
    if (_sequenceId == -1 || _sequenceId == -2) _sequenceId = manager->getAutoPlaySequenceId();
    if (_sequenceId == -1) {
        manager->refreshStatusOnFirstFream(-1, 0);
        return;
    }
    manager->runAnimationsForSequenceIdTweenDuration(_sequenceId, 0, nullptr);
}

QORAnimation* QORAnimation::clone() const {
    return create(_sequenceId);
}

QORAnimation* QORAnimation::reverse() const {
    return clone();
}
