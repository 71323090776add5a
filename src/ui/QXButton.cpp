/*
 * Resolves the control and keyframe names of a button's scene file to its handlers and fills in
 * the energy price once the file is loaded. The plain click plays a timeline, while the disabled
 * clicks play one on the nested "ccb_hint" layer and post a sound. The no-energy click also loads
 * a popup and adds it to the running scene.
 */
#include "ui/QXButton.h"

#include <cstdio>
#include <cstring>

#include "ui/WqClassLoader.h"
#include "base/PlaneConfig.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "sound/QorWise.h"

namespace {
constexpr const char* kDisabledSound = "btn_battle_disable";
constexpr const char* kBuyEnergyScene = "outGame_buyEnergy";
} // namespace

QXButton* QXButton::create() {
    return engine::createWithInit<QXButton>();
}

QXButton::~QXButton() = default;

void QXButton::onEnter() {
    WqCoreLayer::onEnter();
}

void QXButton::onExit() {
    WqCoreLayer::onExit();
}

QORControlHandler QXButton::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    if (std::strcmp(selectorName, "onClick") == 0) return controlHandler(&QXButton::onClick);
    if (std::strcmp(selectorName, "onClickDisable") == 0) return controlHandler(&QXButton::onClickDisable);
    if (std::strcmp(selectorName, "onClickWeaponDisable") == 0)
        return controlHandler(&QXButton::onClickWeaponDisable);
    return nullptr;
}

QORCallFuncHandler QXButton::onResolveQORCCCallFuncSelector(engine::Ref* target, const char* selectorName) {
    if (target != this || !selectorName || std::strcmp(selectorName, "cf1") != 0) return nullptr;
    // The handler captures this without retaining it, so it must not be called after the button is
    // gone.
    return [this](engine::Node* node) { _bind_callFunc_cf1(node); };
}

void QXButton::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // Buttons without this label skip the text. A cost of 5 is shown as "x5".
    if (getNode("label_energy")) {
        char text[32];
        std::snprintf(text, sizeof text, "x%d", PlaneConfig::getEnergyCost());
        setWqLableStr("label_energy", text);
    }
}

void QXButton::_bind_callFunc_cf1(engine::Node* node) {
    if (callFuncCallback) callFuncCallback(node);
}

void QXButton::onClick(engine::Ref*, int) {
    playAnimation("onClick");
    // Cancels everything scheduled on this layer, including a click that the base class's
    // OnClickCCBButton still has pending.
    unscheduleAllCallbacks();
}

void QXButton::playHint(const char* sequenceName) {
    // Does nothing when the scene file has no "ccb_hint" or when that node is not a WqCoreLayer.
    if (WqCoreLayer* hint = getWqCoreLayer("ccb_hint")) hint->playAnimation(sequenceName);
}

void QXButton::onClickDisable(engine::Ref*, int) {
    playHint("none");
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(kDisabledSound, true, nullptr);

    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* popup = loadFromCCB(kBuyEnergyScene, nullptr);
    // The hint and the sound have already played by now, so a failed load costs only the popup. A
    // popup loaded without a running scene is autoreleased and needs no cleanup here.
    if (!popup || !scene) {
        engine::log("QXButton: no energy-purchase popup to show");
        return;
    }
    scene->addChild(popup, 0);
}

// Unlike onClickDisable, this stops after the hint and the sound and opens no popup.
void QXButton::onClickWeaponDisable(engine::Ref*, int) {
    playHint("battle_hint_3");
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(kDisabledSound, true, nullptr);
}

QXButtonLoader* QXButtonLoader::loader() {
    auto* loader = new (std::nothrow) QXButtonLoader();
    if (loader) loader->autorelease();
    return loader;
}

QXButtonLoader::~QXButtonLoader() = default;

engine::Node* QXButtonLoader::createNode(engine::Node*, QORReader*) {
    return QXButton::create();
}
