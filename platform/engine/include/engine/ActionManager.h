#pragma once
// Runs the actions of every node. The director owns one and steps it first in every frame
// (scheduler priority PRIORITY_SYSTEM), before any other per-frame work.
//
// Rules:
// - Each target keeps its actions in the order they were added ("running order"); targets are
//   stepped in the order they first got an action.
// - The manager retains every action it runs and every target while it has actions.
// - addAction starts the action at once (startWithTarget); its first step is the next update.
//   An action added while the manager is stepping is first stepped in the following update.
// - A finished action is stopped and removed right after the step that finished it. Removing
//   an action stops it (stop()).
// - Anything may be added or removed from inside an action's step (a call-function that stops
//   its own target's actions, removes its node, runs new actions): removed actions are never
//   stepped again, the running one stays alive until its step returns, and targets are
//   released only after the update.
// - A paused target keeps its actions but they are not stepped.
// Entries of targets left without actions go to a free list and are reused, so running and
// removing actions on the same nodes again and again allocates nothing once warmed up.

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target); // the first in running order
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const; // the first in running order
    // Appends the target's actions with that tag, in running order; a target without actions
    // leaves the list as it was.
    void getActionsByTag(int tag, const Node* target, Vector<Action*>& actions) const;
    Vector<Action*> getActionsByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ssize_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr; // none once removed during an update
        bool fresh = false;       // added during the current update
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<Slot> slots;
        bool paused = false;
        bool removed = false;  // no actions left; purged (and the target released) after the update
        Entry* prev = nullptr; // the running order of targets
        Entry* next = nullptr;
    };

    Entry* findEntry(const Node* target) const;
    // Takes the action out of the entry's list (without stop or release); false when absent.
    bool detach(Entry& entry, Action* action);
    // Detaches, stops and releases one action of the target.
    void removeActionFrom(Node* target, Action* action);
    // Stops and releases actions already detached from the target, then drops its entry when
    // nothing is left.
    void finishRemoval(Node* target, Action* const* detached, size_t count);
    // The target's actions (with the tag when one is given), detached; stopped and released.
    void removeMatching(Node* target, bool anyTag, int tag);
    void releaseEntry(Entry* entry);
    // Drops the target's entry when it has no actions: at once, or after the update.
    void dropIfEmpty(Node* target);
    // After an update: compacts the lists and releases the targets left without actions.
    void purge();

    void link(Entry* entry);
    void unlink(Entry* entry);

    // The targets with actions, in the order they got their first action: a list, so that a
    // target leaves it at once however many there are. Entries are only appended while
    // updating, never unlinked.
    Entry* _first = nullptr;
    Entry* _last = nullptr;
    std::vector<std::unique_ptr<Entry>> _storage; // every entry made, in the list or free
    std::unordered_map<const Node*, Entry*> _byTarget;
    std::vector<Entry*> _freeEntries;
    std::vector<std::unordered_map<const Node*, Entry*>::node_type> _freeLookups;
    std::vector<Node*> _released;            // the targets a purge lets go of
    std::deque<std::vector<Action*>> _lists; // scratch lists of removals, one per nesting depth
    size_t _listsInUse = 0;
    int _updating = 0;
};

} // namespace engine
