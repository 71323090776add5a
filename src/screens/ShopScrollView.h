#pragma once
// The shop page's vertical scroll over "outGame_shop": the daily offers ("ccb_dailyShop"), the
// crates ("ccb_lootShop") and the coin packs ("ccb_coinShop"). Once a second ("updateShop") it
// shows the time to the next local midnight and, when the day's offers are of an earlier
// date, makes the new day's and redraws. A touch that begins anywhere on it is its own, so the
// cells' buttons (which do not swallow) and a drag both work.

#include <ctime>
#include <string>

#include "engine/ScrollView.h"

class ShopCoinView;
class ShopDailyView;
class ShopLootView;
class WqCoreLayer;

class ShopScrollView : public engine::ScrollView {
public:
    static constexpr float kRefreshInterval = 1.0f;
    // The tutorial's hole around "node_tech".
    static constexpr float kTechWidth = 160;
    static constexpr float kTechHeight = 90;

    // Over the container, which holds the page; none when the view cannot be made.
    static ShopScrollView* create(engine::Node* container);
    bool initView(engine::Node* container);

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Every section redrawn from the held offers and packs.
    void updateView();
    // The crate tutorial's pointer, while the shop tutorial is pending.
    void addTech();
    // The once-a-second check.
    void updateShop();

    // "Refresh Timer: %dh %dmin" for the seconds to the next local midnight after now.
    static std::string refreshText(time_t now);
    static int secondsToMidnight(time_t now);

    WqCoreLayer* getPage() const { return _page; }
    ShopDailyView* getDailyView() const { return _daily; }
    ShopLootView* getLootView() const { return _loot; }
    ShopCoinView* getCoinView() const { return _coin; }

private:
    WqCoreLayer* _page = nullptr; // in the container
    ShopDailyView* _daily = nullptr;
    ShopLootView* _loot = nullptr;
    ShopCoinView* _coin = nullptr;
};
