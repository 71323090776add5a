#include "screens/ResRecoupedView.h"

ResRecoupedView* ResRecoupedView::create() {
    return engine::createWithInit<ResRecoupedView>();
}

ResRecoupedViewLoader* ResRecoupedViewLoader::loader() {
    auto* loader = new (std::nothrow) ResRecoupedViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ResRecoupedViewLoader::~ResRecoupedViewLoader() = default;

engine::Node* ResRecoupedViewLoader::createNode(engine::Node*, QORReader*) {
    return ResRecoupedView::create();
}
