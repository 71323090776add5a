/*
 * Turns a handler or member name into a real touch: it finds the control, checks that a finger
 * could reach it, then sends the finger down and up at its centre through the engine's touch
 * input. Everything that can be known beforehand (kind, scene, visibility, enabled state,
 * position) is checked before any touch is made. Whether something in front swallowed the touch
 * shows only between the down and the up, so that check sits between the two. Failures are
 * reported at the caller's file and line.
 */
#include "support/TouchPress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchInput.h"
#include "numbertext/NumberText.h"
#include "scene/QORBoundHandlers.h"
#include "ui/WqCoreLayer.h"

namespace apptest {

namespace {

// Siblings only: lower z first, and among equal z the earlier arrival. Arrival 3 at z 0 comes
// before arrival 7 at z 0, and both before anything at z 1.
bool drawnBefore(const engine::Node* a, const engine::Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

bool shownInTree(const engine::Node* node) {
    // Starts at the node itself, so one hidden ancestor at any height hides it.
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Every node bound to the handler, in drawing order (children below zero before their parent).
void collectBound(engine::Node* node, const std::string& handler, std::vector<engine::Node*>& found) {
    // A copy is sorted, so the parent's own child list keeps its order.
    std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), drawnBefore);
    // The list is sorted by z, so this splits it in two: with children at -1, 0 and 2 the visit
    // goes -1, the node itself, 0, 2. With none at zero or above it is the end, and the second
    // loop does nothing.
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const engine::Node* c) { return c->getLocalZOrder() >= 0; });
    for (auto it = children.begin(); it != firstAbove; ++it)
        collectBound(*it, handler, found);
    if (QORBoundHandlers::nameOf(node) == handler) found.push_back(node);
    for (auto it = firstAbove; it != children.end(); ++it)
        collectBound(*it, handler, found);
}

// The front-most shown one, else the front-most hidden one (for the message).
engine::Node* findControl(engine::Node* layer, const std::string& name, bool* byMember) {
    std::vector<engine::Node*> bound;
    collectBound(layer, name, bound);
    *byMember = false;
    // Last drawn is front-most, so the search runs backwards. Hidden nodes are passed over here,
    // and the last of them is returned only when no bound node is shown.
    for (auto it = bound.rbegin(); it != bound.rend(); ++it)
        if (shownInTree(*it)) return *it;
    if (!bound.empty()) return bound.back();
    *byMember = true;
    // Members are looked up only when nothing is bound to the name, and only a WqCoreLayer can
    // answer; for another kind of layer the result is null.
    auto* owner = dynamic_cast<WqCoreLayer*>(layer);
    return owner ? owner->getNode(name) : nullptr;
}

bool isEnabled(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node)) return control->isEnabled();
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        // A menu item needs its direct parent to be an enabled menu as well; an item outside a
        // menu counts as disabled.
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        return item->isEnabled() && menu && menu->isEnabled();
    }
    return false;
}

std::string point(const engine::Vec2& at) {
    return "(" + numbertext::general(at.x) + ", " + numbertext::general(at.y) + ")";
}

// What keeps the control from a finger before any touch is made; "" when nothing does.
std::string whyUnreachable(engine::Node* control, const std::string& what, const engine::Vec2& centre) {
    // The first reason that applies is the one returned, so the order of the checks decides what a
    // failure says.
    if (!dynamic_cast<engine::Control*>(control) && !dynamic_cast<engine::MenuItem*>(control))
        return what + " is no control or menu item";
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const engine::Node* root = control;
    while (root->getParent())
        root = root->getParent();
    // The topmost ancestor must be the running scene, which rules out a detached node or one in
    // another scene; the control must also be running itself.
    if (!running || root != running || !control->isRunning()) return what + " is not in the running scene";
    for (const engine::Node* n = control; n; n = n->getParent())
        if (!n->isVisible())
            return what + (n == control ? " is hidden"
                                        : " sits in a hidden parent (" + n->getDescription() + " \"" +
                                              n->getName() + "\")");
    if (!isEnabled(control)) return what + " is disabled";
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    // The edges count as on the screen: with the origin at 0 and a width of 640, a centre at x 640
    // passes and one at 641 does not.
    if (centre.x < origin.x || centre.y < origin.y || centre.x > origin.x + size.width ||
        centre.y > origin.y + size.height)
        return what + " has its centre " + point(centre) + " off the screen";
    return "";
}

// Whether the control itself took the touch that began: nothing in front of it swallowed it.
bool tookTouch(engine::Node* control, const engine::Touch* touch) {
    // A control answers through its own touch listener; without one it cannot have taken the
    // touch.
    if (auto* c = dynamic_cast<engine::Control*>(control))
        return c->getTouchListener() && c->getTouchListener()->hasClaimed(touch);
    // For a menu item the parent menu must have selected this very item; a sibling selected at the
    // same point counts as a miss.
    auto* menu = dynamic_cast<engine::Menu*>(control->getParent());
    return menu && menu->getSelectedItem() == control;
}

// Each phase carries one point with the same finger number, which ties the up to its down.
void deliver(engine::TouchPhase phase, const engine::Vec2& at) {
    engine::TouchInput::deliver(phase, {engine::TouchPoint{kPressFinger, at}});
}

} // namespace

engine::Node* boundControl(engine::Node* layer, const std::string& handlerOrMember) {
    bool byMember = false;
    return layer ? findControl(layer, handlerOrMember, &byMember) : nullptr;
}

engine::Vec2 centreOf(const engine::Node* node) {
    // Half the content size is a point in the node's own space, (50, 20) for a node of 100 x 40;
    // the conversion then applies the transforms of the node and its parents.
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

bool canPress(engine::Node* layer, const std::string& handlerOrMember) {
    engine::Node* control = boundControl(layer, handlerOrMember);
    // The empty name is harmless: each reason has fixed text of its own, so an empty result still
    // means reachable.
    return control && whyUnreachable(control, "", centreOf(control)).empty();
}

void tapAt(const engine::Vec2& at) {
    deliver(engine::TouchPhase::Began, at);
    deliver(engine::TouchPhase::Ended, at);
}

bool press(engine::Node* layer, const std::string& handlerOrMember, const char* file, int line) {
    if (!layer) {
        ADD_FAILURE_AT(file, line) << "press \"" << handlerOrMember << "\": no layer to press it in";
        return false;
    }
    bool byMember = false;
    engine::Node* control = findControl(layer, handlerOrMember, &byMember);
    const std::string what = byMember ? "the member \"" + handlerOrMember + "\""
                                      : "the control bound to \"" + handlerOrMember + "\"";
    if (!control) {
        ADD_FAILURE_AT(file, line) << "press: no control bound to \"" << handlerOrMember
                                   << "\" and no member of that name";
        return false;
    }
    const engine::Vec2 centre = centreOf(control);
    const std::string why = whyUnreachable(control, what, centre);
    if (!why.empty()) {
        ADD_FAILURE_AT(file, line) << "press: " << why;
        return false;
    }

    // The first listener asked sees which touch the press is, and claims nothing.
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Stays null if the down never reaches the watcher, and the press then counts as not taken.
    const engine::Touch* began = nullptr;
    auto* watch = engine::EventListenerTouchOneByOne::create();
    watch->onTouchBegan = [&began](engine::Touch* touch, engine::Event*) {
        if (touch->getID() == kPressFinger) began = touch;
        return false;
    };
    dispatcher->addEventListenerWithFixedPriority(watch, INT_MIN);
    control->retain(); // the release may close the screen that holds it
    deliver(engine::TouchPhase::Began, centre);
    // Removed before the up is sent: the callback holds a reference to a local variable of this
    // function and must not outlive it.
    dispatcher->removeEventListener(watch);
    // Asked while the finger is still down, before the up ends the press.
    const bool took = began && tookTouch(control, began);
    // Sent even when the control missed the touch, so the finger is not left down for the next
    // press.
    deliver(engine::TouchPhase::Ended, centre);
    // Read before the release below, after which the control may no longer exist.
    const bool wholeLayer = QORBoundHandlers::nameOf(control) == "OnClickCCBButton";
    control->release();
    if (!took) {
        ADD_FAILURE_AT(file, line) << "press: " << what << " did not take the touch at " << point(centre)
                                   << ": something in front of it swallows it, or the point misses its box";
        return false;
    }
    // The loop runs one frame more than fits in the delay, so the time stepped passes it: a delay
    // of 0.04 s gives t = 0, 1/60 and 2/60, three frames or 0.05 s.
    if (wholeLayer)
        for (float t = 0; t <= WqCoreLayer::kClickDelay; t += 1.0f / 60.0f)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    return true;
}

bool pressTwice(engine::Node* layer, const std::string& handlerOrMember, const char* file, int line) {
    engine::Node* control = boundControl(layer, handlerOrMember);
    if (!control) return press(layer, handlerOrMember, file, line); // says why
    // Measured before the first press, which may close the screen and take the control with it;
    // the pointer is not used after that.
    const engine::Vec2 at = centreOf(control);
    // Without a successful first press there is no second tap; the result speaks for the first
    // press alone.
    if (!press(layer, handlerOrMember, file, line)) return false;
    tapAt(at);
    return true;
}

} // namespace apptest
