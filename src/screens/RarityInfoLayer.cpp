/*
 * Draws one rarity bonus row and supplies the rarity pictures and mark removal that other popups
 * can use too. setInfo stores the values and calls updateLayer, which fills both the reached and
 * the locked variant and then lets an animation choose between them. Calling setInfo again
 * refreshes the same row.
 */
#include "screens/RarityInfoLayer.h"

#include <algorithm>

#include "screens/EquipInfoView.h"

namespace {

struct RarityPoint {
    int rarity;
    const char* picture;
    const char* locked;
};

// Entries are found by their rarity field, not by position, so the gap in the numbers needs no
// filler. Rarities 1 and 2 share their pictures.
const RarityPoint kPoints[] = {
    {1, "rarity_point_great.png", "rarity_point_great_lock.png"},
    {2, "rarity_point_great.png", "rarity_point_great_lock.png"},
    {3, "rarity_point_rare.png", "rarity_point_rare_lock.png"},
    {4, "rarity_point_epic.png", "rarity_point_epic_lock.png"},
    {6, "rarity_point_legendary.png", "rarity_point_legendary_lock.png"},
    {7, "rarity_point_ancient_legendary.png", "rarity_point_ancient_legendary_lock.png"},
    {8, "rarity_point_mythic.png", "rarity_point_mythic_lock.png"},
};

const RarityPoint* point(int rarity) {
    for (const RarityPoint& p : kPoints)
        if (p.rarity == rarity) return &p;
    return nullptr;
}

const engine::Color3B kHighlight(165, 255, 0);
const engine::Color3B kPlain(255, 255, 255);

} // namespace

std::string getRarityPointImg(int rarity) {
    const RarityPoint* p = point(rarity);
    // An unknown rarity must become an empty string here, because a std::string cannot be built
    // from a null pointer.
    return p ? p->picture : "";
}

std::string getRarityPointLockImg(int rarity) {
    const RarityPoint* p = point(rarity);
    return p ? p->locked : "";
}

std::string removeHashes(std::string text) {
    // std::remove only shifts the kept characters forward, and erase then cuts off the leftover
    // tail: "#+20%# ATK" becomes "+20% ATK".
    text.erase(std::remove(text.begin(), text.end(), '#'), text.end());
    return text;
}

RarityInfoLayer* RarityInfoLayer::create() {
    return engine::createWithInit<RarityInfoLayer>();
}

RarityInfoLayerLoader* RarityInfoLayerLoader::loader() {
    auto* loader = new (std::nothrow) RarityInfoLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

RarityInfoLayerLoader::~RarityInfoLayerLoader() = default;

engine::Node* RarityInfoLayerLoader::createNode(engine::Node*, QORReader*) {
    return RarityInfoLayer::create();
}

void RarityInfoLayer::setInfo(int itemRarity, int rowRarity, const std::string& text) {
    _info = text;
    _rowRarity = rowRarity;
    _itemRarity = itemRarity;
    updateLayer();
}

void RarityInfoLayer::updateLayer() {
    setWqSpriteFrame("sprite_rarityInfoDefault", getRarityPointImg(_rowRarity));
    setWqSpriteFrame("sprite_rarityInfoLock", getRarityPointLockImg(_rowRarity));
    if (engine::Node* text = getNode("node_avalible")) {
        // The popup refreshes its rows after every level step.
        text->removeAllChildren();
        // This call gets the text with its "#" marks still in place, along with both colours; the
        // locked label below gets it without them.
        handleTxt(text, _info, kFont, kFontSize, kHighlight, kPlain);
    }
    setWqLableStr("label_rairtyInfo_lock", removeHashes(_info));
    // Equal rarity counts as reached: an item of rarity 4 unlocks row 4, while one of rarity 3
    // sees it locked.
    playAnimation(_itemRarity < _rowRarity ? "skill_locked" : "skill_avaliable");
}
