/*
 * Runs one revive offer as a small state machine: show fills the label and buttons and starts a
 * countdown, and a button, the countdown or a video callback ends the offer through revive_success
 * or revive_fail. Two flags keep that in order: _busy shuts out further presses while one is being
 * handled, _ended lets only the first outcome through. The path without a video reopens the offer,
 * by clearing _busy and going through reShow. The outcomes report back through _onRevive and
 * _onGiveUp.
 */
#include "battle/GameReviveView.h"

#include <cstring>
#include <string>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "engine/Log.h"
#include "screens/ModalBackground.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr const char* kTimeEndKey = "revive_timeEnd";
constexpr const char* kReturnGameKey = "returnGame";
constexpr const char* kNoticeName = "adFail";

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

} // namespace

GameReviveView* GameReviveView::create() {
    return engine::createWithInit<GameReviveView>();
}

GameReviveView::~GameReviveView() {
    *_alive = false;
}

QORControlHandler GameReviveView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "OnRevive_Coin") == 0)
            return controlHandler(&GameReviveView::OnRevive_Coin);
        if (std::strcmp(selectorName, "OnRevive_Ad") == 0)
            return controlHandler(&GameReviveView::OnRevive_Ad);
        if (std::strcmp(selectorName, "OnCloseView") == 0)
            return controlHandler(&GameReviveView::OnCloseView);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameReviveView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void GameReviveView::show(int offerNum, int coins) {
    _offerNum = offerNum;
    _coins = coins;
    initLabel();
    refreshBtn();
    startCountdown();
}

void GameReviveView::startCountdown() {
    // The length of "on" is the time the player has to decide.
    const float seconds = playAnimation("on");
    scheduleOnce([this](float) { revive_fail(); }, seconds, kTimeEndKey);
}

void GameReviveView::initLabel() {
    setWqLableStr("label_coin", std::to_string(_coins));
}

// Hides the three buttons first, so that a renewed offer does not keep the old one. Offer 1 shows
// btn_ad whatever the coins; offer 2 shows btn_coin with 1000 coins and btn_noCoin with 999.
void GameReviveView::refreshBtn() {
    setWqNodeVisible("btn_ad", false);
    setWqNodeVisible("btn_noCoin", false);
    setWqNodeVisible("btn_coin", false);
    if (_offerNum == 1)
        setWqNodeVisible("btn_ad", true);
    else if (_coins >= kReviveCoins)
        setWqNodeVisible("btn_coin", true);
    else
        setWqNodeVisible("btn_noCoin", true);
}

void GameReviveView::OnRevive_Coin(engine::Ref*, int) {
    if (_busy) return;
    // Any button may name this handler: without the coins the press is ignored and the offer
    // stays open.
    DataManager* data = DataManager::getInstance();
    // The current balance decides here, not the _coins that show was given for the label and the
    // buttons.
    if (data->getCoinNum() < kReviveCoins) {
        engine::log("【复活】金币不足 %d", data->getCoinNum());
        return;
    }
    _busy = true;
    post("outGame_save_continue");
    engine::log("【复活】金币复活");
    unschedule(kTimeEndKey);
    revive_success();
    // revive_success only schedules the screen's removal, so this handler is still running on a
    // live object when the price is taken.
    EconomyStep::apply([data] { data->reduceCoinNum(kReviveCoins); });
    qx::QXAnalytics::getInstance()->onConsumeRes_Coin(kReviveCoins, "玩家复活");
}

void GameReviveView::OnRevive_Ad(engine::Ref*, int) {
    if (_busy) return;
    _busy = true;
    post("outGame_save_continue");
    // The countdown stops here, or it could end the offer as given up while the video plays or the
    // notice is open.
    unschedule(kTimeEndKey);
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    if (video && video->hasVideo(kVideoPage)) {
        // The callbacks hold a weak pointer: it expires with the screen, and they then return
        // before touching this.
        std::weak_ptr<bool> alive = _alive;
        video->showVideo(
            kVideoPage,
            [this, alive] {
                if (alive.expired() || !*alive.lock()) return;
                engine::log("【复活】广告复活");
                revive_success();
            },
            [this, alive] {
                if (alive.expired() || !*alive.lock()) return;
                revive_fail();
            });
        return;
    }
    auto* notice = dynamic_cast<WqCoreLayer*>(loadFromCCB("outGame_save_ad_off", nullptr));
    if (!notice) {
        // Nothing to dismiss: the offer turns into the coin offer at once.
        engine::log("【复活】outGame_save_ad_off cannot be read");
        // Cleared by hand on this path, since no notice will call ad_SaveClose; otherwise the
        // buttons of the renewed offer would ignore each press.
        _busy = false;
        reShow();
        return;
    }
    notice->setName(kNoticeName);
    addChild(notice);
    notice->clickCallback = [this](WqCoreLayer*, int) { ad_SaveClose(); };
}

void GameReviveView::ad_SaveClose() {
    // _busy doubles as the sign that the notice is still open: a second click finds it cleared and
    // cannot raise the offer number twice.
    if (!_busy) return;
    _busy = false;
    // The notice is being clicked: it stays alive until its callback returns.
    if (engine::Node* notice = getChildByName(kNoticeName)) notice->removeFromParentAndCleanup(true);
    reShow();
}

void GameReviveView::reShow() {
    engine::log("【复活】：无广告 进行第二次复活");
    // Offer 1 becomes 2 here, which makes refreshBtn pass over the video button; the countdown
    // then starts again at full length.
    ++_offerNum;
    refreshBtn();
    unschedule(kTimeEndKey);
    startCountdown();
}

void GameReviveView::OnCloseView(engine::Ref*, int) {
    if (_busy) return;
    _busy = true;
    post("outGame_save_close");
    revive_fail();
}

void GameReviveView::revive_fail() {
    if (_ended) return;
    _ended = true;
    unschedule(kTimeEndKey);
    engine::log("【复活】：不复活");
    // The give-up callback removes the screen, which may free it: nothing after the call.
    auto giveUp = _onGiveUp;
    if (giveUp) giveUp();
}

void GameReviveView::revive_success() {
    if (_ended) return;
    _ended = true;
    unschedule(kTimeEndKey);
    const float seconds = playAnimation("ready");
    scheduleOnce(
        [this](float) {
            auto revive = _onRevive;
            // Removal from the parent may drop the last reference. retain keeps the object alive
            // until the callback has returned, so the screen is already off the scene when the
            // callback runs, and release comes last.
            retain();
            removeFromParentAndCleanup(true);
            if (revive) revive();
            release();
        },
        seconds, kReturnGameKey);
}

GameReviveViewLoader* GameReviveViewLoader::loader() {
    auto* loader = new (std::nothrow) GameReviveViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameReviveViewLoader::~GameReviveViewLoader() = default;

engine::Node* GameReviveViewLoader::createNode(engine::Node*, QORReader*) {
    return GameReviveView::create();
}
