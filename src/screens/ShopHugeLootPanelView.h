#pragma once
// The huge ten-item crate of the shop ("shop_lootPanel_huge"): one open button "btn_open",
// whose press the crate section sets.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopHugeLootPanelView : public WqCoreLayer {
public:
    static ShopHugeLootPanelView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onOpenLoot(engine::Ref* sender, int controlEvent);

    std::function<void()> _onOpen = [] {};
};

class ShopHugeLootPanelViewLoader : public LayerLoader {
public:
    static ShopHugeLootPanelViewLoader* loader();
    ~ShopHugeLootPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
