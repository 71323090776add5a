/*
 * Runs the energy gift popup on two values kept in DataManager, the gifts left and the start of
 * the period. Loading the popup renews an expired period, then shows the count and decides whether
 * the video button stays enabled. A press on that button plays a video whose two callbacks share
 * one grant, which spends a gift and adds the energy in a single economy step. The _closing flag
 * turns away presses while the popup is leaving.
 */
#include "screens/GiftEnergyView.h"

#include <cstring>
#include <memory>
#include <string>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "engine/Control.h"
#include "scene/QORAnimationManager.h"
#include "screens/ModalBackground.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"

namespace {

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

} // namespace

GiftEnergyView* GiftEnergyView::create() {
    return engine::createWithInit<GiftEnergyView>();
}

QORControlHandler GiftEnergyView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    // A selector meant for another target is refused here; an unknown name for this view still
    // goes to the base class.
    if (target != this || !selectorName) return nullptr;
    if (std::strcmp(selectorName, "onClose") == 0) return controlHandler(&GiftEnergyView::onClose);
    if (std::strcmp(selectorName, "onShowAD") == 0) return controlHandler(&GiftEnergyView::onShowAD);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

// Nothing in this class enables the button again, so it stays off until the popup is opened anew.
void GiftEnergyView::disableVideoButton() {
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_ad"))) button->setEnabled(false);
}

void GiftEnergyView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    DataManager* data = DataManager::getInstance();
    // In whole seconds, more than 86399 elapsed means at least 86400: a period started at 100 is
    // over from 86500 on.
    const long long start = data->getGiftEnergyStartTime();
    // A start of 0 (never saved) always resets; -1 is no period running.
    if (start != -1 && static_cast<long long>(GameClock::now()) - start > kPeriodSeconds - 1) {
        EconomyStep::apply([data] {
            data->setGiftEnergyNum(kGiftsPerPeriod);
            data->setGiftEnergyTiming(-1);
        });
    }
    // Read after the reset above, so a renewed period already shows its 10 gifts.
    const int gifts = data->getGiftEnergyNum();
    setWqLableStr("label_giftNum", std::to_string(gifts));
    if (!ad::AdUtils::shared()->video->hasVideo(kVideoPage) || gifts <= 0) disableVideoButton();
}

void GiftEnergyView::onEnter() {
    WqCoreLayer::onEnter();
    if (animationManager) animationManager->setDelegate(this);
    qx::QXAnalytics::getInstance()->enterEnergyGiftView();
}

void GiftEnergyView::onShowAD(engine::Ref*, int) {
    if (_closing) return;
    post("btn_quit_no");
    // Both reports grant, the first of them only; the popup is kept until then.
    retain();
    std::shared_ptr<GiftEnergyView> self(this, [](GiftEnergyView* view) { view->release(); });
    // Shared on the heap because the callback is passed twice: a plain bool captured by value
    // would let each copy grant once.
    auto granted = std::make_shared<bool>(false);
    auto grant = [self, granted] {
        if (*granted) return;
        *granted = true;
        self->playAnimation("init");
        self->_closing = false;
        self->onGetEnergy();
    };
    ad::AdUtils::shared()->video->showVideo(kVideoPage, grant, grant);
}

void GiftEnergyView::onGetEnergy() {
    DataManager* data = DataManager::getInstance();
    const bool saved = EconomyStep::apply([this, data] {
        reduceGiftNum();
        data->addEnergyNum(kGiftEnergy);
    });
    // Reported only when the step was saved, so the statistics do not count a gift that was not
    // stored.
    if (saved) qx::QXAnalytics::getInstance()->getEnergy("体力礼包", kGiftEnergy);
}

void GiftEnergyView::reduceGiftNum() {
    DataManager* data = DataManager::getInstance();
    // The first gift starts the period; later ones find a start other than -1 and leave it alone.
    if (data->getGiftEnergyStartTime() == -1) data->startGiftEnergyTiming();
    const int left = data->getGiftEnergyNum() - 1;
    data->setGiftEnergyNum(left);
    setWqLableStr("label_giftNum", std::to_string(left));
    if (left <= 0) disableVideoButton();
}

void GiftEnergyView::onClose(engine::Ref*, int) {
    if (_closing) return;
    // Set first, so a second press cannot schedule the removal again.
    _closing = true;
    const float delay = playAnimation("off");
    post("btn_setting_close");
    scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, delay, "removeAfterDelay");
}

GiftEnergyViewLoader* GiftEnergyViewLoader::loader() {
    auto* loader = new (std::nothrow) GiftEnergyViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GiftEnergyViewLoader::~GiftEnergyViewLoader() = default;

engine::Node* GiftEnergyViewLoader::createNode(engine::Node*, QORReader*) {
    return GiftEnergyView::create();
}
