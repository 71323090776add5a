/*
 * Keeps the manager's tables, its link to the root node and its hold on the delegate. The per-node
 * tables are keyed by plain node pointers and filled through setBaseValue, setObject and addNode.
 * Most lookups search and report a miss as null, -1 or 0, but getBaseValue inserts what it does
 * not find. The root pointer and the destroy observer registration must change together, which
 * setRootNode takes care of; a root that is destroyed first clears the pointer, and the destructor
 * then leaves it alone.
 */
#include "scene/QORAnimationManager.h"

#include <cstring>

#include "scene/QORAnimationManagerDelegate.h"

QORAnimationManager* QORAnimationManager::create() {
    return engine::createWithInit<QORAnimationManager>();
}

QORAnimationManager::QORAnimationManager() = default;

QORAnimationManager::~QORAnimationManager() {
    // The root's timers call back into this manager.
    if (_rootNode) {
        _rootNode->stopAllActions();
        // Unregisters so that the root, if it outlives the manager, does not notify an object that
        // is gone.
        _rootNode->removeDestroyObserver(this);
    }
    _rootNode = nullptr;
    // Gives back the reference that setDelegate took.
    setDelegate(nullptr);
}

void QORAnimationManager::setRootNode(engine::Node* node) {
    if (node == _rootNode) return;
    // The old root would otherwise keep a pointer to this manager that the destructor, which knows
    // only the current root, could not withdraw.
    if (_rootNode) _rootNode->removeDestroyObserver(this);
    _rootNode = node;
    if (_rootNode) _rootNode->addDestroyObserver(this);
}

bool QORAnimationManager::init() {
    _animationCompleteCallbackTarget.reset();
    _animationCompleteCallbackFunc = nullptr;
    return true;
}

QORAnimationManager* QORAnimationManager::fromNode(engine::Node* node) {
    // A user object of another class fails the cast and gives null, the same answer as for a null
    // node.
    return node ? dynamic_cast<QORAnimationManager*>(node->getUserObject()) : nullptr;
}

QORSequence* QORAnimationManager::getSequence(int sequenceId) const {
    for (QORSequence* sequence : _sequences)
        if (sequence->getSequenceId() == sequenceId) return sequence;
    return nullptr;
}

int QORAnimationManager::getSequenceId(const char* name) const {
    // Comparing a std::string with a null pointer is undefined, so null is turned away before the
    // loop.
    if (!name) return -1;
    for (QORSequence* sequence : _sequences)
        if (sequence->getName() == name) return sequence->getSequenceId();
    return -1;
}

float QORAnimationManager::getSequenceDuration(const char* name) const {
    if (!name) return 0;
    for (QORSequence* sequence : _sequences)
        if (sequence->getName() == name) return sequence->getDuration();
    return 0;
}

engine::Size QORAnimationManager::getContainerSize(engine::Node* node) const {
    return node ? node->getContentSize() : _rootContainerSize;
}

void QORAnimationManager::setBaseValue(const engine::Value& value, engine::Node* node,
                                       const std::string& propName) {
    _baseValues[node][propName] = value;
}

const engine::Value& QORAnimationManager::getBaseValue(engine::Node* node, const std::string& propName) {
    // Both subscripts insert a missing key, which is why this method cannot be const.
    return _baseValues[node][propName];
}

void QORAnimationManager::setObject(engine::Ref* object, engine::Node* node, const std::string& propName) {
    _objects[node][propName] = object;
}

engine::Ref* QORAnimationManager::getObject(engine::Node* node, const std::string& propName) const {
    // Searching with find at both levels means that a miss adds no entry, unlike in getBaseValue.
    auto byNode = _objects.find(node);
    if (byNode == _objects.end()) return nullptr;
    auto byName = byNode->second.find(propName);
    return byName == byNode->second.end() ? nullptr : byName->second.get();
}

const engine::ValueMap* QORAnimationManager::getBaseValues(engine::Node* node) const {
    auto it = _baseValues.find(node);
    // The pointer leads into the table itself, so it must not be used after the node's entry is
    // erased, as moveAnimationsFromNode does for its source.
    return it == _baseValues.end() ? nullptr : &it->second;
}

const QORAnimationManager::ObjectMap* QORAnimationManager::getObjects(engine::Node* node) const {
    auto it = _objects.find(node);
    return it == _objects.end() ? nullptr : &it->second;
}

void QORAnimationManager::addNode(engine::Node* node, const SequencePropertyMaps& sequences) {
    _nodeSequences[node] = sequences;
}

namespace {
template <class Map> void moveEntry(Map& map, engine::Node* from, engine::Node* to) {
    auto it = map.find(from);
    if (it == map.end()) return;
    // The content is taken out before the erase, which invalidates the iterator, and before the
    // insertion below, which may rehash the table.
    auto entry = std::move(it->second);
    map.erase(it);
    map[to] = std::move(entry);
}
} // namespace

void QORAnimationManager::moveAnimationsFromNode(engine::Node* from, engine::Node* to) {
    if (from == to) return;
    // Each table moves on its own: if "from" has base values but no objects, "to" receives the
    // base values and keeps the objects it had.
    moveEntry(_baseValues, from, to);
    moveEntry(_objects, from, to);
    moveEntry(_nodeSequences, from, to);
}

void QORAnimationManager::addDocumentCallbackName(const std::string& name) {
    // Entries are appended in call order and duplicates are kept.
    _documentCallbackNames.push_back(engine::Value(name));
}

void QORAnimationManager::addDocumentCallbackNode(engine::Node* node) {
    _documentCallbackNodes.pushBack(node);
}

void QORAnimationManager::addDocumentCallbackControlEvents(int controlEvents) {
    _documentCallbackControlEvents.push_back(engine::Value(controlEvents));
}

void QORAnimationManager::addDocumentOutletName(const std::string& name) {
    _documentOutletNames.push_back(engine::Value(name));
}

void QORAnimationManager::addDocumentOutletNode(engine::Node* node) {
    _documentOutletNodes.pushBack(node);
}

void QORAnimationManager::setDelegate(QORAnimationManagerDelegate* delegate) {
    if (delegate == _delegate) return;
    auto* newRef = dynamic_cast<engine::Ref*>(delegate);
    auto* oldRef = dynamic_cast<engine::Ref*>(_delegate);
    // The new delegate is retained before the old one is released, and the field is switched in
    // between, so code run by that release already sees the new delegate. A delegate that is not a
    // Ref is not retained, and its owner must clear it here before it goes away.
    if (newRef) newRef->retain();
    _delegate = delegate;
    if (oldRef) oldRef->release();
}

const char* QORAnimationManager::getRunningSequenceName() const {
    return _runningSequence ? _runningSequence->getName().c_str() : nullptr;
}
