/*
 * Runs a button's press cycle: a touch pushes and highlights it, movement in and out toggles the
 * highlight, and cancelling releases it. Every highlight change passes through setHighlighted,
 * which also drives the zoom. State is updated before the matching event is sent, so handlers see
 * the button as it now is.
 */
#include "scene/ZoomOnPressButton.h"

#include "engine/Touch.h"
#include "engine/TransformActions.h"

using engine::Control;

ZoomOnPressButton::~ZoomOnPressButton() = default;

bool ZoomOnPressButton::init() {
    if (!Control::init()) return false;
    _isPushed = false;
    setPreferredSize(engine::Size::ZERO);
    _zoomOnTouchDown = true;
    _scaleRatio = kDefaultScaleRatio;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setColor(engine::Color3B::WHITE);
    setOpacity(255);
    setOpacityModifyRGB(true);
    needsLayout();
    return true;
}

void ZoomOnPressButton::setContentSize(const engine::Size& size) {
    Node::setContentSize(size);
}

void ZoomOnPressButton::setPreferredSize(const engine::Size& size) {
    _preferredSize = size;
    setContentSize(size);
    needsLayout();
}

void ZoomOnPressButton::setHighlighted(bool highlighted) {
    _state = highlighted ? State::HIGH_LIGHTED : State::NORMAL;
    Control::setHighlighted(highlighted);
    // Stopped before the early return below, so a highlight change ends a running zoom even after
    // zooming has been switched off.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!_zoomOnTouchDown) return;
    // The target is an absolute scale: with the default ratio a press leads to 1.1, and a release,
    // or a disabled or selected button, leads to 1.0.
    const float scale = isHighlighted() && isEnabled() && !isSelected() ? _scaleRatio : 1.0f;
    engine::Action* zoom = engine::ScaleTo::create(kZoomDuration, scale);
    if (!zoom) return;
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

bool ZoomOnPressButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // hasVisibleParents walks the whole parent chain.
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _isPushed = true;
    setHighlighted(true);
    send(EventType::TOUCH_DOWN);
    return true;
}

void ZoomOnPressButton::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // A button disabled or selected in the middle of a touch loses its highlight here, and no drag
    // event is sent.
    if (!isEnabled() || !_isPushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // Crossing the edge sends DRAG_ENTER or DRAG_EXIT once; the highlight remembers the last side,
    // so further moves there send DRAG_INSIDE or DRAG_OUTSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        send(EventType::DRAG_ENTER);
    } else if (inside) {
        send(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        send(EventType::DRAG_EXIT);
    } else {
        send(EventType::DRAG_OUTSIDE);
    }
}

void ZoomOnPressButton::onTouchCancelled(engine::Touch*, engine::Event*) {
    releaseTouch();
    send(EventType::TOUCH_CANCEL);
}

void ZoomOnPressButton::releaseTouch() {
    _isPushed = false;
    setHighlighted(false);
}
