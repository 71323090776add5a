/*
 * Fills the popup for a single merge and computes the stat gain it displays. setEquip expects an
 * item already raised to its new rarity, and derives the name, colours, level caps, stat and bonus
 * text from it. The stat arithmetic sits in free functions that need no view, so it can be used
 * apart from the popup. Continue runs the callback, then removes the popup.
 */
#include "screens/MergeSuccessView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbertext/NumberText.h"
#include "base/GameDefine.h"
#include "engine/Label.h"
#include "scene/RefPtr.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/ModalBackground.h"
#include "screens/RarityInfoLayer.h"
#include "sound/QorWise.h"

std::string statText(double value) {
    return numbertext::general(value);
}

// The level-up info holds its stats as text, so the leading number is parsed out before any
// arithmetic. An ATK of 200 with atkAddPercent 15 gives 200 and 230. Armour ignores atkAddPercent
// and adds a flat amount instead: an HP of 500 with a bonus of 2 gives 500 and 700.
RarityStat rarityStat(Equip* item, float atkAddPercent) {
    EquipManager* equips = EquipManager::getInstance();
    const EquipLevelUpInfo info = equips->getEquipLevelUpInfo(item);
    if (item->weaponType == WeaponType::Armour) {
        const double hp = numbertext::leadingDouble(info.HP_view);
        return {"HP", hp, hp + equips->getEquipRarityHPAdd(item) * 100};
    }
    const double atk = numbertext::leadingDouble(info.ATK_view);
    return {"ATK", atk, atk + atk * atkAddPercent / 100};
}

MergeSuccessView* MergeSuccessView::create() {
    return engine::createWithInit<MergeSuccessView>();
}

QORControlHandler MergeSuccessView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    // Only this popup's own "onContinue" is answered here; other selectors go on to the base
    // class.
    if (target == this && selectorName && std::strcmp(selectorName, "onContinue") == 0)
        return controlHandler(&MergeSuccessView::onContinue);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void MergeSuccessView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void MergeSuccessView::setEquip(Equip* item) {
    // A null item leaves the popup's contents as they were.
    if (!item) return;
    const int r = item->rarity;
    if (auto* cell = dynamic_cast<EquipLayer*>(getWqCoreLayer("ccb_equipLayer"))) cell->setEquip(item);
    setWqLableStr("label_equipName", item->display.equip_name);
    setWqLableStr("label_rarityName", getRarityName(r));
    for (const char* name : {"label_equipName", "label_rarityName"})
        if (engine::Label* label = getLabel(name)) label->setColor(getRarityColor(r));
    // Each rarity is worth ten levels, and item->rarity is already the new one, so the old cap is
    // one step lower: rarity 3 shows 20 and then 30.
    setWqLableStr("label_currentMaxLevel", std::to_string(r * 10 - 10));
    setWqLableStr("label_nextMaxLevel", std::to_string(r * 10));

    // The value shown as current is the item's stat without the rarity bonus, and the next value
    // is the same stat with it.
    const RarityStat stat = rarityStat(item, EquipManager::getInstance()->getEquipRarityATKAdd(item));
    setWqLableStr("label_atkAndHp", stat.name);
    setWqLableStr("label_currentValue", statText(stat.value));
    setWqLableStr("label_nextValue", statText(stat.next));

    const std::string skill = getRaritySkillInfo(item);
    // An item without a bonus text hides the whole node. Otherwise the "#" marks are removed,
    // since this label is given plain text.
    if (skill.empty())
        setWqNodeVisible("node_newSkill", false);
    else
        setWqLableStr("label_raritySkill", removeHashes(skill));
}

void MergeSuccessView::onContinue(engine::Ref*, int) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // Holds the popup through the callback, which may release it, so that the removal afterwards
    // still has a live object.
    lumivex::RefPtr<MergeSuccessView> self = this;
    if (continueCallback) continueCallback();
    removeFromParentAndCleanup(true);
}

MergeSuccessViewLoader* MergeSuccessViewLoader::loader() {
    auto* loader = new (std::nothrow) MergeSuccessViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

MergeSuccessViewLoader::~MergeSuccessViewLoader() = default;

engine::Node* MergeSuccessViewLoader::createNode(engine::Node*, QORReader*) {
    return MergeSuccessView::create();
}
