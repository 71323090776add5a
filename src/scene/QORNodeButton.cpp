#include "scene/QORNodeButton.h"

#include "engine/Touch.h"

QORNodeButton* QORNodeButton::create() {
    return engine::createWithInit<QORNodeButton>();
}

QORNodeButton::~QORNodeButton() = default;

bool QORNodeButton::init() {
    if (!ZoomOnPressButton::init()) return false;
    _touchDownLocation = engine::Vec2::ZERO;
    return true;
}

bool QORNodeButton::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (touch) _touchDownLocation = touch->getLocation();
    return ZoomOnPressButton::onTouchBegan(touch, event);
}

void QORNodeButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    releaseTouch();
    if (!isTouchInside(touch)) {
        send(EventType::TOUCH_UP_OUTSIDE);
        return;
    }
    if (touch->getLocation().distance(_touchDownLocation) < kTapSlop) send(EventType::TOUCH_UP_INSIDE);
}
