#pragma once
// What a purchase gave.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopRewardView : public WqCoreLayer {
public:
    static ShopRewardView* create();

    std::function<void()> _onClose = [] {};
};

class ShopRewardViewLoader : public LayerLoader {
public:
    static ShopRewardViewLoader* loader();
    ~ShopRewardViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
