#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = findEntry(target);
    if (entry) {
        for (const Slot& slot : entry->slots) {
            if (slot.action == action) {
                log("ActionManager: the action is already running on this node");
                return;
            }
        }
        if (entry->removed) { // emptied earlier in this update; it lives on
            entry->removed = false;
            entry->paused = paused;
        }
    } else {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        target->retain();
        entry = created.get();
        _entries.push_back(std::move(created));
        _byTarget[target] = entry;
    }
    action->retain();
    entry->slots.push_back(Slot{action, _updating > 0});
    action->startWithTarget(target);
}

bool ActionManager::detach(Entry& entry, Action* action) {
    for (size_t i = 0; i < entry.slots.size(); ++i) {
        if (entry.slots[i].action != action) continue;
        if (_updating > 0)
            entry.slots[i].action = nullptr; // the update walks this list by index
        else
            entry.slots.erase(entry.slots.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

void ActionManager::finishRemoval(Node* target, const std::vector<Action*>& detached) {
    // The entry still holds the target, so stopping cannot free it.
    for (Action* action : detached)
        action->stop();
    for (Action* action : detached)
        action->release();
    dropIfEmpty(target);
}

void ActionManager::dropIfEmpty(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (const Slot& slot : entry->slots)
        if (slot.action) return;
    if (_updating > 0) {
        entry->removed = true;
        return;
    }
    _byTarget.erase(target);
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it != _entries.end()) _entries.erase(it);
    target->release(); // last: a node freed here may call back into the manager
}

void ActionManager::removeActionFrom(Node* target, Action* action) {
    Entry* entry = findEntry(target);
    if (!entry || !detach(*entry, action)) return;
    finishRemoval(target, {action});
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* entry = target ? findEntry(target) : nullptr;
    if (!entry || !detach(*entry, action)) {
        // Someone changed the action's target fields; look everywhere.
        entry = nullptr;
        for (const auto& candidate : _entries) {
            if (detach(*candidate, action)) {
                entry = candidate.get();
                break;
            }
        }
        if (!entry) return;
    }
    finishRemoval(entry->target, {action});
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) {
            removeActionFrom(target, slot.action);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    std::vector<Action*> matching;
    for (const Slot& slot : entry->slots)
        if (slot.action && slot.action->getTag() == tag) matching.push_back(slot.action);
    for (Action* action : matching)
        detach(*entry, action);
    finishRemoval(target, matching);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    std::vector<Action*> all;
    for (const Slot& slot : entry->slots)
        if (slot.action) all.push_back(slot.action);
    if (_updating > 0)
        for (Slot& slot : entry->slots)
            slot.action = nullptr;
    else
        entry->slots.clear();
    finishRemoval(target, all);
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& entry : _entries)
        targets.push_back(entry->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target); // only looked up, never used
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = findEntry(target))
        for (const Slot& slot : entry->slots)
            if (slot.action && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

void ActionManager::getActionsByTag(int tag, const Node* target, Vector<Action*>& actions) const {
    if (const Entry* entry = findEntry(target))
        for (const Slot& slot : entry->slots)
            if (slot.action && slot.action->getTag() == tag) actions.pushBack(slot.action);
}

Vector<Action*> ActionManager::getActionsByTag(int tag, const Node* target) const {
    Vector<Action*> actions;
    getActionsByTag(tag, target, actions);
    return actions;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return 0;
    return std::count_if(entry->slots.begin(), entry->slots.end(),
                         [](const Slot& s) { return s.action != nullptr; });
}

ssize_t ActionManager::getNumberOfRunningActions() const {
    ssize_t count = 0;
    for (const auto& entry : _entries)
        count += getNumberOfRunningActionsInTarget(entry->target);
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = findEntry(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    ++_updating;
    // Entries are only appended during the update, never erased, so indexes and pointers hold.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        if (entry->paused || entry->removed) continue;
        Node* target = entry->target;
        for (size_t j = 0; j < entry->slots.size(); ++j) {
            const Slot slot = entry->slots[j];
            if (!slot.action || slot.fresh) continue;
            Action* action = slot.action;
            action->retain(); // alive through its own step even if it removes itself
            action->step(dt);
            if (entry->slots[j].action == action && action->isDone()) removeActionFrom(target, action);
            action->release();
            if (entry->paused || entry->removed) break; // paused or emptied from inside the step
        }
    }
    --_updating;
    if (_updating == 0) purge();
}

void ActionManager::purge() {
    std::vector<Node*> released;
    for (size_t i = 0; i < _entries.size();) {
        Entry& entry = *_entries[i];
        auto& slots = entry.slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                    slots.end());
        for (Slot& slot : slots)
            slot.fresh = false;
        if (slots.empty()) {
            released.push_back(entry.target);
            _byTarget.erase(entry.target);
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entry.removed = false;
            ++i;
        }
    }
    for (Node* target : released)
        target->release();
}

} // namespace engine
