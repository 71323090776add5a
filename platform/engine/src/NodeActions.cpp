// Node's action calls. The action manager arrives with the action system; until then a node
// runs no actions.
#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
Action* Node::runAction(Action* action) { return action; }
void Node::stopAllActions() {}
void Node::stopAction(Action*) {}
void Node::stopActionByTag(int) {}
void Node::stopAllActionsByTag(int) {}
Action* Node::getActionByTag(int) const { return nullptr; }
ssize_t Node::getNumberOfRunningActions() const { return 0; }

} // namespace engine
