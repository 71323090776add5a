#pragma once
// The shop page of the tab bar: a plain layer over the shop's background and its scroll
// (ShopScrollView) of the 2400-point content.

#include "engine/Scene.h"
#include "screens/ShopScrollView.h"

class ShopView : public engine::Layer {
public:
    static constexpr float kContentHeight = 2400;
    // The offset that shows the crates while the shop's tutorial is pending.
    static constexpr float kTutorialOffset = -600;

    static ShopView* create();
    bool init() override;

    // Builds the page and scrolls it to its top (or to the crates while the tutorial is pending).
    void setNormalView();
    // Scrolls to the coin section at the bottom.
    void setCoinView();
    void addTech();
    void updateView() {}
    // The offset the page opens at: (0, -(2400 - visible height)), or the tutorial's.
    static engine::Vec2 openingOffset();

    ShopScrollView* scrollview = nullptr; // a child, once setNormalView has run
};
