#include "scene/QORFrameIndexTo.h"

#include "scene/QORTimelineTargets.h"

QORFrameIndexTo* QORFrameIndexTo::create(float duration, int from, int to) {
    auto* action = new (std::nothrow) QORFrameIndexTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, from, to));
}

bool QORFrameIndexTo::initWithDuration(float duration, int from, int to) {
    _from = from;
    _to = to;
    return ActionInterval::initWithDuration(duration);
}

void QORFrameIndexTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _diff = static_cast<float>(_to - _from);
}

void QORFrameIndexTo::update(float t) {
    QORTimelineTargets::setFrameIndex(_target, static_cast<int>(_from + t * _diff));
}

QORFrameIndexTo* QORFrameIndexTo::clone() const {
    return create(_duration, _from, _to);
}

QORFrameIndexTo* QORFrameIndexTo::reverse() const {
    return nullptr;
}
