/*
 * An action that gives its target sprite another frame, holding a reference to that frame until it
 * is destroyed.
 */
#include "engine/ccb/SetSpriteFrame.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace ccb {

SetSpriteFrame* SetSpriteFrame::create(SpriteFrame* frame) {
    auto* action = new (std::nothrow) SetSpriteFrame();
    if (!action) return nullptr;
    assignRetained(action->_frame, frame);
    action->autorelease();
    return action;
}

SetSpriteFrame::~SetSpriteFrame() {
    safeRelease(_frame);
}

void SetSpriteFrame::update(float t) {
    ActionInstant::update(t);
    // A target that is no Sprite, or a null frame, is passed over silently.
    if (auto* sprite = dynamic_cast<Sprite*>(_target))
        if (_frame) sprite->setSpriteFrame(_frame);
}

SetSpriteFrame* SetSpriteFrame::clone() const {
    return create(_frame);
}

// The earlier frame is not recorded, so the reverse sets the same one.
SetSpriteFrame* SetSpriteFrame::reverse() const {
    return create(_frame);
}

} // namespace ccb
} // namespace engine
