#include "screens/ResNotEnoughView.h"

ResNotEnoughView* ResNotEnoughView::create() {
    return engine::createWithInit<ResNotEnoughView>();
}

ResNotEnoughViewLoader* ResNotEnoughViewLoader::loader() {
    auto* loader = new (std::nothrow) ResNotEnoughViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ResNotEnoughViewLoader::~ResNotEnoughViewLoader() = default;

engine::Node* ResNotEnoughViewLoader::createNode(engine::Node*, QORReader*) {
    return ResNotEnoughView::create();
}
