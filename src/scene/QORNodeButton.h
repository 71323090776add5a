#pragma once
// The zoom-on-press button of ".lumivex" scene files. A touch that ends inside the button counts
// as a tap only when the finger moved less than kTapSlop from where it went down: a drag that
// happens to end on the button (a scrolled list, a swipe) sends nothing.

#include "scene/ZoomOnPressButton.h"

class QORNodeButton : public ZoomOnPressButton {
public:
    static constexpr float kTapSlop = 10.0f;

    static QORNodeButton* create();
    ~QORNodeButton() override;
    std::string getDescription() const override { return "QORNodeButton"; }

    bool init() override;
    // Remembers where the touch went down, also for a touch the button refuses.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Outside: touch-up-outside. Inside: touch-up-inside only after a move shorter than kTapSlop.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const engine::Vec2& getTouchDownLocation() const { return _touchDownLocation; }

private:
    engine::Vec2 _touchDownLocation;
};
