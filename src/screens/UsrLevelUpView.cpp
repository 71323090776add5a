/*
 * Shows a level-up with its rewards and closes itself after one tap. setInfo fills the labels; the
 * tap plays the closing animation, and a one-shot timer of that length then runs closeCallback and
 * removes the popup. The callback must therefore be set before the timer fires.
 */
#include "screens/UsrLevelUpView.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/ModalBackground.h"
#include "screens/ResourceCellRules.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

std::string times(int n) {
    // The longest text, "x-2147483648", takes 13 bytes with its end mark, so 24 are enough.
    char text[24];
    std::snprintf(text, sizeof text, "x%d", n);
    return text;
}

void setCellNumber(WqCoreLayer* popup, const char* cellName, int n) {
    if (WqCoreLayer* cell = popup->getWqCoreLayer(cellName)) cell->setWqLableStr("label_num", times(n));
}

} // namespace

UsrLevelUpView* UsrLevelUpView::create() {
    return engine::createWithInit<UsrLevelUpView>();
}

UsrLevelUpView* UsrLevelUpView::Layer() {
    return dynamic_cast<UsrLevelUpView*>(loadFromCCB("outgame_LevelUp", nullptr));
}

QORControlHandler UsrLevelUpView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClickBtn") == 0)
        return controlHandler(&UsrLevelUpView::onClickBtn);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void UsrLevelUpView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

// The gems come from the caller, but the energy shown is the fixed amount per level. A cell
// missing from the scene file is skipped.
void UsrLevelUpView::setInfo(int oldLevel, int newLevel, int gems) {
    setWqLableStr("label_userlevel1", std::to_string(oldLevel));
    setWqLableStr("label_userlevel2", std::to_string(newLevel));
    setCellNumber(this, "ccb_gem", gems);
    setCellNumber(this, "ccb_energy", cells::kEnergyPerUsrLevel);
}

void UsrLevelUpView::onClickBtn(engine::Ref*, int) {
    // The flag stays set, so further taps during the closing animation neither restart it nor
    // schedule a second close.
    if (_pressed) return;
    _pressed = true;
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("continue_btn", true, nullptr);
    const float delay = playAnimation("out");
    scheduleOnce(
        [this](float) {
            // release comes last because it may destroy the popup; nothing may touch a member
            // after it.
            retain(); // the callback may open the next popup; this one goes after it
            if (closeCallback) closeCallback();
            removeFromParentAndCleanup(true);
            release();
        },
        delay, "delayClose");
}

UsrLevelUpViewLoader* UsrLevelUpViewLoader::loader() {
    auto* loader = new (std::nothrow) UsrLevelUpViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

UsrLevelUpViewLoader::~UsrLevelUpViewLoader() = default;

engine::Node* UsrLevelUpViewLoader::createNode(engine::Node*, QORReader*) {
    return UsrLevelUpView::create();
}
