/*
 * Shows a merge's refund as a coin cell followed by design cells, each design cell carrying a
 * count and a weapon picture. The two setInfo overloads serve a single merge's one kind and a map
 * of several kinds, and both treat zero coins as nothing to show. Missing cells are passed over,
 * so a layout may have fewer of them.
 */
#include "screens/ResRecoupedView.h"

#include <cstring>

#include "base/GameDefine.h"
#include "screens/ModalBackground.h"
#include "sound/QorWise.h"

std::string getImgFromType(int type) {
    static const char* const kPictures[] = {
        "equip_icon_mini_mg_dark.png",     "equip_icon_mini_wg_dark.png",
        "equip_icon_mini_rocket_dark.png", "equip_icon_mini_drone_dark.png",
        "equip_icon_mini_sheild_dark.png",
    };
    // Kinds count from 1 and the table from 0, so kind 3 reads entry 2. The range test comes first
    // and keeps other numbers out of the table.
    return type >= 1 && type <= 5 ? kPictures[type - 1] : "";
}

ResRecoupedView* ResRecoupedView::create() {
    return engine::createWithInit<ResRecoupedView>();
}

QORControlHandler ResRecoupedView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                 const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onContinue") == 0)
        return controlHandler(&ResRecoupedView::onContinue);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ResRecoupedView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void ResRecoupedView::showCoins(int coins) {
    if (WqCoreLayer* cell = getWqCoreLayer("ccb_coin"))
        cell->setWqLableStr("label_num", "x" + changeToK(coins));
}

void ResRecoupedView::showDesign(int cell, int count, int type) {
    // Design cells count from 1: cell 2 is the node "ccb_design2".
    WqCoreLayer* layer = getWqCoreLayer("ccb_design" + std::to_string(cell));
    if (!layer) return;
    layer->setWqLableStr("label_num", "x" + changeToK(count));
    layer->setWqSpriteFrame("img_weaponType", getImgFromType(type));
}

void ResRecoupedView::setInfo(int coins, int designs, int type) {
    // The coins alone decide this: with none, the empty layout plays and the designs are not
    // looked at.
    if (coins == 0) {
        playAnimation("resources_recouped_0");
        return;
    }
    // No animation is started on this path, so the layout stays in the state it was loaded with.
    showCoins(coins);
    showDesign(1, designs, type);
}

void ResRecoupedView::setInfo(int coins, const std::map<int, int>& designs) {
    if (coins == 0) {
        playAnimation("resources_recouped_0");
        return;
    }
    // The layout number counts the coin cell as well as the kinds: two kinds of design play
    // "resources_recouped_3".
    playAnimation("resources_recouped_" + std::to_string(designs.size() + 1));
    showCoins(coins);
    int cell = 1;
    for (const auto& [type, count] : designs) {
        // Cells go up by one whatever the kinds are: kinds 2 and 5 land in cells 1 and 2. Kinds
        // past the last cell are left out.
        if (cell > kDesignCells) break;
        showDesign(cell++, count, type);
    }
}

void ResRecoupedView::onContinue(engine::Ref*, int) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    removeFromParentAndCleanup(true);
}

ResRecoupedViewLoader* ResRecoupedViewLoader::loader() {
    auto* loader = new (std::nothrow) ResRecoupedViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ResRecoupedViewLoader::~ResRecoupedViewLoader() = default;

engine::Node* ResRecoupedViewLoader::createNode(engine::Node*, QORReader*) {
    return ResRecoupedView::create();
}
