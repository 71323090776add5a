/*
 * Fills the bubble's labels and passes a press of its unlock button on to the callback its owner
 * has set; the bubble itself neither checks nor pays anything.
 */
#include "screens/TalentInfoLayer.h"

#include <cstring>
#include <new>

#include "base/DataManager.h"
#include "engine/Node.h"
#include "sound/QorWise.h"

TalentInfoLayer* TalentInfoLayer::create() {
    return engine::createWithInit<TalentInfoLayer>();
}

QORControlHandler TalentInfoLayer::onResolveQORCCControlSelector(engine::Ref* target,
                                                                 const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onUnLock") == 0)
        return controlHandler(&TalentInfoLayer::onUnLock);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

// The colour is decided once, at this call, and does not follow later coin changes. For a price of
// 100, 99 coins give a red "x100" and 100 coins a white one.
void TalentInfoLayer::setInfo(const std::string& title, const std::string& info, int price) {
    setWqLableStr("label_title", title);
    setWqLableStr("label_info", info);
    setWqLableStr("label_unlockCoin", "x" + std::to_string(price));
    _price = price;
    if (engine::Node* label = getNode("label_unlockCoin")) {
        const bool tooFew = DataManager::getInstance()->getCoinNum() < price;
        label->setColor(tooFew ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
    }
}

void TalentInfoLayer::onUnLock(engine::Ref*, int) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // Calling an empty std::function throws, and the callback is empty until the owner binds it,
    // so it is tested first.
    if (_onUnLock) _onUnLock();
}

TalentInfoLayerLoader* TalentInfoLayerLoader::loader() {
    auto* loader = new (std::nothrow) TalentInfoLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentInfoLayerLoader::~TalentInfoLayerLoader() = default;

engine::Node* TalentInfoLayerLoader::createNode(engine::Node*, QORReader*) {
    return TalentInfoLayer::create();
}
