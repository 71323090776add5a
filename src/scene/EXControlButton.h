#pragma once
// The zoom-on-press button of the older ".ccbi" scene files (the SDK layer's views): every touch
// that ends inside the button sends touch-up-inside, however far the finger travelled.

#include "scene/ZoomOnPressButton.h"

class EXControlButton : public ZoomOnPressButton {
public:
    static EXControlButton* create();
    ~EXControlButton() override;
    std::string getDescription() const override { return "EXControlButton"; }

    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
