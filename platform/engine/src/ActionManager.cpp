/*
 * Runs actions on nodes. A node with actions has one entry, found through a map and chained in a
 * list that update walks in order of arrival; the entry holds a reference to the node, and its
 * slots hold one to their actions. While an update runs, nothing is erased or unlinked: removals
 * null the slot or mark the entry, and purge clears up when the outermost update ends. A removal
 * detaches the action, stops it, releases it and then drops the entry if it is empty.
 */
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

// Takes a reference to the action for its slot, and one to the node when a new entry is made,
// however many actions follow. The paused argument counts for a new or revived entry; one that
// still has actions keeps its own pause state.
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
        if (_freeEntries.empty()) {
            // The entry lives behind a unique_ptr, so the pointers in the map and the list stay
            // good when _storage grows.
            _storage.push_back(std::make_unique<Entry>());
            entry = _storage.back().get();
        } else {
            entry = _freeEntries.back();
            _freeEntries.pop_back();
        }
        entry->target = target;
        entry->paused = paused;
        entry->removed = false;
        target->retain();
        link(entry);
        if (_freeLookups.empty()) {
            _byTarget[target] = entry;
        } else {
            // Reuses a map node that releaseEntry took out. Key and value must both be overwritten
            // before it goes back in, since they still describe the earlier target.
            auto lookup = std::move(_freeLookups.back());
            _freeLookups.pop_back();
            lookup.key() = target;
            lookup.mapped() = entry;
            _byTarget.insert(std::move(lookup));
        }
    }
    action->retain();
    // A slot added during an update is marked fresh, so the running walk passes over it. Purge
    // clears the mark, and the action gets its first step in the next update.
    entry->slots.push_back(Slot{action, _updating > 0});
    action->startWithTarget(target);
}

// Takes the action out of the entry without stopping or releasing it; the caller owes both,
// through finishRemoval. False means that no slot holds the action, for example because an earlier
// removal has nulled it.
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

// All are stopped before the first is released, so the manager's reference keeps every one of them
// alive while the others stop. The entry is looked up afresh at the end, as a stop may have added
// actions or dropped it.
void ActionManager::finishRemoval(Node* target, Action* const* detached, size_t count) {
    // The entry still holds the target, so stopping cannot free it.
    for (size_t i = 0; i < count; ++i)
        detached[i]->stop();
    for (size_t i = 0; i < count; ++i)
        detached[i]->release();
    dropIfEmpty(target);
}

// Appends at the tail, so an entry added during an update is still reached by the walk, where its
// fresh slots are skipped.
void ActionManager::link(Entry* entry) {
    entry->prev = _last;
    entry->next = nullptr;
    (_last ? _last->next : _first) = entry;
    _last = entry;
}

// Where there is no neighbour on one side, the head or tail pointer moves instead.
void ActionManager::unlink(Entry* entry) {
    (entry->prev ? entry->prev->next : _first) = entry->next;
    (entry->next ? entry->next->prev : _last) = entry->prev;
    entry->prev = entry->next = nullptr;
}

// Leaves the node's reference to the caller, who must save the pointer beforehand because the
// target field is cleared here. The map node is taken out first, while that field can still serve
// as the key.
void ActionManager::releaseEntry(Entry* entry) {
    _freeLookups.push_back(_byTarget.extract(entry->target));
    unlink(entry);
    entry->slots.clear();
    entry->target = nullptr;
    _freeEntries.push_back(entry);
}

void ActionManager::dropIfEmpty(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (const Slot& slot : entry->slots)
        if (slot.action) return;
    // The walk in update may still stand on this entry, so it is just marked; purge unlinks it and
    // releases the node.
    if (_updating > 0) {
        entry->removed = true;
        return;
    }
    releaseEntry(entry);
    target->release(); // last: a node freed here may call back into the manager
}

void ActionManager::removeActionFrom(Node* target, Action* action) {
    Entry* entry = findEntry(target);
    if (!entry || !detach(*entry, action)) return;
    finishRemoval(target, &action, 1);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* entry = target ? findEntry(target) : nullptr;
    if (!entry || !detach(*entry, action)) {
        // Someone changed the action's target fields; look everywhere.
        entry = nullptr;
        for (Entry* candidate = _first; candidate; candidate = candidate->next) {
            if (detach(*candidate, action)) {
                entry = candidate;
                break;
            }
        }
        if (!entry) return;
    }
    // Goes by the entry's target, since the one named by the action may be another node or null.
    finishRemoval(entry->target, &action, 1);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) {
            // The loop must end here: the removal may erase from the slot list being walked, or
            // release the entry itself.
            removeActionFrom(target, slot.action);
            return;
        }
    }
}

// Detaches every match before the first is stopped, so a stop that calls back into the manager no
// longer finds them. With anyTag set, the tag is ignored and the whole entry is emptied.
void ActionManager::removeMatching(Node* target, bool anyTag, int tag) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    // Stopping an action may remove others from inside its stop, so every depth has its list.
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    std::vector<Action*>& matching = _lists[_listsInUse++];
    matching.clear();
    for (const Slot& slot : entry->slots)
        if (slot.action && (anyTag || slot.action->getTag() == tag)) matching.push_back(slot.action);
    if (anyTag) {
        if (_updating > 0)
            for (Slot& slot : entry->slots)
                slot.action = nullptr;
        else
            entry->slots.clear();
    } else {
        for (Action* action : matching)
            detach(*entry, action);
    }
    finishRemoval(target, matching.data(), matching.size());
    matching.clear();
    --_listsInUse;
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeMatching(target, false, tag);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeMatching(target, true, 0);
}

void ActionManager::removeAllActions() {
    // A copy of the node pointers, because the removals below unlink entries from the list.
    std::vector<Node*> targets;
    for (Entry* entry = _first; entry; entry = entry->next)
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
    // Null slots are left out: removals during an update leave them behind until purge.
    return std::count_if(entry->slots.begin(), entry->slots.end(),
                         [](const Slot& s) { return s.action != nullptr; });
}

ssize_t ActionManager::getNumberOfRunningActions() const {
    ssize_t count = 0;
    for (Entry* entry = _first; entry; entry = entry->next)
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
    // Entries are only appended during the update, never unlinked, so the walk holds.
    for (Entry* entry = _first; entry; entry = entry->next) {
        if (entry->paused || entry->removed) continue;
        Node* target = entry->target;
        for (size_t j = 0; j < entry->slots.size(); ++j) {
            // Copied, and read again by index after the step, because an action added from inside
            // the step may make the vector move its storage.
            const Slot slot = entry->slots[j];
            if (!slot.action || slot.fresh) continue;
            Action* action = slot.action;
            action->retain(); // alive through its own step even if it removes itself
            action->step(dt);
            // If the step removed the action, its slot is null by now and the removal is not done
            // a second time.
            if (entry->slots[j].action == action && action->isDone()) removeActionFrom(target, action);
            action->release();
            if (entry->paused || entry->removed) break; // paused or emptied from inside the step
        }
    }
    --_updating;
    // An update called from inside a step leaves the purge to the outer one, whose walk still
    // relies on its entries and indexes.
    if (_updating == 0) purge();
}

void ActionManager::purge() {
    // A target released here may be freed and call back into the manager: the list is taken.
    std::vector<Node*> released;
    released.swap(_released);
    released.clear();
    for (Entry* entry = _first; entry;) {
        // Read first, since releaseEntry clears the entry's links.
        Entry* next = entry->next;
        auto& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }),
                    slots.end());
        for (Slot& slot : slots)
            slot.fresh = false;
        if (slots.empty()) {
            released.push_back(entry->target);
            releaseEntry(entry);
        } else {
            entry->removed = false;
        }
        entry = next;
    }
    for (Node* target : released)
        target->release();
    released.clear();
    // Gives the buffer back for the next purge, unless a purge that ran during the releases has
    // left one at least as large.
    if (released.capacity() > _released.capacity()) released.swap(_released);
}

} // namespace engine
