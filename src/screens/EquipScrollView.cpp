/*
 * Stacks the equipped slots above the inventory grid and carries an item from tap to stored state.
 * initMap builds both parts on the first entry and points their callbacks at onClick,
 * onCancelEquip and writeEquip. A tap goes through onClick to the detail popup, whose buttons lead
 * on to onEquip or onCancelEquip. Since a refresh can change the grid's height, updateMapPos has
 * to follow it. The tutorial's "cnm" mask and "ccb_mut" pointer are found again by name, so
 * addTech and onClick must agree on both.
 */
#include "screens/EquipScrollView.h"

#include <string>
#include <vector>

#include "base/DataManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "scene/RefPtr.h"
#include "screens/ClippingNodeManager.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipInventoryView.h"
#include "screens/EquipManager.h"
#include "screens/EquippedView.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr float kSlotsTop = 665;

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Read back from the database rather than from the slots, so a report does not depend on a slot
// timeline that is still playing.
std::vector<qx::AnalyticsEquip> equippedNow() {
    std::vector<qx::AnalyticsEquip> list;
    for (Equip* item : EquipManager::getInstance()->getUsrEquippedListFromDB())
        list.push_back(analyticsEquip(item));
    return list;
}

// Null when "mask_tut" cannot be loaded, so callers test the result. The name lets onClick remove
// the pointer later.
engine::Node* pointer(const engine::Vec2& at) {
    engine::Node* scene = loadFromCCB("mask_tut", nullptr);
    if (!scene) return nullptr;
    scene->setName("ccb_mut");
    scene->setPosition(at);
    return scene;
}

} // namespace

EquipScrollView* EquipScrollView::create(engine::Node* container) {
    auto* view = new (std::nothrow) EquipScrollView();
    if (view && view->initView(container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool EquipScrollView::initView(engine::Node* container) {
    if (!initWithViewSize(engine::Director::getInstance()->getWinSize(), container)) return false;
    setDirection(Direction::VERTICAL);
    updateInset();
    return true;
}

void EquipScrollView::onEnter() {
    ScrollView::onEnter();
    if (!_mapBuilt) initMap();
}

bool EquipScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_inventory) _inventory->resetDesignList();
    ScrollView::onTouchBegan(touch, event);
    return true;
}

void EquipScrollView::initMap() {
    // Set before loading, so a failed load is not tried again on the next onEnter.
    _mapBuilt = true;
    _equipped = dynamic_cast<EquippedView*>(loadFromCCB("euip_equipped", nullptr));
    _inventory = dynamic_cast<EquipInventoryView*>(loadFromCCB("euip_inventory", nullptr));
    if (!_equipped || !_inventory) {
        engine::log("EquipScrollView: euip_equipped or euip_inventory cannot be read; the page stays empty");
        _equipped = nullptr;
        _inventory = nullptr;
        return;
    }
    engine::Node* page = engine::Node::create();
    page->addChild(_equipped);
    page->addChild(_inventory);
    if (getContainer()) getContainer()->addChild(page);

    _equipped->_onClickEquip = [this](Equip* item) { onClick(item); };
    _equipped->_onReplace = [this](Equip* item) { onCancelEquip(item); };
    _equipped->_onDroneChosen = [this](Equip* item) { writeEquip(item); };
    _inventory->_onClickEquip = [this](Equip* item) { onClick(item); };
    _inventory->_onMergeClose = [this] {
        _inventory->updateView();
        // The slots must be emptied before the refill: with two drones still shown, onDefaultEquip
        // would find both drone slots full and start the slot choice instead.
        _equipped->resetView();
        for (Equip* item : _inventory->getEquippedList())
            _equipped->onDefaultEquip(item);
        updateMapPos();
    };

    updateMapPos();
    for (Equip* item : EquipManager::getInstance()->getUsrEquippedListFromDB())
        _equipped->onDefaultEquip(item);
    _equipped->updateView();
}

// With slots 700 high and a grid of 900, the content is 1600 high and the slots sit at y 1600 -
// 665 = 935. On a visible height of 1280 the offset becomes 1280 - 1600 = -320, which shows the
// top of the content, so a call also scrolls the page back up.
void EquipScrollView::updateMapPos() {
    if (!_equipped || !_inventory || !getContainer()) return;
    const float slots = _equipped->getContentSize().height;
    const float grid = _inventory->getContentSize().height;
    getContainer()->setContentSize(engine::Size(640, slots + grid));
    _equipped->setPosition(0, getContainer()->getContentSize().height - kSlotsTop);
    _inventory->setPosition(0, 0);
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    setContentOffset(engine::Vec2(0, visible - (slots + grid)), false);
}

void EquipScrollView::updateView() {
    if (!_equipped || !_inventory) return;
    _equipped->updateView();
    _inventory->updateView();
    updateMapPos();
}

void EquipScrollView::addTech() {
    if (!_inventory || !getParent() || !DataManager::getInstance()->getUsrTech_Equip()) return;
    engine::Node* cells = _inventory->getNode("node_cellList");
    if (!cells || !cells->getParent()) return;
    const engine::Vec2 at = cells->getParent()->convertToWorldSpace(cells->getPosition());
    // The opening is 90 by 90 from this corner; the pointer goes to its middle, 45 further each
    // way.
    const engine::Vec2 corner = at - engine::Vec2(40, 55);
    if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
        mask->setName("cnm");
        mask->forcedRect(engine::Rect(corner.x, corner.y, 90, 90));
        getParent()->addChild(mask);
    }
    if (engine::Node* hand = pointer(corner + engine::Vec2(45, 45))) getParent()->addChild(hand);
}

void EquipScrollView::onClick(Equip* item) {
    if (!item || !_equipped || _equipped->isDroneSelect()) return;
    // The mask on the parent marks a running tutorial step, so ordinary taps are not reported as
    // tutorial clicks.
    if (getParent() && getParent()->getChildByName("cnm"))
        qx::QXAnalytics::getInstance()->onTech_EquipEquipClick();
    auto* popup = dynamic_cast<EquipInfoView*>(loadFromCCB("equip_detail_popup", nullptr));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!popup || !scene) {
        engine::log("EquipScrollView: equip_detail_popup cannot be opened");
        return;
    }
    popup->setEquip(item);
    popup->playAnimation("default");
    scene->addChild(popup);

    DataManager* data = DataManager::getInstance();
    if (data->getUsrTech_Equip()) {
        if (engine::Node* button = popup->getNode("btn_equip")) {
            const float visible = engine::Director::getInstance()->getVisibleSize().height;
            const float ratio = visible / 1280;
            const engine::Size size = button->getContentSize();
            // The height is scaled by the ratio twice: at 960 visible the ratio is 0.75, so a
            // button at y 200 gives 200 * 0.5625 + 3 = 115.5.
            const engine::Vec2 centre(button->getPositionX(), button->getPositionY() * ratio * ratio + 3);
            if (ClippingNodeManager* mask = ClippingNodeManager::create()) {
                mask->setName("cnm");
                mask->forcedRect(engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2,
                                              size.width, size.height));
                popup->addChild(mask);
            }
            if (engine::Node* hand = pointer(centre)) popup->addChild(hand);
        }
    }

    // The callbacks run after this method has returned, so they hold references that keep both
    // items alive. For a drone getEquip gives null: nothing is replaced here, and EquippedView
    // asks for a slot if both are taken.
    lumivex::RefPtr<Equip> shown = item;
    lumivex::RefPtr<Equip> replaced = _equipped->getEquip(item->weaponType);
    popup->_onEquip = [this, shown, replaced] {
        DataManager* settings = DataManager::getInstance();
        if (settings->getUsrTech_Equip()) {
            qx::QXAnalytics::getInstance()->onTech_EquipEquipped();
            settings->setUsrTech_Equip(false);
        }
        float delay = 0;
        // The old item is released first and the new one waits kReplaceDelay, leaving time for the
        // unequip timeline to show.
        if (replaced) {
            onCancelEquip(replaced.get());
            delay = EquippedView::kReplaceDelay;
        }
        // One pending equip per item: a second item equipped within the delay has its own.
        scheduleOnce([this, shown](float) { onEquip(shown.get()); }, delay,
                     "delayOnEquip_" + std::to_string(shown->id));
    };
    popup->_onUnEquip = [this, shown] { onCancelEquip(shown.get()); };
    popup->_onClose = [this] {
        if (!_equipped || !_inventory) return;
        _inventory->updateView();
        _equipped->updateView();
        updateMapPos();
    };
    if (getParent()) {
        getParent()->removeChildByName("cnm");
        getParent()->removeChildByName("ccb_mut");
    }
}

void EquipScrollView::onEquip(Equip* item) {
    if (!item || !_equipped || !_inventory) return;
    post("equip_equip_btn");
    _equipped->onEquip(item);
    // A third drone is written once the player has picked the slot it replaces.
    if (_equipped->isDroneSelect() && _equipped->getPendingDrone() == item) return;
    writeEquip(item);
}

// Expects a non-null item and a built page; onEquip checks both. The analytics call comes last
// because equippedNow reads the stored list, which should already include this item.
void EquipScrollView::writeEquip(Equip* item) {
    item->isEquipped = true;
    EquipManager::getInstance()->onEquip(item);
    _inventory->updateView();
    updateMapPos();
    qx::QXAnalytics::getInstance()->onEquip(analyticsEquip(item), equippedNow());
}

// The stored state changes at once, while the grid refresh waits for the length of the slot's
// unequip timeline. An item shown in no slot gives a delay of 0.
void EquipScrollView::onCancelEquip(Equip* item) {
    if (!item || !_equipped || !_inventory) return;
    post("equip_Unequip_btn");
    EquipManager::getInstance()->onCancelEquip(item);
    item->isEquipped = false;
    const float delay = _equipped->onCancelEquip(item);
    scheduleOnce(
        [this](float) {
            _inventory->updateView();
            updateMapPos();
        },
        delay, "delayCancelEquip");
    qx::QXAnalytics::getInstance()->onCancelEquip(analyticsEquip(item), equippedNow());
}
