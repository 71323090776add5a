// Node's action calls: all go to the director's action manager with the node as target.
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

Action* Node::runAction(Action* action) {
    ActionManager* manager = getActionManager();
    if (!action || !manager) return action;
    // A node off the stage (or paused) keeps new actions waiting until it enters or resumes.
    const bool paused = !_running || getScheduler()->isTargetPaused(this);
    manager->addAction(action, this, paused);
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* manager = getActionManager()) manager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionManager* manager = getActionManager()) manager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* manager = getActionManager()) manager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (ActionManager* manager = getActionManager()) manager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* manager = getActionManager();
    return manager ? manager->getActionByTag(tag, this) : nullptr;
}

Vector<Action*> Node::getActionsByTag(int tag) const {
    ActionManager* manager = getActionManager();
    return manager ? manager->getActionsByTag(tag, this) : Vector<Action*>();
}

ssize_t Node::getNumberOfRunningActions() const {
    ActionManager* manager = getActionManager();
    return manager ? manager->getNumberOfRunningActionsInTarget(this) : 0;
}

} // namespace engine
