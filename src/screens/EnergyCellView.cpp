#include "screens/EnergyCellView.h"

EnergyCellView* EnergyCellView::create() {
    return engine::createWithInit<EnergyCellView>();
}

EnergyCellViewLoader* EnergyCellViewLoader::loader() {
    auto* loader = new (std::nothrow) EnergyCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EnergyCellViewLoader::~EnergyCellViewLoader() = default;

engine::Node* EnergyCellViewLoader::createNode(engine::Node*, QORReader*) {
    return EnergyCellView::create();
}
