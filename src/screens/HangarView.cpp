#include "screens/HangarView.h"

HangarView* HangarView::create() {
    return engine::createWithInit<HangarView>();
}

HangarViewLoader* HangarViewLoader::loader() {
    auto* loader = new (std::nothrow) HangarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

HangarViewLoader::~HangarViewLoader() = default;

engine::Node* HangarViewLoader::createNode(engine::Node*, QORReader*) {
    return HangarView::create();
}
