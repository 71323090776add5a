/*
 * Runs the level-down popup from preview to refund. setEquip works out the amounts and stores
 * them, levelDown pays exactly those stored amounts, and closeRefunded shows them flying in and
 * removes the popup. setEquip therefore has to come before levelDown, with the item's level
 * unchanged in between. Two flags guard the steps: _levelledDown against paying twice and _closing
 * against closing twice.
 */
#include "screens/EquipLevelDownView.h"

#include <map>
#include <string>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameDefine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/GoodsResView.h"
#include "screens/ModalBackground.h"
#include "screens/RewardView.h"
#include "sdk/stats/QXAnalytics.h"

EquipLevelDownView* EquipLevelDownView::create() {
    return engine::createWithInit<EquipLevelDownView>();
}

QORControlHandler EquipLevelDownView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                    const char* selectorName) {
    if (target != this || !selectorName)
        return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
    using Handler = void (EquipLevelDownView::*)(engine::Ref*, int);
    // Built on the first call and shared by later ones. A name missing here falls through to the
    // base class.
    static const std::map<std::string, Handler> handlers = {
        {"onClose", &EquipLevelDownView::onClose},
        {"onLevelDown", &EquipLevelDownView::onLevelDown},
        {"onCloseRefundedView", &EquipLevelDownView::onCloseRefundedView},
    };
    const auto found = handlers.find(selectorName);
    if (found != handlers.end()) return controlHandler(found->second);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EquipLevelDownView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

// A null item clears _equip but leaves the amounts and pictures; levelDown then refuses, since it
// tests _equip first.
void EquipLevelDownView::setEquip(Equip* item) {
    _equip = item;
    if (!item) return;
    if (auto* cell = dynamic_cast<EquipLayer*>(getWqCoreLayer("ccb_equip"))) cell->setEquip(item);
    if (auto* down = dynamic_cast<GoodsResView*>(getWqCoreLayer("ccb_equipDown")))
        down->setEquip(item->display.img_rarityFrame, item->display.img_equip, item->display.img_equipType);
    EquipManager* equips = EquipManager::getInstance();
    // The sums cover the level rows below the current one: an item at level 5 gets back the costs
    // of rows 1 to 4.
    _coins = equips->getWeaponRefundedCoinNum(item->equipId, item->level);
    _designs = equips->getWeaponRefundedDesignNum(item->equipId, item->level);
    _designType = static_cast<int>(item->weaponType);
    if (auto* coin = dynamic_cast<GoodsResView*>(getWqCoreLayer("ccb_coin"))) coin->setNum(_coins);
    if (auto* design = dynamic_cast<GoodsResView*>(getWqCoreLayer("ccb_design"))) {
        design->setNum(_designs);
        design->setDesignIcon(getWeaponTypeResImg(item->weaponType));
    }
}

bool EquipLevelDownView::levelDown() {
    Equip* item = _equip.get();
    if (!item || _levelledDown) return false;
    DataManager* data = DataManager::getInstance();
    const int levelBefore = item->level;
    // Both payments and the reset share one step, so that the refund and the lower level are saved
    // together.
    const bool saved = EconomyStep::apply([&] {
        data->addDesignNum(static_cast<WeaponType>(_designType), _designs);
        data->addCoinNum(_coins);
        EquipManager::getInstance()->onLevelDownEquip(item);
    });
    if (!saved) {
        // onLevelDownEquip has already set the object's level to 1, so the old level is put back
        // by hand to match the unsaved row.
        item->level = levelBefore;
        engine::log("EquipLevelDownView: the level-down of item %d was not saved; nothing changed", item->id);
        return false;
    }
    // Set after the save has succeeded, so a failed attempt can be tried again.
    _levelledDown = true;
    qx::QXAnalytics::getInstance()->onGetRes_Coin(_coins, "装备资源返还");
    return true;
}

void EquipLevelDownView::onLevelDown(engine::Ref*, int) {
    if (levelDown()) playAnimation("recycle");
}

void EquipLevelDownView::closeRefunded() {
    if (_closing) return;
    _closing = true;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (RewardView* fly = scene ? RewardView::Layer() : nullptr) {
        // The fly-in hangs on the scene and not on this popup, which is about to be removed and
        // would take its children along.
        scene->addChild(fly);
        fly->setRefundedFly(_coins, _designType);
    }
    // Holds a reference until the function returns, since the removal below may drop the last
    // other one.
    lumivex::RefPtr<EquipLevelDownView> self = this;
    if (_infoView)
        _infoView->onClose(); // takes this popup with it
    else
        removeFromParentAndCleanup(true);
}

void EquipLevelDownView::onCloseRefundedView(engine::Ref*, int) {
    closeRefunded();
}

void EquipLevelDownView::onClose(engine::Ref*, int) {
    // After the level-down the refund is already saved: closing shows it as the button would.
    if (_levelledDown) {
        // Without this branch the detail popup would stay open behind and the fly-in would not be
        // shown.
        closeRefunded();
        return;
    }
    removeFromParentAndCleanup(true);
}

EquipLevelDownViewLoader* EquipLevelDownViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipLevelDownViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipLevelDownViewLoader::~EquipLevelDownViewLoader() = default;

engine::Node* EquipLevelDownViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipLevelDownView::create();
}
