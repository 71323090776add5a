#pragma once
// The crates of the shop ("shop_loot"): the blue and purple crates (a key first, else gems,
// or free by video once per cooldown) and the huge ten-item crate, with their prices, keys
// and cooldown timers ("updateLootTime" every second); the popups that show each item; and
// the end of the shop's tutorial, which leads to the equipment unlock.
//
// An opening is one economy step: the payment (a key or gems, or the video's cooldown start),
// the draws' counters and the new items' rows are saved together before anything is shown. The
// huge crate draws and grants all ten items at the payment and then shows them one popup at a
// time, so leaving the page or a kill midway loses none of them.

#include <functional>
#include <string>
#include <vector>

#include "screens/EquipData.h"
#include "screens/ShopTips.h"
#include "ui/WqCoreLayer.h"

class ShopHugeLootPanelView;
class ShopLootOpenView;
class ShopLootPanelView;

class ShopLootView : public WqCoreLayer {
public:
    static constexpr int kBluePrice = 80;
    static constexpr int kPurplePrice = 300;
    static constexpr int kHugePrice = 2680;
    static constexpr int kHugeItems = 10;
    static constexpr int kBlueAdSeconds = 79200;
    static constexpr int kPurpleAdSeconds = 345600;
    static constexpr float kLootTimeInterval = 1.0f;
    static constexpr float kUnlockDelay = 0.2f;
    static constexpr const char* kBlueVideoPage = "video_blueLoot";
    static constexpr const char* kPurpleVideoPage = "video_purpleLoot";

    static ShopLootView* create();

    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void updateView();
    void updateBlueLoot();
    void updatePurpleLoot();
    // The two cooldown labels.
    void updateLootTime();

    // The panels' buttons.
    void onBlueOpen();
    void onPurpleOpen();
    void onHugeOpen();
    void onAdOpen(bool purple);

    void showGemTips();
    void showAdTips();
    engine::Node* getTechTouchNode() const;

    // "Free timer: %dh %dmin" and "Free timer: %dd %dh %dmin" of the seconds left.
    static std::string blueTimeText(int remaining);
    static std::string purpleTimeText(int remaining);

    ShopLootPanelView* getBluePanel() const { return _blue; }
    ShopLootPanelView* getPurplePanel() const { return _purple; }
    ShopHugeLootPanelView* getHugePanel() const { return _huge; }
    const std::vector<EquipData>& getHugeList() const { return _hugeList; }
    int getHugeCount() const { return _hugeCount; }
    const ShopTips& getTips() const { return _tips; }

    // The shop tutorial's pointer goes when the first crate is opened with its key.
    std::function<void()> _onRemoveTech = [] {};

private:
    // Shows one granted item; the popup is in the running scene.
    ShopLootOpenView* showItem(int kind, const EquipData& item);
    void openBlueLoot(const EquipData& item);
    void openPurpleLoot(const EquipData& item);
    // The next of the huge crate's items, or after the tenth the result with all ten.
    void openHugeLoot();
    // The tutorial's second crate from its first one's popup.
    void buyTutorialCrate(ShopLootOpenView* popup);
    void endTutorial();

    ShopLootPanelView* _blue = nullptr; // members of the file
    ShopLootPanelView* _purple = nullptr;
    ShopHugeLootPanelView* _huge = nullptr;
    ShopTips _tips;
    std::vector<EquipData> _hugeList;
    int _hugeCount = 0;
};

class ShopLootViewLoader : public LayerLoader {
public:
    static ShopLootViewLoader* loader();
    ~ShopLootViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
