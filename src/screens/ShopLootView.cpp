/*
 * Runs the shop's crate section: it shows price, keys and cooldown on the panels and takes an
 * opening from the press to the popup. Each opening, by key, gems or video, pays and draws inside
 * one EconomyStep, and statistics and popup follow only when that was saved. The panels reach this
 * code through callbacks set in onNodeLoaded. The tutorial hangs on the blue crate's popup and
 * ends when it closes. The huge crate steps through _hugeList, one popup per item, and then shows
 * the reward list.
 */
#include "screens/ShopLootView.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/RefPtr.h"
#include "screens/DownBarView.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "screens/ShopHugeLootPanelView.h"
#include "screens/ShopLootOpenView.h"
#include "screens/ShopLootPanelView.h"
#include "screens/ShopLootRandomManager.h"
#include "screens/ShopRewardView.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/ScreenRoutes.h"

namespace {

constexpr int kPopupZOrder = 999;
// These names go to the statistics as well as the log, so changing one also changes what is
// reported.
const char* const kBlue = "蓝宝箱";
const char* const kPurple = "紫宝箱";
const char* const kHuge = "十连抽宝箱";

DataManager* data() {
    return DataManager::getInstance();
}
qx::QXAnalytics* stats() {
    return qx::QXAnalytics::getInstance();
}

bool addToScene(engine::Node* popup) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    // Tests the popup too, so that a caller can hand over the result of a failed load directly.
    if (!popup || !scene) return false;
    scene->addChild(popup, kPopupZOrder);
    return true;
}

// One draw and its item row, inside the opening's step.
EquipData grant(const EquipData& item) {
    // A draw that found nothing has the id -1: it adds no item, but is still returned to the
    // caller.
    if (item.equipId > 0) EquipManager::getInstance()->addEquip(item.equipId, 1, item.rarity);
    return item;
}

// Runs the opening's step; false (logged) when it was not saved.
bool saved(const char* crate, const std::function<void()>& change) {
    if (EconomyStep::apply(change)) return true;
    engine::log("qx_宝箱 the opening of a %s was not saved", crate);
    return false;
}

// Items that have no record are left out, so the report can be shorter than the opening.
std::vector<qx::AnalyticsEquip> reported(const std::vector<EquipData>& items) {
    std::vector<qx::AnalyticsEquip> list;
    for (const EquipData& item : items)
        if (Equip* record = EquipManager::getInstance()->getEquip(item.equipId, item.rarity))
            list.push_back(analyticsEquip(record));
    return list;
}

int remaining(int start, int period) {
    // Negative once the period is over: start 1000, period 3600 and clock 5000 give 3600 - 4000 =
    // -400.
    return period - static_cast<int>(static_cast<long long>(GameClock::now()) - start);
}

} // namespace

ShopLootView* ShopLootView::create() {
    return engine::createWithInit<ShopLootView>();
}

void ShopLootView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // A panel that the layout lacks, or that has another type, becomes null here; later uses test
    // for it.
    _blue = dynamic_cast<ShopLootPanelView*>(getNode("ccb_blueLoot"));
    _purple = dynamic_cast<ShopLootPanelView*>(getNode("ccb_purpleLoot"));
    _huge = dynamic_cast<ShopHugeLootPanelView*>(getNode("ccb_hugeLoot"));
    if (_blue) {
        // Captures this without a reference count: the panel belongs to this view, and a counted
        // reference in its callback would form a cycle that keeps both alive.
        _blue->_onAdOpen = [this] { onAdOpen(false); };
        _blue->_onOpen = [this] { onBlueOpen(); };
        // Without swallowing, a drag that begins on the button also reaches the page behind it.
        _blue->setButtonSwallows("btn_ad", false);
        // The tutorial's pointer is on the blue crate: that button keeps its touches.
        _blue->setButtonSwallows("btn_open", data()->getUsrTech_Shop());
    }
    if (_purple) {
        _purple->_onAdOpen = [this] { onAdOpen(true); };
        _purple->_onOpen = [this] { onPurpleOpen(); };
        _purple->setButtonSwallows("btn_ad", false);
        _purple->setButtonSwallows("btn_open", false);
    }
    if (_huge) {
        _huge->_onOpen = [this] { onHugeOpen(); };
        if (auto* button = dynamic_cast<engine::Control*>(_huge->getNode("btn_open")))
            if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(false);
    }
}

void ShopLootView::onEnter() {
    WqCoreLayer::onEnter();
    updateView();
    // Called directly so that the countdown is right at once and does not wait for the timer's
    // first tick.
    updateLootTime();
    // The view can enter more than once; the test keeps the running timer from being scheduled
    // again.
    if (!isScheduled("updateLootTime"))
        schedule([this](float) { updateLootTime(); }, kLootTimeInterval, "updateLootTime");
}

void ShopLootView::updateView() {
    updateBlueLoot();
    updatePurpleLoot();
}

namespace {

// A crate's look: with its video free or not, and its price in gems or its keys.
void showCrate(ShopLootPanelView* panel, bool videoFree, const char* look, int keys, const char* keyLook,
               int price) {
    if (!panel) return;
    // The suffix picks the variant with the video button: "normal" becomes "normal_ad" while the
    // video is free.
    panel->playAnimation(std::string(look) + (videoFree ? "_ad" : ""));
    WqCoreLayer* buy = panel->getWqCoreLayer("ccb_buy");
    if (!buy) return;
    // One key is enough to hide the price, which matches the open handlers: they spend a key
    // before they look at gems.
    if (keys < 1) {
        buy->playAnimation("gem");
        buy->setWqLableStr("label_price", "x" + std::to_string(price));
    } else {
        buy->playAnimation(keyLook);
        buy->setWqLableStr("label_keyNum", std::to_string(keys) + "/1");
    }
}

} // namespace

void ShopLootView::updateBlueLoot() {
    showCrate(_blue, data()->getIsBlueAdDone(), "normal", data()->getBlueKeyNum(), "key_b", kBluePrice);
}

void ShopLootView::updatePurpleLoot() {
    showCrate(_purple, data()->getIsPurpleAdDone(), "senior", data()->getPurpleKeyNum(), "key_p",
              kPurplePrice);
    // Openings until the certain epic, this one included: a counter of 1 shows 10, and a counter
    // of 10 shows 1, the very next opening.
    if (_purple) _purple->setWqLableStr("label_epicNum", std::to_string(11 - data()->getPurpleOpenEpicNum()));
}

std::string ShopLootView::blueTimeText(int left) {
    char text[64];
    // 7384 seconds read "2h 3min": 7384 / 3600 is 2, and 7384 / 60 is 123, which leaves 3 after
    // whole hours.
    snprintf(text, sizeof text, "Free timer: %dh %dmin", left / 3600, left / 60 % 60);
    return text;
}

std::string ShopLootView::purpleTimeText(int left) {
    char text[64];
    // 100000 seconds read "1d 3h 46min": 27 whole hours less one day leave 3, and 1666 minutes
    // less whole hours leave 46.
    snprintf(text, sizeof text, "Free timer: %dd %dh %dmin", left / 86400, left / 3600 % 24, left / 60 % 60);
    return text;
}

void ShopLootView::updateLootTime() {
    if (_blue) {
        const int start = data()->getBlueLootStartTime();
        const int left = remaining(start, kBlueAdSeconds);
        _blue->setWqLableStr("label_time", blueTimeText(left));
        // A start below 1 means that no cooldown is recorded. The text is set even when the time
        // left is negative, but the label is then hidden.
        _blue->setWqNodeVisible("label_time", start >= 1 && left >= 0);
    }
    if (_purple) {
        const int start = data()->getPurpleLootStartTime();
        const int left = remaining(start, kPurpleAdSeconds);
        _purple->setWqLableStr("label_time", purpleTimeText(left));
        _purple->setWqNodeVisible("label_time", start >= 1 && left >= 0);
    }
}

void ShopLootView::showGemTips() {
    _tips.play(ShopTips::kNotGems);
}

void ShopLootView::showAdTips() {
    _tips.play(ShopTips::kNotAd);
}

engine::Node* ShopLootView::getTechTouchNode() const {
    // Null without a blue panel, so the caller has to test it.
    return _blue ? _blue->getNode("btn_open") : nullptr;
}

ShopLootOpenView* ShopLootView::showItem(int kind, const EquipData& item) {
    ShopLootOpenView* popup = ShopLootOpenView::Layer();
    // The item was granted before this, so null here costs the player only the display, not the
    // item.
    if (!addToScene(popup)) return nullptr;
    popup->setInfo(kind, EquipManager::getInstance()->getEquip(item.equipId, item.rarity));
    return popup;
}

void ShopLootView::onBlueOpen() {
    ShopLootRandomManager* draws = ShopLootRandomManager::getInstance();
    EquipData item;
    if (data()->getBlueKeyNum() >= 1) {
        // The key, the draw's counters and the item change in one step; split up, a payment could
        // be saved without its item.
        if (!saved(kBlue, [&] {
                data()->reduceBlueKeyNum(1);
                item = grant(draws->getBlueLootOpen());
            }))
            return;
        stats()->openLoot("钥匙", kBlue);
        // The callback may let go of this view, which is still needed for openBlueLoot.
        lumivex::RefPtr<ShopLootView> self = this;
        if (_onRemoveTech) _onRemoveTech();
        openBlueLoot(item);
        return;
    }
    if (data()->getGemNum() < kBluePrice) {
        showGemTips();
        return;
    }
    if (!saved(kBlue, [&] {
            data()->reduceGemNum(kBluePrice);
            item = grant(draws->getBlueLootOpen());
        }))
        return;
    stats()->onConsumeRes_Gem(kBluePrice, "蓝宝箱购买");
    stats()->openLoot("购买", kBlue);
    openBlueLoot(item);
}

void ShopLootView::openBlueLoot(const EquipData& item) {
    ShopLootOpenView* popup = showItem(ShopLootOpenView::kBlueCrate, item);
    // The flag is still set after buyTutorialCrate, so the popup of the bought crate gets these
    // callbacks too, and closing it ends the tutorial.
    if (popup && data()->getUsrTech_Shop()) {
        // The popup hangs on the scene and not on this view, so its callbacks have to keep the
        // view alive themselves.
        lumivex::RefPtr<ShopLootView> self = this;
        if (data()->getGemNum() > kBluePrice) {
            popup->playAnimation("first_open");
            // The popup is captured as a plain pointer because it owns this callback; a counted
            // reference would keep it from ever being freed.
            popup->_onOpen = [self, popup] { self->buyTutorialCrate(popup); };
        }
        popup->_onClose = [self] { self->endTutorial(); };
    }
    stats()->onLootOpenEquips(kBlue, reported({item}));
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
    updateBlueLoot();
}

void ShopLootView::buyTutorialCrate(ShopLootOpenView* popup) {
    // Tested at the press: the popup only showed the offer.
    if (data()->getGemNum() < kBluePrice) {
        showGemTips();
        return;
    }
    lumivex::RefPtr<ShopLootView> self = this;
    EquipData item;
    // A failed save returns with the offer popup still up, so the player can press again or close
    // it.
    if (!saved(kBlue, [&] {
            data()->reduceGemNum(kBluePrice);
            item = grant(ShopLootRandomManager::getInstance()->getBlueLootOpen());
        }))
        return;
    // This popup goes before anything else can press it again.
    popup->removeWithoutClose();
    stats()->onConsumeRes_Gem(kBluePrice, "新手宝箱购买");
    stats()->openLoot("新手购买", kBlue);
    openBlueLoot(item);
}

void ShopLootView::endTutorial() {
    // Gives the button the setting that onNodeLoaded uses once the tutorial flag is off; the
    // loaded view would otherwise keep the old one.
    if (_blue) _blue->setButtonSwallows("btn_open", false);
    // Both flags change in one step, so the save cannot hold the shop part as finished without the
    // equipment part being on.
    EconomyStep::apply([] {
        data()->setUsrTech_Shop(false);
        data()->setUsrTech_Equip(true);
    });
    // The popup's onClick calls this before it removes the popup; scheduling lets that removal
    // finish before the screen changes.
    scheduleOnce([](float) { ScreenRoutes::runUnLockEquipView(); }, kUnlockDelay, "unlockEquipView");
}

void ShopLootView::onPurpleOpen() {
    ShopLootRandomManager* draws = ShopLootRandomManager::getInstance();
    EquipData item;
    if (data()->getPurpleKeyNum() >= 1) {
        if (!saved(kPurple, [&] {
                data()->reducePurpleKeyNum(1);
                // Has to come before the draw, which takes a count of 1 as the first opening by
                // key.
                data()->addPurpleKeyOpenNum();
                item = grant(draws->getPurpleLootOpen(true));
            }))
            return;
        stats()->openLoot("钥匙", kPurple);
        openPurpleLoot(item);
        return;
    }
    if (data()->getGemNum() < kPurplePrice) {
        showGemTips();
        return;
    }
    if (!saved(kPurple, [&] {
            data()->reduceGemNum(kPurplePrice);
            item = grant(draws->getPurpleLootOpen(false));
        }))
        return;
    stats()->onConsumeRes_Gem(kPurplePrice, "紫宝箱购买");
    stats()->openLoot("购买", kPurple);
    openPurpleLoot(item);
}

void ShopLootView::openPurpleLoot(const EquipData& item) {
    // No callbacks are set on this popup, so a tap simply removes it. The report and the panel
    // update do not depend on its being shown.
    showItem(ShopLootOpenView::kPurpleCrate, item);
    stats()->onLootOpenEquips(kPurple, reported({item}));
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
    updatePurpleLoot();
}

void ShopLootView::onHugeOpen() {
    if (data()->getGemNum() < kHugePrice) {
        showGemTips();
        return;
    }
    std::vector<EquipData> items;
    if (!saved(kHuge, [&] {
            data()->reduceGemNum(kHugePrice);
            ShopLootRandomManager* draws = ShopLootRandomManager::getInstance();
            // Draw and grant alternate, so each draw reads the owned list after the item before it
            // has been added.
            for (int i = 0; i < kHugeItems; ++i)
                items.push_back(grant(draws->getHuge1LootOpen()));
        }))
        return;
    // Taken over only after the save, so a failed opening leaves the list as it was.
    _hugeList = items;
    _hugeCount = 0;
    // The ten items are the player's from the payment on, whether or not every popup is seen.
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
    stats()->onConsumeRes_Gem(kHugePrice, "十连抽宝箱购买");
    stats()->openLoot("购买", kHuge);
    openHugeLoot();
}

void ShopLootView::openHugeLoot() {
    // Called once for the payment and once for each closed popup. With ten items, counts 1 to 10
    // show indexes 0 to 9, count 11 shows the reward list and sends the report, and a higher count
    // does nothing.
    ++_hugeCount;
    if (_hugeCount <= static_cast<int>(_hugeList.size())) {
        ShopLootOpenView* popup = showItem(ShopLootOpenView::kPurpleCrate, _hugeList[_hugeCount - 1]);
        if (!popup) return;
        lumivex::RefPtr<ShopLootView> self = this;
        // The popup runs this before it removes itself, so the next one is already in the scene
        // when the old one goes.
        popup->_onClose = [self] { self->openHugeLoot(); };
        return;
    }
    if (_hugeCount != static_cast<int>(_hugeList.size()) + 1) return;
    if (ShopRewardView* reward = ShopRewardView::Layer()) {
        reward->setEquipList(_hugeList);
        addToScene(reward);
    }
    stats()->onLootOpenEquips(kHuge, reported(_hugeList));
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
}

void ShopLootView::onAdOpen(bool purple) {
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    const char* page = purple ? kPurpleVideoPage : kBlueVideoPage;
    // True when the free video may be used, the same value that gives the crate its "_ad" look.
    const bool cooled = purple ? data()->getIsPurpleAdDone() : data()->getIsBlueAdDone();
    if (video->hasVideo(page) && cooled) {
        // The reward arrives after this method has returned, so the callback holds the view and
        // its own copy of the purple flag.
        lumivex::RefPtr<ShopLootView> self = this;
        // Only a reward opens the crate; a video closed before it leaves everything as it was.
        video->showVideo(
            page,
            [self, purple] {
                EquipData item;
                ShopLootRandomManager* draws = ShopLootRandomManager::getInstance();
                // The cooldown's start is saved together with the item, so neither is recorded
                // without the other.
                if (!saved(purple ? kPurple : kBlue, [&] {
                        if (purple) {
                            data()->setPurpleLootAdStartTime();
                            // False because a video is not a key: the scripted item of the first
                            // key opening stays in reserve.
                            item = grant(draws->getPurpleLootOpen(false));
                        } else {
                            data()->setBlueLootAdStartTime();
                            item = grant(draws->getBlueLootOpen());
                        }
                    }))
                    return;
                stats()->openLoot("广告", purple ? kPurple : kBlue);
                if (purple)
                    self->openPurpleLoot(item);
                else
                    self->openBlueLoot(item);
                self->updateView();
            },
            [] {});
    } else {
        showAdTips();
    }
    // Runs at the press and does not wait for the video. The timer redraws only the countdown, so
    // this also brings the look up to date when a cooldown has ended since the last update.
    updateView();
}

// Null when memory runs out. The loader is autoreleased, so whoever keeps it has to take a
// reference.
ShopLootViewLoader* ShopLootViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootViewLoader::~ShopLootViewLoader() = default;

engine::Node* ShopLootViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootView::create();
}
