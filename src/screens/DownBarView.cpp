/*
 * Switches between four pages that live as children behind the bar. A button goes through
 * pressTab, which turns away locked or untimely presses and starts the highlight sliding, then
 * calls the matching show method. That method settles the tutorial pointer and hands over to
 * showTab, which makes missing pages and brings one forward. _currentTab decides which badge the
 * highlight carries, and updateNotice, run every frame, keeps the badges in step with the saved
 * data.
 */
#include "screens/DownBarView.h"

#include <cstring>

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "engine/ActionEase.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/ScrollView.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "scene/RefPtr.h"
#include "scene/QORAnimationManager.h"
#include "screens/ClippingNodeManager.h"
#include "screens/EquipManager.h"
#include "screens/EquipView.h"
#include "screens/ShopManager.h"
#include "screens/ShopView.h"
#include "screens/TZMap.h"
#include "screens/TalentManager.h"
#include "screens/TalentView.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsVideo.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr int kTabEvents = 4; // a cell without a page
// Negative orders keep the pages behind the bar's children at zero and above, the tutorial mask
// among them; the shown page lies in front of the hidden ones.
constexpr int kPageShown = -1;
constexpr int kPageHidden = -3;
constexpr int kEquipPageZOrder = -2;

// The order must follow the notice states, because hangarBadge uses the state minus one as the
// index: state 3 picks "sprite_levelUp".
const char* const kActiveBadges[] = {"sprite_new", "sprite_equipped", "sprite_levelUp", "sprite_merge"};
// The badge of each hangar state 1 to 4.
const char* hangarBadge(int state) {
    // A state outside the range, such as kNoticeNone, gives null, which callers take as no badge.
    return state >= DownBarView::kNoticeNew && state <= DownBarView::kNoticeMerge ? kActiveBadges[state - 1]
                                                                                  : nullptr;
}

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Removes every child of that name.
void removeAllNamed(engine::Node* parent, const char* name) {
    // One call removes one child, so the search is repeated until it finds none.
    while (parent->getChildByName(name))
        parent->removeChildByName(name);
}

} // namespace

// What one tab needs for its press and its highlight. The null entries are never used: the events
// tab is always locked, so its text and icon are not asked for, and the map tab never is, so its
// timeline is not played.
struct DownBarView::Tab {
    const char* cell;
    const char* text;           // none for the events cell
    const char* activeIcon;     // likewise
    const char* lockedTimeline; // none for a tab that never locks
    // Whether a press on the locked tab is also reported to the analytics.
    bool reportsLocked;
};

const DownBarView::Tab& DownBarView::tab(int index) {
    // Rows are found by tab index, so their order must match the tab constants. The cell numbers
    // do not follow it: the talent is index 3 but sits in "node_cell5", and the events are index 4
    // in "node_cell4".
    static const Tab tabs[] = {
        {"node_cell1", "SHOP", "db_icon_shop_active.png", "v3_Locked_shop", true},
        {"node_cell2", "HANGAR", "db_icon_hangar_active.png", "Locked_hangar", false},
        {"node_cell3", "ADVENTURE", "db_icon_bf_active.png", nullptr, false},
        {"node_cell5", "TALENT", "db_icon_lb_active.png", "Locked_talent", false},
        {"node_cell4", nullptr, nullptr, "Locked_events", true},
    };
    return tabs[index];
}

// Shared by all bars, so a state outlives the bar that found it; onEnter works out a new one only
// when this is none.
int DownBarView::equipNoticeState = DownBarView::kNoticeNone;

// The first match wins: something to equip hides a level-up, and a level-up hides a merge.
// kNoticeNew is never returned here, which is why updateNotice guards that state before calling
// this.
int DownBarView::equipStateNow() {
    EquipManager* equips = EquipManager::getInstance();
    if (equips->getIsEquipped()) return kNoticeEquip;
    if (equips->getIsLevelUp()) return kNoticeLevelUp;
    if (equips->getIsMerged()) return kNoticeMerge;
    return kNoticeNone;
}

DownBarView* DownBarView::create() {
    return engine::createWithInit<DownBarView>();
}

DownBarView* DownBarView::Layer() {
    // The cast gives null when the root of the loaded scene is not a DownBarView.
    return dynamic_cast<DownBarView*>(loadFromCCB("downbar", nullptr));
}

engine::Node* DownBarView::getHighlight() const {
    // The part that slides is the parent of "ccb_active". Without that layer there is none, and
    // pressTab then ignores presses on open tabs.
    return _active ? _active->getParent() : nullptr;
}

void DownBarView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // Of the two label and icon pairs, b holds the tab being shown and a the one being left; "a2b"
    // plays from one to the other. Both start on the map, so the first slide has a sensible tab to
    // leave.
    _active = getWqCoreLayer("ccb_active");
    if (_active) {
        _labelA = _active->getLabel("label_a");
        _labelB = _active->getLabel("label_b");
        _imgA = _active->getSprite("img_a");
        _imgB = _active->getSprite("img_b");
    } else {
        engine::log("DownBarView: downbar has no ccb_active; the tabs do not move");
    }
    for (engine::Label* label : {_labelA, _labelB})
        if (label) label->setString("ADVENTURE");
    for (engine::Sprite* sprite : {_imgA, _imgB})
        if (sprite) sprite->setSpriteFrame("db_icon_bf_active.png");

    DataManager* data = DataManager::getInstance();
    const int pass = data->getLevelPass();
    // The icon changes only when the level is reached and the unlock flag is down; while the flag
    // is up, the icon from the layout stays. The shop below follows the same rule.
    if (pass >= PlaneConfig::getEquipUnlockLevel() && !data->getUsrUnlock_Equip())
        setWqSpriteFrame("img_equip", "db_icon_hangar_inactive.png");
    if (pass >= PlaneConfig::getShopUnlockLevel() && !data->getUsrUnlock_Shop())
        setWqSpriteFrame("img_shop", "db_icon_shop_inactive.png");
    if (data->getTalentUnlock()) setWqSpriteFrame("img_talent", "db_icon_lb_inactive.png");
}

void DownBarView::onEnter() {
    WqCoreLayer::onEnter();
    // Stopping comes first, or it would also end the music started on the next line.
    if (QorWise* sound = QorWise::getInstance()) sound->stopEvent();
    post("BGM_OG1");
    if (equipNoticeState == kNoticeNone) equipNoticeState = equipStateNow();
    // No interval is given, so this runs every frame; whatever updateNotice calls must bear being
    // repeated.
    schedule([this](float) { updateNotice(); }, "updateNotice");
    updateTalentNotice();
    // onEnter can run again for the same bar, and the check keeps it from registering a second
    // listener.
    if (!_talentListener) {
        _talentListener = engine::EventListenerCustom::create(
            "updateTalentNotice", [this](engine::EventCustom*) { updateTalentNotice(); });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            _talentListener, this);
    }
}

QORControlHandler DownBarView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    using Handler = void (DownBarView::*)(engine::Ref*, int);
    static const struct {
        const char* name;
        Handler handler;
    } handlers[] = {
        {"onShowShopView", &DownBarView::onShowShopView},
        {"onShowHangarView", &DownBarView::onShowHangarView},
        {"onShowMapView", &DownBarView::onShowMapView},
        {"onShowTalentView", &DownBarView::onShowTalentView},
        {"onShowEventsView", &DownBarView::onShowEventsView},
    };
    if (target == this && selectorName)
        for (const auto& h : handlers)
            if (std::strcmp(selectorName, h.name) == 0) return controlHandler(h.handler);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void DownBarView::onShowShopView(engine::Ref*, int) {
    pressTab(kTabShop);
}
void DownBarView::onShowHangarView(engine::Ref*, int) {
    pressTab(kTabHangar);
}
void DownBarView::onShowMapView(engine::Ref*, int) {
    pressTab(kTabMap);
}
void DownBarView::onShowTalentView(engine::Ref*, int) {
    pressTab(kTabTalent);
}
void DownBarView::onShowEventsView(engine::Ref*, int) {
    pressTab(kTabEvents);
}

bool DownBarView::isLocked(int index) const {
    DataManager* data = DataManager::getInstance();
    switch (index) {
    case kTabShop:
        // Reaching the unlock level is enough: with an unlock level of 5, a pass of 4 is locked
        // and 5 is open.
        return data->getLevelPass() < PlaneConfig::getShopUnlockLevel();
    case kTabHangar:
        return data->getLevelPass() < PlaneConfig::getEquipUnlockLevel();
    case kTabMap:
        return false;
    case kTabTalent:
        return !data->getTalentUnlock();
    default:
        // The events tab ends here, so a press on it never gets past the lock check in pressTab.
        return true;
    }
}

void DownBarView::pressTab(int index) {
    const Tab& t = tab(index);
    if (isLocked(index)) {
        playAnimation(t.lockedTimeline);
        post("downbar_locked");
        if (t.reportsLocked) qx::QXAnalytics::getInstance()->chooseLockedView();
        return;
    }
    engine::Node* highlight = getHighlight();
    // Presses are also ignored while the highlight is still moving, so two slides never pull it
    // towards different cells and the texts are not swapped halfway.
    if (index == _currentTab || !highlight || highlight->getNumberOfRunningActions() > 0) return;
    engine::Node* cell = getNode(t.cell);
    if (!cell) {
        engine::log("DownBarView: downbar has no %s", t.cell);
        return;
    }
    // The call runs with the action's first step, after the show operation below has already
    // put the new tab into "label_b" and "img_b": the previous tab's text and icon are taken now.
    const std::string previousText = _labelB ? _labelB->getString() : std::string();
    // Held by the call itself, so the old frame stays alive after "img_b" has moved on to the new
    // one.
    const lumivex::RefPtr<engine::SpriteFrame> previousFrame(_imgB ? _imgB->getSpriteFrame() : nullptr);
    // Everything is captured by value, because pressTab has returned by the time this runs.
    auto* swap = engine::CallFunc::create([this, index, previousText, previousFrame] {
        const Tab& shown = tab(index);
        if (_labelA) _labelA->setString(previousText);
        if (_imgA && previousFrame.get()) _imgA->setSpriteFrame(previousFrame.get());
        if (_labelB) _labelB->setString(shown.text);
        if (_imgB) _imgB->setSpriteFrame(shown.activeIcon);
        if (_active) _active->playAnimation("a2b");
    });
    // Started before the show method below, so placeHighlight finds a running action and leaves
    // the highlight to slide; the other way round it would jump to the cell at once.
    highlight->runAction(engine::Spawn::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kMoveDuration, cell->getPosition())),
        swap));
    // Only tabs that can be open arrive here, so the default case stands for the talent alone.
    switch (index) {
    case kTabShop:
        showShopView();
        break;
    case kTabHangar:
        showEquipView();
        break;
    case kTabMap:
        showMapView();
        break;
    default:
        showTalentView();
        break;
    }
    post("downbar_cell_active");
}

void DownBarView::placeHighlight(int index) {
    engine::Node* highlight = getHighlight();
    engine::Node* cell = getNode(tab(index).cell);
    // Puts the highlight on its cell at once when a page is shown without a slide; during a slide
    // the running action has the say.
    if (highlight && cell && highlight->getNumberOfRunningActions() == 0)
        highlight->setPosition(cell->getPosition());
}

void DownBarView::initView() {
    // Each page is made once and then kept, so it holds its state between visits. One that could
    // not be made stays null and is tried again at the next showTab. The later showTab loop
    // replaces the order given here.
    if (!_equip && (_equip = EquipView::create())) addChild(_equip, kEquipPageZOrder);
    if (!_map && (_map = TZMap::create())) addChild(_map, kPageHidden);
    if (!_shop && (_shop = ShopView::create())) {
        _shop->setNormalView();
        addChild(_shop, kPageHidden);
    }
    if (!_talent) {
        _talent = dynamic_cast<TalentView*>(loadFromCCB("outGame_talent_bg", nullptr));
        if (_talent)
            addChild(_talent, kPageHidden);
        else
            engine::log("DownBarView: outGame_talent_bg cannot be read; the talent page stays empty");
    }
}

engine::Node* DownBarView::pageOf(int index) const {
    switch (index) {
    case kTabShop:
        return _shop;
    case kTabHangar:
        return _equip;
    case kTabMap:
        return _map;
    case kTabTalent:
        return _talent;
    default:
        return nullptr;
    }
}

// Sets the tab before anything else, since the badge updates that follow go by _currentTab. With
// the shop as index, the shop page becomes visible at order -1 and the other three are hidden at
// -3; a page that could not be made is skipped.
void DownBarView::showTab(int index) {
    _currentTab = index;
    initView();
    for (int i = kTabShop; i <= kTabTalent; ++i) {
        engine::Node* page = pageOf(i);
        if (!page) continue;
        page->setVisible(i == index);
        page->setLocalZOrder(i == index ? kPageShown : kPageHidden);
    }
}

void DownBarView::putPointer(const std::string& cellName) {
    // One pointer at a time: two masks would each swallow the touches in the other's hole and
    // leave nothing to tap. The talent's goes first; its page then points at the shop.
    if (getChildByName("cnm")) return;
    engine::Node* cell = getNode(cellName);
    if (!cell) return;
    const engine::Size size = cell->getContentSize();
    if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
        mask->setName("cnm");
        // The cell's x is taken as its left edge and the height is measured from zero, not from
        // the cell's y. A cell at x 200 of 100 by 80 gives a hole from (200, 0) to (300, 80), with
        // the pointer at (250, 40).
        mask->forcedRect(engine::Rect(cell->getPositionX(), 0, size.width, size.height));
        addChild(mask);
    }
    engine::Node* pointer = loadFromCCB("mask_tut", nullptr);
    // The mask is already in place by now, so without the pointer scene the hole alone shows where
    // to tap.
    if (!pointer) {
        engine::log("DownBarView: mask_tut cannot be read; the tutorial has no pointer");
        return;
    }
    pointer->setName("ccb_mut");
    addChild(pointer);
    pointer->setPosition(cell->getPositionX() + size.width / 2, size.height / 2);
}

bool DownBarView::removePointer() {
    // The answer tells the caller whether a tutorial step was pending, so the analytics count a
    // guided tap and not an ordinary visit.
    if (!getChildByName("cnm")) return false;
    removeAllNamed(this, "cnm");
    removeAllNamed(this, "ccb_mut");
    return true;
}

void DownBarView::showMapView() {
    qx::QXAnalytics::getInstance()->enterMapView();
    hideActiveBadges();
    DataManager* data = DataManager::getInstance();
    if (data->getUsrTech_Talent()) putPointer(tab(kTabTalent).cell);
    if (data->getUsrTech_Shop()) putPointer(tab(kTabShop).cell);
    placeHighlight(kTabMap);
    showTab(kTabMap);
    // Must follow showTab, because the badge is chosen by the tab that is now current.
    updateDownbarActive();
}

void DownBarView::showShopView() {
    // The old pointer has to go before the next is put up, as putPointer does nothing while a mask
    // is there.
    if (removePointer()) qx::QXAnalytics::getInstance()->onTech_ShopClick();
    if (DataManager::getInstance()->getUsrTech_Equip()) putPointer(tab(kTabHangar).cell);
    // The swap started by a press sets the same text again later; setting it here covers a page
    // shown without a press.
    if (_labelB) _labelB->setString(tab(kTabShop).text);
    if (_imgB) _imgB->setSpriteFrame(tab(kTabShop).activeIcon);
    placeHighlight(kTabShop);
    showTab(kTabShop);
    if (_shop) {
        // Each visit opens at the same place, without a scrolling animation, wherever the list was
        // left.
        if (_shop->scrollview) _shop->scrollview->setContentOffset(ShopView::openingOffset(), false);
        _shop->addTech();
    }
    updateNotice();
}

void DownBarView::showEquipView() {
    if (removePointer()) qx::QXAnalytics::getInstance()->onTech_EquipClick();
    if (_labelB) _labelB->setString(tab(kTabHangar).text);
    if (_imgB) _imgB->setSpriteFrame(tab(kTabHangar).activeIcon);
    placeHighlight(kTabHangar);
    showTab(kTabHangar);
    if (_equip) {
        _equip->addTech();
        _equip->updateView();
    }
    updateDownbarActive();
}

void DownBarView::showTalentView() {
    // Set ahead of showTab because updateTalentDownBarActive, called next, returns at once unless
    // the talent is the current tab.
    _currentTab = kTabTalent;
    updateTalentDownBarActive();
    if (removePointer()) qx::QXAnalytics::getInstance()->onTech_TalentSystemClick();
    if (DataManager::getInstance()->getUsrTech_Shop()) putPointer(tab(kTabShop).cell);
    if (_labelB) _labelB->setString(tab(kTabTalent).text);
    if (_imgB) _imgB->setSpriteFrame(tab(kTabTalent).activeIcon);
    showTab(kTabTalent);
    if (_talent) {
        _talent->addTech();
        _talent->updateView();
    }
}

bool DownBarView::mapNoticeWanted() const {
    DataManager* data = DataManager::getInstance();
    return data->getIsShowMapNotice() && data->getUsrGroup() == 1;
}

bool DownBarView::shopHasSomething() const {
    DataManager* data = DataManager::getInstance();
    ShopManager* shop = ShopManager::getInstance();
    bool wanted = false;
    // Offers paid for by watching a video count only while a video is ready. Free goods, keys and
    // free coins below count either way, so one blue key is enough without any video.
    if (ad::AdUtils::shared()->video->hasVideo("video_blueLoot")) {
        if (data->getIsBlueAdDone() || data->getIsPurpleAdDone()) wanted = true;
        if (data->getIsGemAdDone() && shop->isDailyGoodsGemHasAdFree()) wanted = true;
    }
    return wanted || shop->isDailyGoodsHasFree() || data->getBlueKeyNum() > 0 ||
           data->getPurpleKeyNum() > 0 || data->getShopCoinFreeNum() > 0;
}

void DownBarView::updateNotice() {
    DataManager* data = DataManager::getInstance();
    // Two separate tests, not one switch: with the saved flag up but a group other than 1, neither
    // line applies and the sprite stays as it is.
    if (mapNoticeWanted()) setWqNodeVisible("sprite_map_notice", true);
    if (!data->getIsShowMapNotice()) setWqNodeVisible("sprite_map_notice", false);
    if (_currentTab == kTabMap) updateDownbarActive();

    // Shop and hangar notices wait until the shop's level is reached and its unlock flag is down;
    // the map part above has run by then.
    if (data->getLevelPass() < PlaneConfig::getShopUnlockLevel() || data->getUsrUnlock_Shop()) return;
    // While the shop is open its cell's own notice is left alone and the highlight carries the
    // badge instead.
    if (_currentTab != kTabShop) setWqNodeVisible("sprite_shop_notice", shopHasSomething());
    updateDownbarActive();

    // _newBadgeShown stops the hangar part once "new" is up, so its animation is not started again
    // every frame.
    if (data->getUsrUnlock_Equip() || _newBadgeShown) return;
    // "New" is kept until the delayed call in updateDownbarActive clears it; any other state is
    // worked out afresh each time.
    if (equipNoticeState != kNoticeNew) equipNoticeState = equipStateNow();
    setHangarBadge(equipNoticeState);
    updateDownbarActive();
}

void DownBarView::setHangarBadge(int state) {
    // All four are hidden first, so at most one badge shows when the state changes, and none for
    // kNoticeNone.
    for (const char* name : kActiveBadges)
        setWqNodeVisible(name, false);
    if (const char* badge = hangarBadge(state)) setWqNodeVisible(badge, true);
    if (state == kNoticeNew) {
        _newBadgeShown = true;
        if (WqCoreLayer* badge = getWqCoreLayer("sprite_new")) badge->playAnimation("normal_small");
    }
}

void DownBarView::hideActiveBadges() {
    if (!_active) return;
    for (const char* name : kActiveBadges)
        _active->setWqNodeVisible(name, false);
}

void DownBarView::showActiveBadge(const char* name) {
    if (_active) _active->setWqNodeVisible(name, true);
}

// Redraws the highlight's badge for the current tab. The highlight has one set of badges for all
// tabs, so each case clears them before showing its own.
void DownBarView::updateDownbarActive() {
    switch (_currentTab) {
    case kTabMap:
        hideActiveBadges();
        // "sprite_merge" serves as the general notice mark here and for the shop, not only for a
        // hangar merge.
        if (mapNoticeWanted()) showActiveBadge("sprite_merge");
        break;
    case kTabShop:
        hideActiveBadges();
        if (shopHasSomething()) showActiveBadge("sprite_merge");
        break;
    case kTabHangar:
        hideActiveBadges();
        if (equipNoticeState == kNoticeNew) {
            showActiveBadge("sprite_new");
            // Asked every frame: a running "normal" is left to play on rather than restarted.
            if (WqCoreLayer* badge = _active ? _active->getWqCoreLayer("sprite_new") : nullptr) {
                QORAnimationManager* player = badge->getAnimationManager();
                const char* running = player ? player->getRunningSequenceName() : nullptr;
                if (!running || std::strcmp(running, "normal") != 0) badge->playAnimation("normal");
            }
            // The check lets the delay run from the first frame the hangar shows "new", rather
            // than being set up again by each later frame.
            if (!isScheduled("delayNew"))
                scheduleOnce(
                    [this](float) {
                        // Clearing both lets updateNotice work out the hangar state again and
                        // replace the "new" badge.
                        _newBadgeShown = false;
                        equipNoticeState = kNoticeNone;
                    },
                    kNewBadgeSeconds, "delayNew");
        } else if (const char* badge = hangarBadge(equipNoticeState)) {
            showActiveBadge(badge);
        }
        break;
    default:
        // The talent tab is left as it is, since updateTalentDownBarActive looks after its badge.
        break;
    }
}

void DownBarView::updateTalentNotice() {
    hideActiveBadges();
    if (DataManager::getInstance()->getTalentUnlock()) {
        // The notice on the cell and the one inside the talent page are refreshed together, and
        // only once the talents are unlocked.
        setWqNodeVisible("sprite_talent_notice", TalentManager::getInstance()->isTalentCanUnlock());
        if (_talent) _talent->updateNotice();
    }
    updateTalentDownBarActive();
}

void DownBarView::updateTalentDownBarActive() {
    // Leaves the badges alone on other tabs, as they would be cleared from a highlight that is
    // showing another tab's notice.
    if (_currentTab != kTabTalent) return;
    hideActiveBadges();
    if (TalentManager::getInstance()->isTalentCanUnlock()) showActiveBadge("sprite_levelUp");
}

DownBarViewLoader* DownBarViewLoader::loader() {
    // Null when there is no memory; otherwise the autorelease pool owns the loader until someone
    // retains it.
    auto* loader = new (std::nothrow) DownBarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

DownBarViewLoader::~DownBarViewLoader() = default;

engine::Node* DownBarViewLoader::createNode(engine::Node*, QORReader*) {
    return DownBarView::create();
}
