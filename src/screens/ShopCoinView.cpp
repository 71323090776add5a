/*
 * Connects the coin shop's panels to their packs. onNodeLoaded() collects the panels by id once
 * the layout is read, and updateView() then hands each one the pack ShopManager holds for that id;
 * before loading the map is empty and updateView() does nothing.
 */
#include "screens/ShopCoinView.h"

#include <string>

#include "screens/ShopCoinPanelView.h"
#include "screens/ShopManager.h"

ShopCoinView* ShopCoinView::create() {
    return engine::createWithInit<ShopCoinView>();
}

void ShopCoinView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // A node that is missing or of another class gets no entry, so updateView() never meets a null
    // panel and getPanel() returns null for that id.
    for (int id = kFirstId; id <= kLastId; ++id)
        if (auto* panel = dynamic_cast<ShopCoinPanelView*>(getNode("ccb_goods" + std::to_string(id))))
            _panels[id] = panel;
}

void ShopCoinView::updateView() {
    ShopManager* shop = ShopManager::getInstance();
    for (auto& entry : _panels)
        entry.second->setCoinPackInfo(shop->getShopCoinGoodsById(entry.first));
}

ShopCoinPanelView* ShopCoinView::getPanel(int id) const {
    auto it = _panels.find(id);
    return it == _panels.end() ? nullptr : it->second;
}

ShopCoinViewLoader* ShopCoinViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopCoinViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopCoinViewLoader::~ShopCoinViewLoader() = default;

engine::Node* ShopCoinViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopCoinView::create();
}
