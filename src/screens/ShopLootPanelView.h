#pragma once
// The blue or purple crate of the shop ("shop_lootPanel_blue", "shop_lootPanel_purple"): its
// video button "btn_ad", open button "btn_open", price or keys "ccb_buy", cooldown "label_time"
// and, on the purple one, "label_epicNum". The crate section sets what the two buttons do.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopLootPanelView : public WqCoreLayer {
public:
    static ShopLootPanelView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onAdOpenLoot(engine::Ref* sender, int controlEvent);
    void onOpenLoot(engine::Ref* sender, int controlEvent);
    // Whether a drag that starts on the button scrolls the page (false: the button keeps it).
    void setButtonSwallows(const char* name, bool swallows);

    std::function<void()> _onAdOpen = [] {};
    std::function<void()> _onOpen = [] {};
};

class ShopLootPanelViewLoader : public LayerLoader {
public:
    static ShopLootPanelViewLoader* loader();
    ~ShopLootPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
