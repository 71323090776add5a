// The timeline player's tables: sequences, per-node animated properties, base values and
// objects. Playing is in AnimationManagerPlayback.cpp.
#include "engine/ccb/AnimationManager.h"

#include "engine/Action.h"
#include "engine/ccb/AnimationManagerDelegate.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/Reader.h"

namespace engine {
namespace ccb {
namespace {
// One sound player for the whole process, shared by all animation managers and built at first use.
AnimationManager::SoundPlayer& soundPlayer() {
    static AnimationManager::SoundPlayer player;
    return player;
}
} // namespace

AnimationManager* AnimationManager::create() {
    return createWithInit<AnimationManager>();
}

AnimationManager::AnimationManager() = default;

AnimationManager::~AnimationManager() {
    // What still runs on the root must not call back into a freed player.
    stopRunningSequence();
    for (Node* node : _heldNodes)
        node->release();
}

void AnimationManager::holdNode(Node* node) {
    // The root holds the player (its user object); every other animated node is held by it,
    // so that a node taken out of the tree is never reset after it was freed.
    if (node && node != _rootNode && _heldNodes.insert(node).second) node->retain();
}

bool AnimationManager::init() {
    return true;
}

TimelineSequence* AnimationManager::getSequence(int sequenceId) const {
    for (TimelineSequence* sequence : _sequences)
        if (sequence->getSequenceId() == sequenceId) return sequence;
    return nullptr;
}

// Returns -1 when no sequence has the name; chained ids use the same number for "none". With
// duplicate names the first in the list wins.
int AnimationManager::getSequenceId(const std::string& name) const {
    for (TimelineSequence* sequence : _sequences)
        if (sequence->getName() == name) return sequence->getSequenceId();
    return -1;
}

float AnimationManager::getSequenceDuration(const std::string& name) const {
    int id = getSequenceId(name);
    TimelineSequence* sequence = id == -1 ? nullptr : getSequence(id);
    return sequence ? sequence->getDuration() : 0.0f;
}

// Empty when nothing runs. That includes the time of the completion callbacks, since
// sequenceCompleted drops the record before it calls them.
std::string AnimationManager::getRunningSequenceName() const {
    return _runningSequence ? _runningSequence->getName() : std::string();
}

// A null node stands for the parent of the root, whose size comes from _rootContainerSize.
Size AnimationManager::getContainerSize(Node* node) const {
    return node ? node->getContentSize() : _rootContainerSize;
}

AnimationManager* AnimationManager::fromNode(Node* node) {
    return node ? dynamic_cast<AnimationManager*>(node->getUserObject()) : nullptr;
}

// Merges by sequence id. An id the node already has gets its whole property map replaced, not
// joined with the old one.
void AnimationManager::addNode(Node* node, const SequenceMap& sequences) {
    holdNode(node);
    SequenceMap& mine = _nodeSequences[node];
    for (const auto& entry : sequences)
        mine[entry.first] = entry.second;
}

void AnimationManager::setBaseValue(const Value& value, Node* node, const std::string& propertyName) {
    holdNode(node);
    _baseValues[node][propertyName] = value;
}

// Returns a reference into the table, or the shared Null value, which reads as 0 or as an empty
// list, so callers need no check of their own.
const Value& AnimationManager::getBaseValue(Node* node, const std::string& propertyName) const {
    auto it = _baseValues.find(node);
    if (it == _baseValues.end()) return Value::Null;
    auto value = it->second.find(propertyName);
    return value == it->second.end() ? Value::Null : value->second;
}

void AnimationManager::setObject(Ref* object, Node* node, const std::string& propertyName) {
    holdNode(node);
    _objects[node][propertyName] = object;
}

Ref* AnimationManager::getObject(Node* node, const std::string& propertyName) const {
    auto it = _objects.find(node);
    if (it == _objects.end()) return nullptr;
    auto object = it->second.find(propertyName);
    return object == it->second.end() ? nullptr : object->second.get();
}

// Each of the three tables is moved only if the old node has an entry there, and that entry then
// replaces the new node's. The old node is released last because this may free it; the root is
// never in _heldNodes and so is not released here.
void AnimationManager::moveAnimationsFromNode(Node* from, Node* to) {
    holdNode(to);
    auto base = _baseValues.find(from);
    if (base != _baseValues.end()) {
        _baseValues[to] = std::move(base->second);
        _baseValues.erase(from);
    }
    auto objects = _objects.find(from);
    if (objects != _objects.end()) {
        _objects[to] = std::move(objects->second);
        _objects.erase(from);
    }
    auto sequences = _nodeSequences.find(from);
    if (sequences != _nodeSequences.end()) {
        _nodeSequences[to] = std::move(sequences->second);
        _nodeSequences.erase(from);
    }
    if (_heldNodes.erase(from)) from->release(); // no table refers to it any more
}

void AnimationManager::setDelegate(AnimationManagerDelegate* delegate) {
    _delegate = delegate;
}

// Takes the coordinates from the given value but the position type from the third item of the
// node's "position" base value. With a base of [10, 20, 2] and a keyframe of [30, 40], the point
// (30, 40) is resolved as type 2. Missing items count as 0, and a node without a parent is
// measured against the root container.
Vec2 AnimationManager::absolutePosition(Node* node, const Value& value) const {
    const ValueVector& point = value.asValueVector();
    Vec2 stored(point.size() > 0 ? point[0].asFloat() : 0.0f, point.size() > 1 ? point[1].asFloat() : 0.0f);
    const ValueVector& base = getBaseValue(node, "position").asValueVector();
    int type = base.size() > 2 ? base[2].asInt() : 0;
    return Reader::getAbsolutePosition(stored, type, getContainerSize(node ? node->getParent() : nullptr));
}

// Replaces the player for all managers. An empty one brings back the AudioEngine path in
// createSoundAction.
void AnimationManager::setSoundPlayer(const SoundPlayer& player) {
    soundPlayer() = player;
}

const AnimationManager::SoundPlayer& AnimationManager::getSoundPlayer() {
    return soundPlayer();
}

} // namespace ccb
} // namespace engine
