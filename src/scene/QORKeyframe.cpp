#include "scene/QORKeyframe.h"

QORKeyframe* QORKeyframe::create() {
    auto* keyframe = new (std::nothrow) QORKeyframe();
    if (keyframe) keyframe->autorelease();
    return keyframe;
}

QORKeyframe::~QORKeyframe() {
    engine::safeRelease(_object);
}

void QORKeyframe::setObject(engine::Ref* object) {
    engine::safeRetain(object);
    engine::safeRelease(_object);
    _object = object;
}

void QORKeyframe::setEasingOpt(const float* opt) {
    if (!opt) return;
    for (int i = 0; i < kEasingOptCount; ++i)
        _easingOpt[static_cast<size_t>(i)] = opt[i];
}
