/*
 * A node that carries a callback and runs it, with itself as the argument, when activated while
 * enabled.
 */
#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
    return create(Callback());
}

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    retain(); // the callback may remove the item
    // The local copy keeps the running function alive even if the callback gives the item a
    // different one.
    Callback callback = _callback;
    callback(this);
    release();
}

} // namespace engine
