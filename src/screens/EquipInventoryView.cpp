#include "screens/EquipInventoryView.h"

EquipInventoryView* EquipInventoryView::create() {
    return engine::createWithInit<EquipInventoryView>();
}

EquipInventoryViewLoader* EquipInventoryViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipInventoryViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipInventoryViewLoader::~EquipInventoryViewLoader() = default;

engine::Node* EquipInventoryViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipInventoryView::create();
}
