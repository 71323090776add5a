/*
 * Draws one item cell and supplies the rarity frames, colours and texts that go with it. The free
 * functions look their answers up from a rarity or a kind, and the cell's setters store the item
 * in _equip and push those answers into named nodes. updateLayer is the common path for the plain
 * look; the merge setters replace parts of it, and the show_ methods switch badges on until
 * resetShow hides them. A tap hands the stored item to clickEquip, so whoever builds the cell sets
 * that callback.
 */
#include "screens/EquipLayer.h"

#include <cstring>

#include "engine/Control.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "sound/QorWise.h"

namespace {

struct RarityLook {
    const char* frame;
    engine::Color3B color;
    engine::Color3B inner;
    engine::Color3B stroke;
};

constexpr engine::Color3B kWhite(255, 255, 255);

// Index 0 is rarity 1.
const RarityLook kRarities[] = {
    {"rarity_frame_common.png", {159, 169, 178}, kWhite, kWhite},
    {"rarity_frame_great.png", {110, 213, 1}, kWhite, kWhite},
    {"rarity_frame_rare.png", {50, 197, 255}, kWhite, kWhite},
    {"rarity_frame_epic.png", {227, 125, 255}, {211, 124, 249}, {222, 160, 249}},
    {"rarity_frame_perfect_epic.png", {194, 76, 227}, {222, 160, 249}, {255, 216, 99}},
    {"rarity_frame_legendary.png", {255, 153, 0}, {255, 153, 0}, {255, 241, 170}},
    {"rarity_frame_ancient_legendary.png", {189, 5, 137}, {255, 0, 183}, {255, 241, 170}},
    {"rarity_frame_mythic.png", {159, 169, 178}, kWhite, kWhite},
};
const RarityLook kNoRarity = {"", {0, 0, 0}, kWhite, kWhite};

// Rarities start at 1 and the table at 0, so rarity 4 reads kRarities[3]. The bound 8 must follow
// the table's length, or a new row stays unreachable and a removed one is read past the end.
const RarityLook& look(int rarity) {
    return rarity >= 1 && rarity <= 8 ? kRarities[rarity - 1] : kNoRarity;
}

} // namespace

std::string getimg_rarity(int rarity) {
    return look(rarity).frame;
}

engine::Color3B getRarityColor(int rarity) {
    return look(rarity).color;
}

engine::Color3B getRarityColorInner(int rarity) {
    return look(rarity).inner;
}

engine::Color3B getRarityColorStroke(int rarity) {
    return look(rarity).stroke;
}

// The texts are fields of the item filled from the database row, so an item built from a row
// without those columns gives an empty text here too.
std::string getRaritySkillInfo(const Equip* item) {
    if (!item) return "";
    switch (item->rarity) {
    case 2:
        return item->display.rarityInfo_2;
    case 3:
        return item->display.rarityInfo_3;
    case 4:
        return item->display.rarityInfo_4;
    case 6:
        return item->display.rarityInfo_6;
    case 8:
        return item->display.rarityInfo_8;
    default:
        return "";
    }
}

std::string getImg_EquipBig(WeaponType type) {
    switch (type) {
    case WeaponType::MainGun:
        return "equip_icon_big_maingun.png";
    case WeaponType::WingGun:
        return "equip_icon_big_winggun.png";
    case WeaponType::Missile:
        return "equip_icon_big_missile.png";
    case WeaponType::Drone:
        return "equip_icon_big_drone.png";
    case WeaponType::Armour:
        return "equip_icon_big_sheild.png";
    default:
        return "equip_icon_mini_mg_dark.png";
    }
}

EquipLayer* EquipLayer::create() {
    return engine::createWithInit<EquipLayer>();
}

QORControlHandler EquipLayer::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    // The target test comes first, so the same selector name on another target is left to the base
    // class.
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&EquipLayer::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EquipLayer::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // The grid scrolls under a finger that starts on a cell.
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_touch")))
        if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(false);
}

void EquipLayer::setEquip(Equip* item) {
    _equip = item;
    if (item) updateLayer();
}

// Unlike setEquip this calls updateLayer for null as well, but that returns at once, so both leave
// the old look while _equip becomes null.
void EquipLayer::setMergeEquip(Equip* item) {
    _equip = item;
    updateLayer();
}

void EquipLayer::updateLayer() {
    Equip* item = _equip.get();
    if (!item) return;
    setWqSpriteFrame("sprite_rarity", getimg_rarity(item->rarity));
    setWqSpriteFrame("sprite_equip", item->display.img_equip);
    setWqSpriteFrame("sprite_equipType", item->display.img_equipType);
    setWqLableStr("label_level", "LV." + std::to_string(item->level));
    // The two tinted sprites are hidden again below rarity 4, because a reused cell may still show
    // them from a higher item.
    const bool coloured = item->rarity >= 4;
    setWqNodeVisible("sprite_rarityColor1", coloured);
    setWqNodeVisible("sprite_rarityColor2", coloured);
    if (!coloured) return;
    if (engine::Node* inner = getNode("sprite_rarityColor1"))
        inner->setColor(getRarityColorInner(item->rarity));
    if (engine::Node* stroke = getNode("sprite_rarityColor2"))
        stroke->setColor(getRarityColorStroke(item->rarity));
}

// The mask goes on for a null item too. At rarities 4 and 6 the picture of the kind replaces the
// item's own, matching EquipManager::getIsMerged, which compares kinds there instead of equipId.
// It must follow updateLayer, which would put the item's picture back.
void EquipLayer::setMergeDefaultEquip(Equip* item) {
    _equip = item;
    updateLayer();
    showNode("node_mask");
    if (item && (item->rarity == 4 || item->rarity == 6))
        setWqSpriteFrame("sprite_equip", getImg_EquipBig(item->weaponType));
}

void EquipLayer::setMergeFinishInfo(Equip* item) {
    _equip = item;
    if (!item) return;
    // Just the frame is taken one step up: an item of rarity 3 is shown in the frame of 4, while
    // the item itself keeps rarity 3.
    setWqSpriteFrame("sprite_rarity", getimg_rarity(item->rarity + 1));
    setWqSpriteFrame("sprite_equip", item->display.img_equip);
    setWqSpriteFrame("sprite_equipType", item->display.img_equipType);
    setWqLableStr("label_level", "LV." + std::to_string(item->level));
}

// With no item the look stays, but the lock flag and the listed badges are still cleared. The
// badge of show_equip_new is not in the list.
void EquipLayer::resetShow() {
    updateLayer();
    _isMergeLocked = false;
    for (const char* name : {"node_mask", "node_notice", "node_check", "node_lock", "node_equipped",
                             "node_lvlUp", "node_canequip"})
        setWqNodeVisible(name, false);
}

void EquipLayer::setDeafult(const std::string& picture) {
    setWqSpriteFrame("sprite_defaultType", picture);
}

void EquipLayer::showNode(const char* name) {
    setWqNodeVisible(name, true);
}

// The flag keeps a repeated call from restarting the badge's animation.
void EquipLayer::show_equip_new() {
    if (_isNewShown) return;
    _isNewShown = true;
    showNode("sprite_new");
    if (WqCoreLayer* badge = getWqCoreLayer("sprite_new")) badge->playAnimation("normal");
}

void EquipLayer::show_merge_notice() {
    showNode("node_notice");
}

void EquipLayer::show_merge_check() {
    showNode("node_check");
}

void EquipLayer::show_merge_lock() {
    _isMergeLocked = true;
    showNode("node_lock");
}

void EquipLayer::show_merge_equipped() {
    showNode("node_equipped");
}

void EquipLayer::show_equip_levelUp() {
    showNode("node_lvlUp");
}

void EquipLayer::show_equip_canEquip() {
    showNode("node_canequip");
}

void EquipLayer::onClick(engine::Ref*, int) {
    if (!clickEquip) return;
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // The callback may rebuild the grid and free this cell.
    lumivex::RefPtr<Equip> item = _equip;
    // The callback is copied because clickEquip is destroyed with the cell, and a std::function
    // must not be destroyed while it runs.
    auto callback = clickEquip;
    callback(item.get());
}

EquipLayerLoader* EquipLayerLoader::loader() {
    // The nothrow form returns null when memory runs out, hence the test. The loader is
    // autoreleased, so a caller that keeps it must retain it.
    auto* loader = new (std::nothrow) EquipLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipLayerLoader::~EquipLayerLoader() = default;

engine::Node* EquipLayerLoader::createNode(engine::Node*, QORReader*) {
    return EquipLayer::create();
}
