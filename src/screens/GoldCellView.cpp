#include "screens/GoldCellView.h"

GoldCellView* GoldCellView::create() {
    return engine::createWithInit<GoldCellView>();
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
