#pragma once
// A menu: a layer of menu items that answers touches. A touch that begins on an enabled,
// visible item selects it; the selection follows the finger from item to item; when the
// touch ends, the item under it (if any) is unselected and activated. A cancelled touch
// activates nothing. Touches go through a swallowing listener with the menu's scene-graph
// priority; a disabled menu, or one that is hidden or has a hidden ancestor, takes none.

#include <initializer_list>

#include "engine/Scene.h"
#include "engine/Vector.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const Vector<MenuItem*>& items);
    std::string getDescription() const override { return "Menu"; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // Stacks the items top-down (or left to right) around the menu's origin.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onExit() override;

protected:
    Menu() = default;
    // The front-most enabled, visible item under the touch.
    MenuItem* getItemForTouch(Touch* touch);

    bool _enabled = true;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr; // one of the children
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

} // namespace engine
