#include "screens/UsrLvlCellView.h"

UsrLvlCellView* UsrLvlCellView::create() {
    return engine::createWithInit<UsrLvlCellView>();
}

UsrLvlCellViewLoader* UsrLvlCellViewLoader::loader() {
    auto* loader = new (std::nothrow) UsrLvlCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

UsrLvlCellViewLoader::~UsrLvlCellViewLoader() = default;

engine::Node* UsrLvlCellViewLoader::createNode(engine::Node*, QORReader*) {
    return UsrLvlCellView::create();
}
