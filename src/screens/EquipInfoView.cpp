#include "screens/EquipInfoView.h"

EquipInfoView* EquipInfoView::create() {
    return engine::createWithInit<EquipInfoView>();
}

EquipInfoViewLoader* EquipInfoViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipInfoViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipInfoViewLoader::~EquipInfoViewLoader() = default;

engine::Node* EquipInfoViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipInfoView::create();
}
