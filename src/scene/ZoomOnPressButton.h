#pragma once
// What the two scene-file buttons share: a whole node (with whatever children the scene gives
// it) used as a button. It grows to the scale ratio while pressed and shrinks back when
// released, and sends the engine control's touch events to the handlers the scene binds. It has
// no label or background of its own; the preferred size is its content size.
//
// Only one zoom runs at a time: every highlight change stops the previous one (kZoomActionTag)
// before starting the next. A highlighted button zooms only when it is enabled and not selected.
//
// The two kinds differ only in what a touch that ends inside the button sends (onTouchEnded).

#include "engine/Control.h"

class ZoomOnPressButton : public engine::Control {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomDuration = 0.05f;
    static constexpr float kDefaultScaleRatio = 1.1f;

    ~ZoomOnPressButton() override;

    // The control's initialisation, then: not pushed, preferred size (0, 0), zoom on touch down,
    // ratio 1.1, anchor (0.5, 0.5) honoured for positioning, white, opaque, opacity modifying
    // the colour.
    bool init() override;

    // The plain node's setter: the button has no layout of its own to redo.
    void setContentSize(const engine::Size& size) override;
    void setHighlighted(bool highlighted) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual const engine::Size& getPreferredSize() const { return _preferredSize; }
    // Also the content size.
    virtual void setPreferredSize(const engine::Size& size);
    // Take effect at the next highlight change.
    virtual bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    virtual void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    virtual float getScaleRatio() const { return _scaleRatio; }
    virtual void setScaleRatio(float ratio) { _scaleRatio = ratio; }

    // A touch that began on the button is in progress.
    bool isPushed() const { return _isPushed; }

protected:
    ZoomOnPressButton() = default;

    // The end of a touch: not pushed, not highlighted (the caller sends what follows).
    void releaseTouch();
    void send(EventType event) { sendActionsForControlEvents(event); }

    bool _isPushed = false;
    engine::Size _preferredSize;
    // Off until init, so that the control's own initialisation does not start a zoom.
    bool _zoomOnTouchDown = false;
    float _scaleRatio = kDefaultScaleRatio;
};
