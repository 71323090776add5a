/*
 * Connects the daily page's cells to the stored offers. onNodeLoaded() fills _cells by position
 * once the layout is read, and updateView() then gives each cell the offer ShopManager returns for
 * that position; it can be called again after the offers change.
 */
#include "screens/ShopDailyView.h"

#include <string>

#include "screens/GoodsLayer.h"
#include "screens/ShopManager.h"

ShopDailyView* ShopDailyView::create() {
    return engine::createWithInit<ShopDailyView>();
}

void ShopDailyView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // Only nodes that exist and are a GoodsLayer are entered, so updateView() needs no null test
    // and getGoodsLayer() returns null for the rest.
    for (int pos = kFirstPos; pos <= kLastPos; ++pos)
        if (auto* cell = dynamic_cast<GoodsLayer*>(getNode("ccb_goods" + std::to_string(pos))))
            _cells[pos] = cell;
}

void ShopDailyView::updateView() {
    ShopManager* shop = ShopManager::getInstance();
    for (auto& entry : _cells)
        entry.second->setGoodsData(shop->getUsrDailyGoodsByPos(entry.first));
}

GoodsLayer* ShopDailyView::getGoodsLayer(int pos) const {
    auto it = _cells.find(pos);
    return it == _cells.end() ? nullptr : it->second;
}

ShopDailyViewLoader* ShopDailyViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopDailyViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopDailyViewLoader::~ShopDailyViewLoader() = default;

engine::Node* ShopDailyViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopDailyView::create();
}
