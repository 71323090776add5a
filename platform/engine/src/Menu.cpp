/*
 * A layer that turns single touches into menu item selection and activation. A touch that begins
 * on an item is claimed and moves the menu from WAITING to TRACKING_TOUCH; moves shift the
 * highlight, and the end of the touch activates whatever is highlighted at that moment. Removal,
 * cancellation and leaving the scene clear the selection so that it does not outlive its item. Two
 * alignment helpers lay the children out around the menu's own origin.
 */
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Vector<MenuItem*> list;
    // Null entries are skipped here, so the list passed on holds real items only.
    for (MenuItem* item : items)
        if (item) list.pushBack(item);
    return createWithArray(list);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() {
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    _enabled = true;
    const Size win = Director::getInstance()->getWinSize();
    // The menu's origin is put at the middle of the window, so item positions are offsets from the
    // centre.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    // Later items get a higher z order, so they lie on top and are also the first to be hit where
    // items overlap.
    for (MenuItem* item : items)
        addChild(item, z++);
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener) return false;
    // A touch claimed by the menu is not passed on to listeners behind it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    // The children must be in drawing order for the reverse walk below to meet the topmost item
    // first.
    sortAllChildren();
    const auto& children = getChildren().data();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space lets its size be used directly, even when it or a parent
        // is scaled or rotated.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch to others. A second finger is refused as long as the first
    // is being tracked.
    if (_state != State::WAITING || !_visible || !_enabled) return false;
    // A hidden ancestor hides the menu without changing its own _visible, so the whole chain is
    // checked.
    for (Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem) return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    // The finger may slide off an item or onto another; with nothing under it the selection is
    // null and lifting it activates nothing.
    MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    retain(); // the item's callback may take the menu down
    // Selection and state are reset before the callback runs, so code called from there finds the
    // menu ready for a new touch.
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    _state = State::WAITING;
    if (item) {
        // Kept alive because the callback may remove the item from the menu.
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Only the selection is dropped. Tracking goes on, so the same touch can still slide onto
    // another item.
    if (child && child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    _selectedItem = nullptr;
    _state = State::WAITING;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

void Menu::onExit() {
    // The cancel handler does not use its arguments, so null is acceptable here. Without this the
    // menu would stay in TRACKING_TOUCH and refuse touches when shown again.
    if (_state == State::TRACKING_TOUCH) onTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding makes n items count n - 1 gaps. Three items 40 high with
    // padding 10 total 140, so y starts at 70 and the centres fall at 50, 0 and -50.
    float height = -padding;
    for (Node* child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs left to right from the negative half width. Items 100 and 60 wide with padding 20 total
    // 180, so their centres fall at -40 and 60. As above, this relies on centred anchors, which
    // MenuItem sets.
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0);
        x += w + padding;
    }
}

} // namespace engine
