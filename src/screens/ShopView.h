#pragma once
// The shop page of the tab bar: a plain layer over one vertical scroll ("scrollview") of the
// shop's 2400-point content. Until the sections are built the content is empty; the scroll and
// its opening offset are already the page's.

#include "engine/Scene.h"

namespace engine {
class ScrollView;
}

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

    engine::ScrollView* scrollview = nullptr; // a child, once setNormalView has run
};
