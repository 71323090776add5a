#include "screens/GiftEnergyView.h"

GiftEnergyView* GiftEnergyView::create() {
    return engine::createWithInit<GiftEnergyView>();
}

GiftEnergyViewLoader* GiftEnergyViewLoader::loader() {
    auto* loader = new (std::nothrow) GiftEnergyViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GiftEnergyViewLoader::~GiftEnergyViewLoader() = default;

engine::Node* GiftEnergyViewLoader::createNode(engine::Node*, QORReader*) {
    return GiftEnergyView::create();
}
