#include "screens/EquipMergeView.h"

EquipMergeView* EquipMergeView::create() {
    return engine::createWithInit<EquipMergeView>();
}

EquipMergeViewLoader* EquipMergeViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipMergeViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipMergeViewLoader::~EquipMergeViewLoader() = default;

engine::Node* EquipMergeViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipMergeView::create();
}
