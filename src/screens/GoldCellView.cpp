/*
 * Backs the coin counter cell with the coin count kept in DataManager: savedAmount() reads it
 * afresh at each call, and the loader creates the cell for a layout.
 */
#include "screens/GoldCellView.h"

#include "base/DataManager.h"

GoldCellView* GoldCellView::create() {
    return engine::createWithInit<GoldCellView>();
}

int GoldCellView::savedAmount() const {
    return DataManager::getInstance()->getCoinNum();
}

GoldCellViewLoader* GoldCellViewLoader::loader() {
    auto* loader = new (std::nothrow) GoldCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoldCellViewLoader::~GoldCellViewLoader() = default;

engine::Node* GoldCellViewLoader::createNode(engine::Node*, QORReader*) {
    return GoldCellView::create();
}
