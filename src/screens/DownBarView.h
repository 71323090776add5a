#pragma once
// The root screen of the main menu ("downbar"): five tab cells (shop, hangar, adventure,
// events, talent) with a highlight that moves between them, and the four pages it switches
// (shop, equipment, map, talent), each built once per bar. Every frame it keeps the cells'
// badges up to date ("updateNotice"); it places the tutorial pointers that lead the player to a
// newly unlocked system. A screen switch builds a new bar, so everything but the hangar badge
// state starts afresh.

#include <string>

#include "ui/WqCoreLayer.h"

namespace engine {
class EventListenerCustom;
class Label;
class Sprite;
} // namespace engine

class EquipView;
class ShopView;
class TZMap;
class TalentView;

class DownBarView : public WqCoreLayer {
public:
    // Tabs (the events cell has no page).
    static constexpr int kTabShop = 0;
    static constexpr int kTabHangar = 1;
    static constexpr int kTabMap = 2;
    static constexpr int kTabTalent = 3;
    // The hangar cell's badge.
    static constexpr int kNoticeNone = 0;
    static constexpr int kNoticeNew = 1;
    static constexpr int kNoticeEquip = 2;
    static constexpr int kNoticeLevelUp = 3;
    static constexpr int kNoticeMerge = 4;

    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kNewBadgeSeconds = 3.0f;

    // The hangar badge, kept for the whole run; screens granting items set kNoticeNew.
    static int equipNoticeState;
    // The badge the equipment asks for now: equip before level up before merge, else none.
    static int equipStateNow();

    static DownBarView* create();
    // Reads "downbar" and returns its root (none when the file cannot be read).
    static DownBarView* Layer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void showMapView();
    void showShopView();
    void showEquipView();
    void showTalentView();
    void initView();

    void updateNotice();
    void updateDownbarActive();
    void updateTalentNotice();
    void updateTalentDownBarActive();

    void onShowShopView(engine::Ref* sender, int controlEvent);
    void onShowHangarView(engine::Ref* sender, int controlEvent);
    void onShowMapView(engine::Ref* sender, int controlEvent);
    void onShowTalentView(engine::Ref* sender, int controlEvent);
    void onShowEventsView(engine::Ref* sender, int controlEvent);

    int getCurrentTab() const { return _currentTab; }
    bool isNewBadgeShown() const { return _newBadgeShown; }
    TZMap* getMapView() const { return _map; }
    EquipView* getEquipView() const { return _equip; }
    ShopView* getShopView() const { return _shop; }
    TalentView* getTalentView() const { return _talent; }
    // The node the highlight moves with.
    engine::Node* getHighlight() const;

private:
    struct Tab;
    static const Tab& tab(int index);

    // A press on a tab cell: the locked reaction, or the highlight's move and the switch.
    void pressTab(int index);
    bool isLocked(int index) const;
    void showTab(int index);
    engine::Node* pageOf(int index) const;
    void placeHighlight(int index);
    void putPointer(const std::string& cellName);
    // Removes the tutorial mask and pointer; true when there was a mask.
    bool removePointer();
    void showActiveBadge(const char* name);
    void hideActiveBadges();
    void setHangarBadge(int state);
    // The conditions of the shop cell's badge.
    bool shopHasSomething() const;
    bool mapNoticeWanted() const;

    int _currentTab = kTabMap;
    WqCoreLayer* _active = nullptr; // "ccb_active", a member
    engine::Label* _labelA = nullptr;
    engine::Label* _labelB = nullptr;
    engine::Sprite* _imgA = nullptr;
    engine::Sprite* _imgB = nullptr;
    TZMap* _map = nullptr; // the pages are children
    EquipView* _equip = nullptr;
    ShopView* _shop = nullptr;
    TalentView* _talent = nullptr;
    bool _newBadgeShown = false;
    engine::EventListenerCustom* _talentListener = nullptr; // the dispatcher holds it
};

class DownBarViewLoader : public LayerLoader {
public:
    static DownBarViewLoader* loader();
    ~DownBarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
