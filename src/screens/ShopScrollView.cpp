/*
 * Loads the shop page into a scroll view, finds its three sections and keeps them current.
 * Entering the stage draws the sections at once and starts a timer whose tick, updateShop,
 * rewrites the countdown and replaces the offers after a date change. The offers themselves live
 * in ShopManager; the sections are only told to redraw. The sections may be null after a failed
 * load, so the methods check them before use. addTech lays the tutorial's mask and pointer over
 * the tab bar and gives the crates' section the callback that removes them.
 */
#include "screens/ShopScrollView.h"

#include <cstdio>

#include "base/DataManager.h"
#include "base/GameClock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "screens/ClippingNodeManager.h"
#include "screens/ShopCoinView.h"
#include "screens/ShopDailyView.h"
#include "screens/ShopLootView.h"
#include "screens/ShopManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

ShopScrollView* ShopScrollView::create(engine::Node* container) {
    auto* view = new (std::nothrow) ShopScrollView();
    if (view && view->initView(container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ShopScrollView::initView(engine::Node* container) {
    if (!initWithViewSize(engine::Director::getInstance()->getWinSize(), container)) return false;
    setDirection(Direction::VERTICAL);
    _page = dynamic_cast<WqCoreLayer*>(WqCoreLayer::loadCCB("outGame_shop"));
    if (!_page) {
        engine::log("ShopScrollView: outGame_shop cannot be read; the shop page stays empty");
        // Still a success: the view exists with null sections, and create does not delete it.
        return true;
    }
    if (getContainer()) getContainer()->addChild(_page);
    _daily = dynamic_cast<ShopDailyView*>(_page->getNode("ccb_dailyShop"));
    _loot = dynamic_cast<ShopLootView*>(_page->getNode("ccb_lootShop"));
    _coin = dynamic_cast<ShopCoinView*>(_page->getNode("ccb_coinShop"));
    // ShopView passes in a container of height 0, so the scrollable size has to come from the
    // loaded page.
    setContentSize(_page->getContentSize());
    return true;
}

void ShopScrollView::onEnter() {
    ScrollView::onEnter();
    updateView();
    // Run directly as well, so the countdown and the date check need not wait for the first tick.
    // The isScheduled test keeps a second entry from adding another timer.
    updateShop();
    if (!isScheduled("updateShop")) schedule([this](float) { updateShop(); }, kRefreshInterval, "updateShop");
}

bool ShopScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    ScrollView::onTouchBegan(touch, event);
    return true;
}

void ShopScrollView::updateView() {
    if (_daily) _daily->updateView();
    if (_coin) _coin->updateView();
}

// At 22:30:00 the result is 5400, and at exactly 00:00:00 it is normally a full day, 86400. A
// failed conversion gives 0.
int ShopScrollView::secondsToMidnight(time_t now) {
    std::tm midnight{};
    if (!localtime_r(&now, &midnight)) return 0;
    // Today at 24:00:00, which the C library normalises to tomorrow's 00:00:00.
    midnight.tm_hour = 24;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies at that midnight; keeping the flag of
    // now would put the result an hour off on a day when the clocks change.
    midnight.tm_isdst = -1;
    const time_t next = mktime(&midnight);
    return next == static_cast<time_t>(-1) ? 0 : static_cast<int>(next - now);
}

std::string ShopScrollView::refreshText(time_t now) {
    const int seconds = secondsToMidnight(now);
    char text[64];
    // Both parts round down: 5400 seconds read "1h 30min" and the last 59 seconds "0h 0min". The
    // remainder by 24 turns the 86400 of exact midnight into "0h 0min".
    snprintf(text, sizeof text, "Refresh Timer: %dh %dmin", seconds / 3600 % 24, seconds / 60 % 60);
    return text;
}

void ShopScrollView::updateShop() {
    const time_t now = GameClock::now();
    if (_daily) _daily->setWqLableStr("label_refreshTime", refreshText(now));
    if (!ShopManager::isSameLocalDate(DataManager::getInstance()->getShopDailyRefreshTime(), now)) {
        // This also stamps the refresh time with the current time, so the next tick finds equal
        // dates and the offers are made only once.
        ShopManager::getInstance()->updateDailyGoods();
        updateView();
    }
}

void ShopScrollView::addTech() {
    if (!DataManager::getInstance()->getUsrTech_Shop() || !_page) return;
    // The view has to be on its page, and the page on the tab bar, before this call. A child named
    // "cnm" means the tutorial is already up.
    engine::Node* tabBar = getParent() ? getParent()->getParent() : nullptr;
    engine::Node* tech = _page->getNode("node_tech");
    if (!tabBar || !tech || !tech->getParent() || tabBar->getChildByName("cnm")) return;
    // A world position that is used below unconverted among the tab bar's children, so the tab
    // bar's space has to coincide with the world's.
    const engine::Vec2 at = tech->getParent()->convertToWorldSpace(tech->getPosition());
    if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
        mask->setName("cnm");
        // The hole is centred on the node: for a centre at (320, 400) the rectangle starts at
        // (240, 355).
        mask->forcedRect(
            engine::Rect(at.x - kTechWidth / 2, at.y - kTechHeight / 2, kTechWidth, kTechHeight));
        tabBar->addChild(mask);
    }
    if (engine::Node* pointer = loadFromCCB("mask_tut", nullptr)) {
        pointer->setName("ccb_mut");
        pointer->setPosition(at);
        tabBar->addChild(pointer);
    } else {
        engine::log("ShopScrollView: mask_tut cannot be read; the tutorial has no pointer");
    }
    if (_loot) {
        // Captures the tab bar as a plain pointer, so the callback must not run after the tab bar
        // is gone.
        _loot->_onRemoveTech = [tabBar] {
            qx::QXAnalytics::getInstance()->onTech_ShopLootClick();
            tabBar->removeChildByName("ccb_mut");
            tabBar->removeChildByName("cnm");
        };
    }
}
