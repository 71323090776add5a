#include "screens/UnLockView.h"

#include <string>

#include "ui/WqClassLoader.h"

UnLockView* UnLockView::create() {
    return engine::createWithInit<UnLockView>();
}

UnLockView* UnLockView::Layer() {
    return dynamic_cast<UnLockView*>(loadFromCCB("outgame_unlock", nullptr));
}

void UnLockView::completedAnimationSequenceNamed(const char* name) {
    WqCoreLayer::completedAnimationSequenceNamed(name);
    if (!name) return;
    const std::string sequence = name;
    if ((sequence == "unlock_shop" || sequence == "unlock_equip" || sequence == "unlock_talent") && _onClick)
        _onClick();
}

UnLockViewLoader* UnLockViewLoader::loader() {
    auto* loader = new (std::nothrow) UnLockViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

UnLockViewLoader::~UnLockViewLoader() = default;

engine::Node* UnLockViewLoader::createNode(engine::Node*, QORReader*) {
    return UnLockView::create();
}
