/*
 * Shows one design entry and answers clicks on it. setDesignData copies the entry and repaints
 * icon, count and title from that copy, while clickDesign lets the owner act on its cells before
 * this one opens.
 */
#include "screens/DesignLayer.h"

#include <cstring>
#include <string>

#include "screens/Equip.h"
#include "sound/QorWise.h"

namespace {

const char* designName(WeaponType type) {
    switch (type) {
    case WeaponType::MainGun:
        return "Weapon Design";
    case WeaponType::WingGun:
        return "Sub-Weapon Design";
    case WeaponType::Missile:
        return "Missile Design";
    case WeaponType::Drone:
        return "Drone Design";
    case WeaponType::Armour:
        return "Shield Design";
    default:
        // None, like any kind not listed above, leaves the title empty.
        return "";
    }
}

} // namespace

DesignLayer* DesignLayer::create() {
    return engine::createWithInit<DesignLayer>();
}

QORControlHandler DesignLayer::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&DesignLayer::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void DesignLayer::setDesignData(const DesignData& entry) {
    _data = entry;
    updateLayer();
}

void DesignLayer::updateLayer() {
    setWqSpriteFrame("img_weaponType", getImg_EquipType(_data.type));
    // A count of 3 reads "x3"; zero is still shown, as "x0".
    setWqLableStr("label_num", "x" + std::to_string(_data.count));
    setWqLableStr("label_design", designName(_data.type));
}

void DesignLayer::onShowDefault() {
    playAnimation("default");
}

void DesignLayer::onClick(engine::Ref*, int) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // The order matters: the callback closes this cell's description too, so calling it after
    // "popup" would shut the one just opened. It must also leave this cell alive, because the
    // animation is played on it next.
    if (clickDesign) clickDesign();
    playAnimation("popup");
}

DesignLayerLoader* DesignLayerLoader::loader() {
    auto* loader = new (std::nothrow) DesignLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

DesignLayerLoader::~DesignLayerLoader() = default;

engine::Node* DesignLayerLoader::createNode(engine::Node*, QORReader*) {
    return DesignLayer::create();
}
