/*
 * Keeps a retained sprite frame and hands it to the timeline helper on update, whatever the
 * progress value.
 */
#include "scene/QORSetSpriteFrame.h"

#include "engine/SpriteFrame.h"
#include "scene/QORTimelineTargets.h"

QORSetSpriteFrame* QORSetSpriteFrame::create(engine::SpriteFrame* frame) {
    auto* action = new (std::nothrow) QORSetSpriteFrame();
    return engine::autoreleaseIfInit(action, action && action->initWithSpriteFrame(frame));
}

bool QORSetSpriteFrame::initWithSpriteFrame(engine::SpriteFrame* frame) {
    // Retained so the frame outlives the caller's own reference; a null frame still initializes
    // successfully.
    engine::assignRetained(_spriteFrame, frame);
    return true;
}

QORSetSpriteFrame::~QORSetSpriteFrame() {
    engine::safeRelease(_spriteFrame);
}

void QORSetSpriteFrame::update(float t) {
    ActionInstant::update(t);
    QORTimelineTargets::setDisplayFrame(_target, _spriteFrame);
}

QORSetSpriteFrame* QORSetSpriteFrame::clone() const {
    return create(_spriteFrame);
}

QORSetSpriteFrame* QORSetSpriteFrame::reverse() const {
    // The previous frame is not recorded, so reversing shows the same frame again.
    return clone();
}
