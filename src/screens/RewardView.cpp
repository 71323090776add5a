/*
 * Plays the reward animations of one popup and decides what follows when an animation ends.
 * coinFly() in the coin shop shows the usual path: take a view from Layer(), add it to the running
 * scene, then call a show method, which stores the amounts, writes the labels and starts a named
 * timeline. The timeline calls back through "cf1" into onFlyEnd(), which schedules either one
 * unlock screen or the removal of the view. Design icons for setInfo() and setRefundedFly() are
 * drawn by onEnter() from _types, so the types have to be stored before the view enters a scene
 * for those icons to appear.
 */
#include "screens/RewardView.h"

#include <cstring>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "engine/Log.h"
#include "screens/DownBarView.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

RewardView* RewardView::create() {
    return engine::createWithInit<RewardView>();
}

RewardView* RewardView::Layer() {
    auto* view = dynamic_cast<RewardView*>(loadFromCCB("outGame_RewardFly", nullptr));
    if (!view) engine::log("RewardView: outGame_RewardFly cannot be read");
    return view;
}

std::string RewardView::getWeaponTypeImg(int weaponType) {
    return getWeaponTypeResImg(static_cast<WeaponType>(weaponType));
}

void RewardView::onEnter() {
    WqCoreLayer::onEnter();
    // The third group is shown only when its type differs from both others: types 1, 2, 3 show it,
    // while 1, 2, 2 leave the node as the layout has it.
    if (_types[2] != _types[0] && _types[2] != _types[1]) setWqNodeVisible("node_design3", true);
    setDesignIcons(1, 3, _types[0]);
    setDesignIcons(4, 6, _types[1]);
    setDesignIcons(7, 9, _types[2]);
}

QORCallFuncHandler RewardView::onResolveQORCCCallFuncSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "cf1") == 0)
        return [this](engine::Node*) { onFlyEnd(); };
    return WqCoreLayer::onResolveQORCCCallFuncSelector(target, selectorName);
}

void RewardView::setDesignIcons(int first, int last, int type) {
    const std::string icon = getWeaponTypeImg(type);
    // A type without an icon, such as the default 0 during a coin or gem fly, leaves the cells
    // with the frames they already have.
    if (icon.empty()) return;
    for (int i = first; i <= last; ++i)
        if (WqCoreLayer* cell = getWqCoreLayer("ccb_design" + std::to_string(i)))
            cell->setWqSpriteFrame("img_weaponType", icon);
}

void RewardView::showAmounts() {
    setWqLableStr("label_coin", std::to_string(_coins));
    setWqLableStr("label_gem", std::to_string(_gems));
}

void RewardView::setInfo(int coins, int gems, int type1, int type2, int type3, int keyKind) {
    _coins = coins;
    _gems = gems;
    _types[0] = type1;
    _types[1] = type2;
    _types[2] = type3;
    showAmounts();
    playAnimation(keyKind == 0 ? "key_B" : keyKind == 1 ? "key_P" : "anim");
}

void RewardView::setRefundedFly(int coins, int type) {
    _coins = coins;
    // Three equal types make onEnter() fill cells 1 to 9 with one icon and never reveal
    // "node_design3".
    _types[0] = _types[1] = _types[2] = type;
    showAmounts();
    playAnimation("leveldown");
}

void RewardView::showCoinFly(int coins) {
    _coins = coins;
    showAmounts();
    playAnimation("coins");
}

void RewardView::showGemFly(int gems) {
    _gems = gems;
    showAmounts();
    playAnimation("gems");
}

void RewardView::showDesignFly(int type) {
    // The icons are set at once and _types is not touched, so this works on a view that has
    // already entered, and getDesignType() does not report this type.
    setDesignIcons(1, 9, type);
    playAnimation("design");
}

void RewardView::onFlyEnd() {
    // A notice that is already set is kept; the state is worked out anew only when there is none.
    if (DownBarView::equipNoticeState == DownBarView::kNoticeNone)
        DownBarView::equipNoticeState = DownBarView::equipStateNow();

    // A pending flag stays set until its unlock screen runs (the screen clears it), so a kill
    // in the delay shows the unlock after the next reward instead of losing it.
    DataManager* data = DataManager::getInstance();
    if (data->getUsrUnlock_Talent()) {
        // The tech flag is set inside the delayed callback, just before the screen runs, and not
        // here. The lambda captures nothing and fetches the manager again.
        scheduleOnce(
            [](float) {
                DataManager::getInstance()->setUsrTech_Talent(true);
                ScreenRoutes::runUnLockTalentView();
            },
            kUnlockDelay, "delayUnlockTalent");
    } else if (data->getUsrUnlock_Shop()) {
        scheduleOnce(
            [](float) {
                DataManager::getInstance()->setUsrTech_Shop(true);
                ScreenRoutes::runUnLockShopView();
            },
            kUnlockDelay, "delayUnlockShop");
    } else {
        // Nothing chained: the fly has ended and leaves no panel behind in a screen that stays
        // (the shop page), next frame, outside the timeline's own callback.
        scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0, "removeRewardFly");
    }
}

RewardViewLoader* RewardViewLoader::loader() {
    auto* loader = new (std::nothrow) RewardViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

RewardViewLoader::~RewardViewLoader() = default;

engine::Node* RewardViewLoader::createNode(engine::Node*, QORReader*) {
    return RewardView::create();
}
