/*
 * Plays one finger on the running scene: it finds a control by the handler bound to it and sends
 * touches to the engine's touch input. The search walks the scene tree in drawing order and lets
 * later matches replace earlier ones, so the front-most wins. The finger is a flag and a point
 * shared by the whole process, and touchDown() and touchUp() keep that flag in step with the
 * events sent. press() lifts the finger first, then sends a pair of its own.
 */
#include "BattleInput.h"

#include <algorithm>
#include <vector>

#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchInput.h"
#include "scene/QORBoundHandlers.h"

namespace battleharness {

namespace {

engine::Vec2 gPoint;

bool drawnBefore(const engine::Node* a, const engine::Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Children in drawing order: local z-order, then order of arrival. The engine keeps them in that
// order once it has drawn them, so the list is copied and sorted only when it is not.
const std::vector<engine::Node*>& drawingOrder(const engine::Node* node, std::vector<engine::Node*>& sorted) {
    const std::vector<engine::Node*>& children = node->getChildren().data();
    if (std::is_sorted(children.begin(), children.end(), drawnBefore)) return children;
    sorted.assign(children.begin(), children.end());
    std::stable_sort(sorted.begin(), sorted.end(), drawnBefore);
    return sorted;
}

// A bound node that is neither a control nor a menu item counts as not usable, so press() never
// picks it.
bool isUsable(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node)) return control->isEnabled();
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item->isEnabled();
    return false;
}

// What one walk looks for: the last match drawn of each handler.
struct Search {
    const char* const* handlers;
    size_t count;
    bool usable;
    // Needs room for count entries, set to null before the walk; the walk itself only writes
    // matches.
    engine::Node** found;
};

// The last match drawn wins: visible nodes only, children below zero before their parent.
void findLastDrawn(engine::Node* node, const Search& search) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!node->isVisible()) return;
    // Must live until both loops are done, as children may refer to this vector.
    std::vector<engine::Node*> sorted;
    const std::vector<engine::Node*>& children = drawingOrder(node, sorted);
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const engine::Node* c) { return c->getLocalZOrder() >= 0; });
    // With children at z-orders -1, 0 and 2, the first is visited, then the node itself, then the
    // other two, and a later match overwrites an earlier one.
    for (auto it = children.begin(); it != firstAbove; ++it)
        findLastDrawn(*it, search);
    const std::string& name = QORBoundHandlers::nameOf(node);
    if (!name.empty())
        for (size_t i = 0; i < search.count; ++i)
            if (name == search.handlers[i] && (!search.usable || isUsable(node))) search.found[i] = node;
    for (auto it = firstAbove; it != children.end(); ++it)
        findLastDrawn(*it, search);
}

void deliver(engine::TouchPhase phase, const engine::Vec2& at) {
    engine::TouchInput::deliver(phase, {engine::TouchPoint{BattleInput::kTouchId, at}});
}

} // namespace

bool& BattleInput::touching() {
    static bool down = false;
    return down;
}

const engine::Vec2& BattleInput::touchPoint() {
    return gPoint;
}

engine::Node* BattleInput::findBound(const std::string& handler, bool usable) {
    engine::Node* found = nullptr;
    if (handler.empty()) return found;
    const char* handlers[] = {handler.c_str()};
    findBound(handlers, 1, usable, &found);
    return found;
}

void BattleInput::findBound(const char* const* handlers, size_t count, bool usable, engine::Node** found) {
    for (size_t i = 0; i < count; ++i)
        found[i] = nullptr;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene) findLastDrawn(scene, Search{handlers, count, usable, found});
}

bool BattleInput::press(const std::string& handler, std::string* why) {
    engine::Node* control = findBound(handler, true);
    if (!control) {
        // The second search only tells a disabled control from a missing one, for the message.
        if (why)
            *why = findBound(handler, false)
                       ? "the control bound to \"" + handler + "\" is disabled"
                       : "no visible control bound to \"" + handler + "\" in the running scene";
        return false;
    }
    const engine::Size& size = control->getContentSize();
    // Worked out before any touch is sent, since a handler may free the control.
    const engine::Vec2 centre = control->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // A press lifts a finger that was down, as a second finger would not be seen here.
    if (touching()) touchUp();
    deliver(engine::TouchPhase::Began, centre);
    deliver(engine::TouchPhase::Ended, centre);
    return true;
}

void BattleInput::touchDown(const engine::Vec2& at) {
    if (touching()) touchUp();
    gPoint = at;
    touching() = true;
    deliver(engine::TouchPhase::Began, gPoint);
}

void BattleInput::touchMove(float dx, float dy) {
    // With no finger down, one lands at the last point first, (0, 0) after reset(), so that a
    // Moved has a Began before it.
    if (!touching()) touchDown(gPoint);
    gPoint = engine::Vec2(gPoint.x + dx, gPoint.y + dy);
    deliver(engine::TouchPhase::Moved, gPoint);
}

void BattleInput::touchUp() {
    if (!touching()) return;
    // Cleared first, so a touchUp() called from a handler of this event does nothing.
    touching() = false;
    deliver(engine::TouchPhase::Ended, gPoint);
}

// Sends no Ended event, so listeners are not told; it only clears the state kept here.
void BattleInput::reset() {
    touching() = false;
    gPoint = engine::Vec2();
}

} // namespace battleharness
