/*
 * Interpolates between two fixed indices. The difference is worked out in startWithTarget, which
 * must run before update, since until then _delta is 0 and the start index would stay.
 */
#include "scene/ccbi/SceneFrameIndexTo.h"

#include "scene/NfFrameActionSprite.h"

namespace ccbi {

SceneFrameIndexTo* SceneFrameIndexTo::create(float duration, int from, int to) {
    auto* action = new (std::nothrow) SceneFrameIndexTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, from, to));
}

bool SceneFrameIndexTo::initWithDuration(float duration, int from, int to) {
    _from = from;
    _to = to;
    return ActionInterval::initWithDuration(duration);
}

void SceneFrameIndexTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _delta = static_cast<float>(_to - _from);
}

void SceneFrameIndexTo::update(float t) {
    // Truncation also applies when counting down: from 5 to 2 at progress 0.5 gives 3.5 and shows
    // 3.
    if (auto* sprite = dynamic_cast<NfFrameActionSprite*>(_target))
        sprite->setFrameIndex(static_cast<int>(static_cast<float>(_from) + t * _delta));
}

SceneFrameIndexTo* SceneFrameIndexTo::clone() const {
    return create(_duration, _from, _to);
}

SceneFrameIndexTo* SceneFrameIndexTo::reverse() const {
    // Callers must be ready for null, for instance when reversing a sequence that holds this
    // action.
    return nullptr;
}

} // namespace ccbi
