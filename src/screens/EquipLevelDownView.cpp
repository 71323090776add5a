#include "screens/EquipLevelDownView.h"

EquipLevelDownView* EquipLevelDownView::create() {
    return engine::createWithInit<EquipLevelDownView>();
}

EquipLevelDownViewLoader* EquipLevelDownViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipLevelDownViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipLevelDownViewLoader::~EquipLevelDownViewLoader() = default;

engine::Node* EquipLevelDownViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipLevelDownView::create();
}
