/*
 * Backs the gem counter cell with the gem count kept in DataManager: savedAmount() reads it afresh
 * at each call, and the loader creates the cell for a layout.
 */
#include "screens/GemCellView.h"

#include "base/DataManager.h"

GemCellView* GemCellView::create() {
    return engine::createWithInit<GemCellView>();
}

int GemCellView::savedAmount() const {
    return DataManager::getInstance()->getGemNum();
}

GemCellViewLoader* GemCellViewLoader::loader() {
    auto* loader = new (std::nothrow) GemCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GemCellViewLoader::~GemCellViewLoader() = default;

engine::Node* GemCellViewLoader::createNode(engine::Node*, QORReader*) {
    return GemCellView::create();
}
