#include "screens/TopBarView.h"

TopBarView* TopBarView::create() {
    return engine::createWithInit<TopBarView>();
}

TopBarViewLoader* TopBarViewLoader::loader() {
    auto* loader = new (std::nothrow) TopBarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

TopBarViewLoader::~TopBarViewLoader() = default;

engine::Node* TopBarViewLoader::createNode(engine::Node*, QORReader*) {
    return TopBarView::create();
}
