#pragma once
// An item of a menu: something the player can tap. The menu selects it while a touch is on
// it and activates it when the touch ends there; activation calls the callback with the item.

#include <functional>

#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    bool initWithCallback(const Callback& callback);
    std::string getDescription() const override { return "MenuItem"; }

    // The item's box in its parent's space.
    virtual Rect rect() const { return getBoundingBox(); }

    // Calls the callback when the item is enabled.
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void setCallback(const Callback& callback) { _callback = callback; }

protected:
    MenuItem() = default;

    bool _selected = false;
    bool _enabled = true;
    Callback _callback;
};

} // namespace engine
