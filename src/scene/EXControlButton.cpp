/*
 * Ends a touch by releasing it first, then sending the event that tells whether the finger was
 * lifted inside the button.
 */
#include "scene/EXControlButton.h"

EXControlButton* EXControlButton::create() {
    return engine::createWithInit<EXControlButton>();
}

EXControlButton::~EXControlButton() = default;

bool EXControlButton::init() {
    return ZoomOnPressButton::init();
}

void EXControlButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    releaseTouch();
    send(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}
