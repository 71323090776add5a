/*
 * Builds the unlock screen from its scene file and runs the completion callback on the first tap
 * of its button.
 */
#include "screens/UnLockView.h"

#include <cstring>

#include "scene/RefPtr.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

UnLockView* UnLockView::create() {
    return engine::createWithInit<UnLockView>();
}

UnLockView* UnLockView::Layer() {
    return dynamic_cast<UnLockView*>(loadFromCCB("outgame_unlock", nullptr));
}

QORControlHandler UnLockView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClickBtn") == 0)
        return controlHandler(&UnLockView::onClickBtn);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void UnLockView::onClickBtn(engine::Ref*, int) {
    // The flag is set before the sound and the callback, so a tap that arrives while the
    // completion is at work already returns here.
    if (_completed) return;
    _completed = true;
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // The completion replaces the scene that holds this screen.
    lumivex::RefPtr<UnLockView> self = this;
    // _onClick is a member of this screen: self holds a reference until the handler returns, so
    // the function is not destroyed while it runs.
    if (_onClick) _onClick();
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
