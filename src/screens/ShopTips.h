#pragma once
// The shop's refusal tips ("shop_tips"): a layer read on first need and shown by playing one
// of its timelines, "NotAd", "NotReady", "NotGems" or "NotCoins". A holder keeps its layer while
// the layer stays where it was put; once that parent is gone (a closed popup, a switched scene)
// the next refusal reads a new one. Touches pass through the tips.

#include <string>

#include "scene/RefPtr.h"
#include "ui/WqCoreLayer.h"

class ShopTips {
public:
    static constexpr const char* kNotAd = "NotAd";
    static constexpr const char* kNotReady = "NotReady";
    static constexpr const char* kNotGems = "NotGems";
    static constexpr const char* kNotCoins = "NotCoins";
    static constexpr int kZOrder = 999;

    // Plays the timeline on top of the parent's children (the running scene when none is
    // given); false when "shop_tips" cannot be read or there is nowhere to show it.
    bool play(const std::string& timeline, engine::Node* parent = nullptr);
    WqCoreLayer* getLayer() const { return _layer.get(); }

private:
    lumivex::RefPtr<WqCoreLayer> _layer;
};
