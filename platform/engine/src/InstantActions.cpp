/*
 * Actions that do their work in one step: show, hide, toggle, remove or place a node, or call a
 * function. Each create allocates without throwing and passes the object to autoreleaseIfInit,
 * together with whether its setup succeeded. The update methods ignore their time argument. clone
 * and reverse build new actions through create, and only Show and Hide reverse into each other.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

// --- Show, Hide, ToggleVisibility -------------------------------------------------------------

Show* Show::create() {
    // A failed allocation gives null instead of an exception. There is nothing to initialise, so
    // being non-null counts as success.
    auto* action = new (std::nothrow) Show();
    return autoreleaseIfInit(action, action != nullptr);
}
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const {
    return Show::create();
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    auto* action = new (std::nothrow) Hide();
    return autoreleaseIfInit(action, action != nullptr);
}
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const {
    return Hide::create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new (std::nothrow) ToggleVisibility();
    return autoreleaseIfInit(action, action != nullptr);
}
void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}
// A second toggle restores the first state, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const {
    return ToggleVisibility::create();
}

// --- RemoveSelf ------------------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new (std::nothrow) RemoveSelf();
    // The && keeps init from being called on a null action.
    return autoreleaseIfInit(action, action && action->init(cleanup));
}
bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}
void RemoveSelf::update(float) {
    // Keep this the last use of _target here, as leaving its parent could cost the node its last
    // reference.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(_cleanup);
}
// A removal is not undone: the reverse removes again, with the same cleanup flag.
RemoveSelf* RemoveSelf::reverse() const {
    return RemoveSelf::create(_cleanup);
}

// --- Place -----------------------------------------------------------------------------------

Place* Place::create(const Vec2& position) {
    auto* action = new (std::nothrow) Place();
    return autoreleaseIfInit(action, action && action->init(position));
}
bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const {
    return Place::create(_position);
}
// The earlier position is not recorded, so the reverse places the node at the same point instead
// of moving it back.
Place* Place::reverse() const {
    return Place::create(_position);
}

// --- CallFunc, CallFuncN ---------------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new (std::nothrow) CallFunc();
    return autoreleaseIfInit(action, action && action->init(function));
}
bool CallFunc::init(const std::function<void()>& function) {
    _function = function;
    return true;
}
void CallFunc::update(float) {
    execute();
}
void CallFunc::execute() {
    // Calling an empty std::function would throw, so an action created with one does nothing.
    if (_function) _function();
}
// Copies the std::function: values it captured are copied, while captured pointers and references
// still lead to the same objects.
CallFunc* CallFunc::clone() const {
    return CallFunc::create(_function);
}
CallFunc* CallFunc::reverse() const {
    return clone();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* action = new (std::nothrow) CallFuncN();
    return autoreleaseIfInit(action, action && action->init(function));
}
bool CallFuncN::init(const std::function<void(Node*)>& function) {
    _functionN = function;
    return true;
}
void CallFuncN::execute() {
    // Passes _target as it stands, so the function has to cope with null when no target is set.
    if (_functionN) _functionN(_target);
}
CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(_functionN);
}
CallFuncN* CallFuncN::reverse() const {
    return clone();
}

} // namespace engine
