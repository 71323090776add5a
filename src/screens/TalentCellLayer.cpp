/*
 * Shows one talent and carries its unlock from the tap to the payment. updateWithInfo stores the
 * talent and redraws the row; a tap runs onClick, which opens the bubble and, when the talent can
 * be learned, binds onUnlock to the bubble's confirm. onUnlock checks again, changes the learned
 * index and the coins inside one EconomyStep, and reports to the statistics only after the save.
 * The tap, the timer and the close event share _isInfoShown, which the timer sets and a close
 * event or a redraw clears.
 */
#include "screens/TalentCellLayer.h"

#include <cstring>
#include <new>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameDefine.h"
#include "base/PlaneConfig.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "screens/ClippingNodeManager.h"
#include "screens/ResNotEnoughView.h"
#include "screens/ShopTips.h"
#include "screens/TalentInfoLayer.h"
#include "screens/TalentManager.h"
#include "screens/TalentView.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

void play(WqCoreLayer* layer, const char* sequence) {
    if (layer) layer->playAnimation(sequence);
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

} // namespace

TalentCellLayer* TalentCellLayer::create() {
    return engine::createWithInit<TalentCellLayer>();
}

TalentCellLayer::~TalentCellLayer() = default;

void TalentCellLayer::onEnter() {
    WqCoreLayer::onEnter();
    // The table takes rows out and puts them back: one listener for the layer's life.
    if (_closeListener) return;
    _closeListener = engine::EventListenerCustom::create(kCloseInfoEvent, [this](engine::EventCustom*) {
        // The flag is set only when the opening delay has run out, so a close event that arrives
        // earlier leaves the bubble alone.
        if (!_isInfoShown) return;
        play(info(), "default");
        _isInfoShown = false;
    });
    if (_closeListener)
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            _closeListener, this);
}

void TalentCellLayer::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // The list scrolls under a finger that starts on a node.
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_click")))
        if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(false);
}

QORControlHandler TalentCellLayer::onResolveQORCCControlSelector(engine::Ref* target,
                                                                 const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&TalentCellLayer::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

// The bubble sits two levels down, inside the nested "ccb_talent" layer. Either level can be
// missing, so callers must be ready for null.
TalentInfoLayer* TalentCellLayer::info() {
    WqCoreLayer* talent = getWqCoreLayer("ccb_talent");
    return talent ? dynamic_cast<TalentInfoLayer*>(talent->getNode("ccb_info")) : nullptr;
}

void TalentCellLayer::updateWithInfo(const TalentData& talent) {
    _talent = talent;
    updateLayer();
}

void TalentCellLayer::updateLayer() {
    DataManager* data = DataManager::getInstance();
    // Learning is a single index, not a flag per talent: with 5 learned, nodes 1 to 5 play "on"
    // and node 6 onwards plays "off".
    playAnimation(data->getUnlockTalentIdx() < _talent.idx ? "off" : "on");
    if (WqCoreLayer* talent = getWqCoreLayer("ccb_talent")) {
        talent->setWqSpriteFrame("img_icon", _talent.icon);
        talent->setWqSpriteFrame("img_icon_lock", "un_" + _talent.icon);
    }
    // A bubble still opening for the talent this row showed before stays closed.
    unschedule("onShowInfo");
    _isInfoShown = false;
    play(info(), "default");

    WqCoreLayer* flag = getWqCoreLayer("ccb_usrlevel");
    // Nodes 3, 6, 9 and so on carry the level flag. For an unlock level of 10, a player at level 9
    // sees "off", at level 10 "on_flag" and at level 11 "on".
    if (_talent.idx % 3 != 0) {
        play(flag, "none");
    } else if (flag) {
        const int level = data->getUsrLevel();
        if (level == _talent.unlockLevel) {
            flag->playAnimation("on_flag");
        } else {
            flag->playAnimation(level < _talent.unlockLevel ? "off" : "on");
        }
        flag->setWqLableStr("label_levelNum", std::to_string(_talent.unlockLevel));
    }
    updateNotice();
}

void TalentCellLayer::updateNotice() {
    setWqNodeVisible("node_notice", TalentManager::getInstance()->isTalentCanUnlock(_talent));
}

// Runs inside the EconomyStep of onUnlock, before the coins are taken. The view writes the learned
// index; the rest is only this row's animation and the closing of its bubble.
void TalentCellLayer::unLockTalent() {
    if (_view) _view->unlockTalent(_talent.idx);
    playAnimation("active");
    play(info(), "default");
}

void TalentCellLayer::onClick(engine::Ref*, int) {
    post("equip_equipment_btn");
    if (_isInfoShown) return;
    TalentInfoLayer* bubble = info();
    // playAnimation returns the time to wait before the bubble counts as shown; without a bubble
    // that wait is 0.
    float delay = 0;
    if (canUnlockTalent(_talent)) {
        delay = bubble ? bubble->playAnimation("btn") : 0.0f;
        if (bubble) bubble->setInfo(_talent.title, _talent.info, _talent.unlockCoin);
        if (DataManager::getInstance()->getUsrTech_Talent()) addTech();
        // Bound again on each such tap, because a reused row may by now show another talent. The
        // callback reads _talent when it runs, not when it is bound.
        if (bubble) bubble->_onUnLock = [this] { onUnlock(); };
    } else {
        delay = bubble ? bubble->playAnimation("normal") : 0.0f;
    }
    // Keyed by name so that updateLayer can cancel it when the row is given another talent before
    // the bubble is open.
    scheduleOnce([this](float) { _isInfoShown = true; }, delay, "onShowInfo");
}

void TalentCellLayer::onUnlock() {
    // The bubble stays bound after an unlock: a second confirm must not pay again.
    if (!canUnlockTalent(_talent)) {
        engine::log("TalentCellLayer: talent %d is not the next one to learn; nothing unlocked", _talent.idx);
        return;
    }
    DataManager* data = DataManager::getInstance();
    if (data->getUsrTech_Talent()) {
        data->setIsShowMapNotice(true);
        removeTech();
    }
    const int price = _talent.unlockCoin;
    // Coins are checked apart from canUnlockTalent, so a short purse leads to a hint on how to go
    // on instead of a silent return. Holding exactly the price is enough.
    if (data->getCoinNum() < price) {
        showShortOfCoins();
        return;
    }
    // The index and the payment belong in the same step: split apart, a failed save could leave a
    // talent learned but unpaid, or paid but not learned.
    const bool saved = EconomyStep::apply([&] {
        unLockTalent();
        data->reduceCoinNum(price);
    });
    if (!saved) {
        engine::log("TalentCellLayer: the unlock of talent %d was not saved", _talent.idx);
        // The row has already played its "active" animation by now, so the list is reloaded to
        // draw the rows from the stored index again.
        if (_view) _view->updateView();
        return;
    }
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onConsumeRes_Coin(price, "天赋解锁");
    stats->onTalentUnlock(_talent.idx);
    updateNotice();
}

void TalentCellLayer::showShortOfCoins() {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    if (DataManager::getInstance()->getLevelPass() >= PlaneConfig::getShopUnlockLevel()) {
        ResNotEnoughView* popup = ResNotEnoughView::Layer();
        if (!popup) return;
        popup->setInfo(_talent.unlockCoin);
        scene->addChild(popup);
        return;
    }
    // Before the shop opens there is nowhere to buy coins: only the tip.
    _tips.play(ShopTips::kNotCoins, scene);
}

void TalentCellLayer::addTech() {
    qx::QXAnalytics::getInstance()->onTech_TalentClick();
    play(info(), "free");
    // The tutorial moves from the row to the confirm button: the view's mask goes first, then a
    // new one with the same node names is added to the running scene.
    if (_view) _view->removeTech();
    engine::Scene* scene = runningScene();
    if (!scene) return;
    const engine::Rect hole(360, 292, 200, 100);
    if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
        mask->setName("cnm");
        mask->forcedRect(hole);
        scene->addChild(mask);
    }
    if (auto* pointer = dynamic_cast<WqCoreLayer*>(loadFromCCB("mask_tut", nullptr))) {
        pointer->playAnimation("up");
        pointer->setName("ccb_mut");
        // The pointer is centred on the hole: 360 + 200 / 2 = 460 and 292 + 100 / 2 = 342.
        pointer->setPosition(hole.getMidX(), hole.getMidY());
        scene->addChild(pointer);
    }
}

// Takes down the mask that addTech put on the running scene, so the names must match the ones set
// there. Clearing the flag keeps later taps from starting the tutorial again.
void TalentCellLayer::removeTech() {
    if (engine::Scene* scene = runningScene()) {
        scene->removeChildByName("ccb_mut");
        scene->removeChildByName("cnm");
    }
    DataManager::getInstance()->setUsrTech_Talent(false);
    qx::QXAnalytics::getInstance()->onTech_TalentUnlock();
}

TalentCellLayerLoader* TalentCellLayerLoader::loader() {
    auto* loader = new (std::nothrow) TalentCellLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentCellLayerLoader::~TalentCellLayerLoader() = default;

engine::Node* TalentCellLayerLoader::createNode(engine::Node*, QORReader*) {
    return TalentCellLayer::create();
}
