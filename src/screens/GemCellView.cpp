#include "screens/GemCellView.h"

GemCellView* GemCellView::create() {
    return engine::createWithInit<GemCellView>();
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
