/*
 * Keeps the scene tree: each node holds its children, a plain back pointer to its parent, and the
 * transform, opacity and colour that apply to its subtree. Setters mostly store values; matrices
 * are computed on request, while displayed opacity and colour are pushed down to the children at
 * once. Entering, leaving and cleanup travel down the tree, and _running decides whether a newly
 * added child enters immediately and whether new timers begin paused. Drawing order is settled
 * lazily, by a dirty flag that visit clears through sortAllChildren before it walks the children.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Shared by all nodes and only ever counted up, so of two children with the same z-order the one
// inserted or reordered later has the higher number.
uint64_t gNextOrderOfArrival = 1;
}

Node::Node() = default;

Node* Node::create() {
    return createWithInit<Node>();
}

bool Node::init() {
    return true;
}

Node::~Node() {
    // Children may outlive us when someone else retains them; they must not point back.
    for (Node* child : _children)
        child->_parent = nullptr;
    // The update callback captures a bare this, so a timer left behind would call into a destroyed
    // node.
    if (Scheduler* scheduler = getScheduler()) scheduler->unscheduleAllForTarget(this);
    // Scene-graph listeners must not outlive their node.
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->removeEventListenersForTarget(this);
    std::vector<NodeDestroyObserver*> observers;
    // Swapping the list out first means an observer that calls removeDestroyObserver from its
    // callback changes the emptied member, not the vector being walked.
    observers.swap(_destroyObservers);
    for (NodeDestroyObserver* observer : observers)
        observer->onNodeDestroyed(this);
    safeRelease(_userObject);
    safeRelease(_glProgramState);
}

// --- transform -----------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    _position = position;
    // An explicit position ends the tie to the parent's size; otherwise the parent's next
    // setContentSize would overwrite it.
    _usingNormalizedPosition = false;
}
void Node::setPositionZ(float z) {
    _positionZ = z;
}

void Node::setNormalizedPosition(const Vec2& position) {
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
    applyNormalizedPosition();
}

// Turns the fraction into points of the parent: (0.5, 0.5) in a 200 x 100 parent gives (100, 50).
// Without a parent nothing is computed, and the stored fraction waits for a later call.
void Node::applyNormalizedPosition() {
    if (!_usingNormalizedPosition || !_parent) return;
    const Size parentSize = _parent->getContentSize();
    setPosition(Vec2(_normalizedPosition.x * parentSize.width, _normalizedPosition.y * parentSize.height));
    _usingNormalizedPosition = true; // setPosition forgets it
}

// _anchorPointInPoints is a cached product of anchor and content size, so it has to be refreshed
// whenever either one changes.
void Node::updateAnchorInPoints() {
    _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    updateAnchorInPoints();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    updateAnchorInPoints();
    // Children placed by fraction depend on this size; for the rest the call returns without doing
    // anything.
    for (Node* child : _children)
        child->applyNormalizedPosition();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = _scaleZ = scale;
}
void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}
void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
}
void Node::setScaleZ(float scaleZ) {
    _scaleZ = scaleZ;
}
void Node::setSkewX(float degrees) {
    _skewX = degrees;
}
void Node::setSkewY(float degrees) {
    _skewY = degrees;
}
void Node::setRotation(float degrees) {
    _rotationZ_X = _rotationZ_Y = degrees;
}
void Node::setRotationSkewX(float degrees) {
    _rotationZ_X = degrees;
}
void Node::setRotationSkewY(float degrees) {
    _rotationZ_Y = degrees;
}
void Node::setRotation3D(const Vec3& degrees) {
    _rotation3D = degrees;
    // The transform takes its turn about z from this pair and reads only x and y of _rotation3D.
    _rotationZ_X = _rotationZ_Y = degrees.z;
}

// Builds the matrix that takes points of this node into its parent. Read from right to left, a
// point is shifted so that the anchor is the origin, scaled, skewed, rotated, tilted and then
// moved to the position. The anchor therefore lands on _position whatever the scale or rotation,
// and changing the order of the factors would break that.
Mat4 Node::getNodeToParentTransform() const {
    // Rotation is clockwise on screen; the two rotation-skew angles turn the x and y axes
    // separately (equal angles are a plain rotation).
    const float rx = -degreesToRadians(_rotationZ_X);
    const float ry = -degreesToRadians(_rotationZ_Y);
    // Only four entries are written here and two in the skew matrix, so both rely on a default
    // Mat4 being the identity. A rotation of 90 gives m[0] = 0 and m[1] = -1, which sends (1, 0)
    // to (0, -1), a clockwise turn.
    Mat4 rotate;
    rotate.m[0] = std::cos(ry);
    rotate.m[1] = std::sin(ry);
    rotate.m[4] = -std::sin(rx);
    rotate.m[5] = std::cos(rx);

    Mat4 skew;
    skew.m[1] = std::tan(degreesToRadians(_skewY));
    skew.m[4] = std::tan(degreesToRadians(_skewX));

    Mat4 tilt; // 3-D rotation about x and y (z is the rotation above)
    // Plain 2-D nodes skip four trigonometric calls and a matrix product; the tilt then stays the
    // identity.
    if (_rotation3D.x != 0 || _rotation3D.y != 0)
        tilt = Mat4::rotationX(degreesToRadians(_rotation3D.x)) *
               Mat4::rotationY(degreesToRadians(_rotation3D.y));

    Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2::ZERO : _anchorPointInPoints;
    Vec2 position = _position;
    if (_ignoreAnchorPointForPosition) position += Vec2::ZERO;
    const Mat4 own = Mat4::translation(position.x, position.y, _positionZ) * tilt * rotate * skew *
                     Mat4::scale(_scaleX, _scaleY, _scaleZ) * Mat4::translation(-anchor.x, -anchor.y, 0);
    // Being the right-hand factor, the additional transform acts on a point first, in the node's
    // own coordinates, before anchor, scale and position.
    return _useAdditionalTransform ? own * _additionalTransform : own;
}

// The turn about z is negated as in getNodeToParentTransform. It is read from _rotationZ_X alone,
// so the result describes a node whose two rotation-skew angles are equal.
Quaternion Node::getRotationQuat() const {
    const Quaternion tiltX = Quaternion::createFromAxisAngle(Vec3(1, 0, 0), degreesToRadians(_rotation3D.x));
    const Quaternion tiltY = Quaternion::createFromAxisAngle(Vec3(0, 1, 0), degreesToRadians(_rotation3D.y));
    const Quaternion spin = Quaternion::createFromAxisAngle(Vec3(0, 0, 1), -degreesToRadians(_rotationZ_X));
    return tiltX * tiltY * spin;
}

// Walks up to the root and puts each ancestor's matrix on the left, so that the nearest parent
// acts on a point first. Nothing is cached, so the cost grows with the depth of the node.
Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

// Measures from the anchor instead of the node's origin: with a 100 x 100 node anchored at its
// middle, the node-space point (60, 50) comes back as (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// The result is in the parent's coordinates and covers this node's own content size; children that
// stick out are not counted.
Rect Node::getBoundingBox() const {
    return rectApplyTransform(Rect(0, 0, _contentSize.width, _contentSize.height),
                              getNodeToParentTransform());
}

// --- appearance ----------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    _visible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    // The requested value is kept apart from the displayed one, so the product can be formed
    // afresh whenever a parent changes and repeated updates do not fade the node further.
    _realOpacity = opacity;
    uint8_t parentOpacity = 255;
    if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is formed in int before the division, so it cannot overflow a byte: 128 under a
    // parent of 128 gives 16384 / 255 = 64. Recursion stops at a node that does not cascade.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacityEnabled)
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        uint8_t parentOpacity = 255;
        if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
        updateDisplayedOpacity(parentOpacity);
    } else {
        _displayedOpacity = _realOpacity;
        // Passing 255 makes every child drop the factor it took from this node while the cascade
        // was on.
        for (Node* child : _children)
            child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

// Works like updateDisplayedOpacity, one channel at a time; a white parent leaves the colour as it
// is.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    if (_cascadeColorEnabled)
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        Color3B parentColor = Color3B::WHITE;
        if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
        updateDisplayedColor(parentColor);
    } else {
        _displayedColor = _realColor;
        // White is the neutral factor here, as 255 is for opacity.
        for (Node* child : _children)
            child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::setUserObject(Ref* object) {
    assignRetained(_userObject, object);
}

// Null and repeated observers are ignored. The list holds bare pointers that the destructor calls,
// so an observer that dies before the node has to remove itself first.
void Node::addDestroyObserver(NodeDestroyObserver* observer) {
    if (observer &&
        std::find(_destroyObservers.begin(), _destroyObservers.end(), observer) == _destroyObservers.end())
        _destroyObservers.push_back(observer);
}

void Node::removeDestroyObserver(NodeDestroyObserver* observer) {
    _destroyObservers.erase(std::remove(_destroyObservers.begin(), _destroyObservers.end(), observer),
                            _destroyObservers.end());
}

// --- tree ----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The arguments are evaluated before the called overload tests for null, so a null child must
    // not be read here.
    addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : INVALID_TAG);
}
void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is left where it is, without an error; it must be removed
    // from the old parent before it can be added here.
    if (!child || child->_parent || child == this) return;
    insertChild(child, localZOrder);
    child->_tag = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->_parent || child == this) return;
    insertChild(child, localZOrder);
    child->_name = name;
}

// Links the child completely before it hears of it: list, z-order, arrival number and parent are
// set first, so that onEnter can already use them. If this node is not running, the child enters
// later, together with it, through onEnter.
void Node::insertChild(Node* child, int z) {
    _reorderChildDirty = true;
    _children.pushBack(child);
    child->_localZOrder = z;
    child->_orderOfArrival = gNextOrderOfArrival++;
    child->setParent(this);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    ssize_t index = _children.getIndex(child);
    if (index >= 0) detachChild(child, index, cleanup);
}

// Takes one child out in a fixed order: the exit callbacks run while it still has its parent, then
// timers and actions go if asked for, and only then is the link cut. The retain is balanced by the
// release at the end, which may destroy the child.
void Node::detachChild(Node* child, ssize_t index, bool doCleanup) {
    child->retain(); // keep it alive through onExit
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->setParent(nullptr);
    ssize_t current = _children.getIndex(child); // onExit may have changed the list
    // If a callback already took the child out, the old index may now belong to a sibling or lie
    // past the end; the next test erases the slot only if it still holds this child.
    if (current < 0) current = index;
    if (current >= 0 && static_cast<size_t>(current) < _children.size() && _children.at(current) == child)
        _children.erase(static_cast<size_t>(current));
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    // The copy also keeps the loop valid when an exit callback adds or removes children of this
    // node.
    Vector<Node*> children = _children; // keeps them alive while they leave
    for (Node* child : children) {
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (doCleanup) child->cleanup();
        child->setParent(nullptr);
    }
    _children.clear();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

// Searches depth first: the whole subtree of one child is tried before its next sibling, so a deep
// match under the first child wins over a direct second child.
Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent)
        n = n->_parent;
    // The root of a detached tree need not be a Scene; the cast then gives null, which callers
    // must expect.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    _localZOrder = z;
    // The arrival number stays, so among siblings of the new z-order the node keeps its place by
    // age. reorderChild assigns a new number and thereby moves the child behind its equals in the
    // list, where it is drawn later.
    if (_parent) _parent->_reorderChildDirty = true;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    _reorderChildDirty = true;
    child->_orderOfArrival = gNextOrderOfArrival++;
    child->_localZOrder = localZOrder;
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) return;
    auto& data = _children.mutableData();
    // Children given as (z, arrival) in the order (0, 5), (-1, 7), (0, 3) end up as (-1, 7), (0,
    // 3), (0, 5).
    std::stable_sort(data.begin(), data.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

// --- life cycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that a child added during a callback enters through
    // insertChild. It is not in the copy taken below if it comes later, so it does not enter
    // twice.
    _running = true;
    Vector<Node*> children = _children;
    for (Node* child : children)
        child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    Vector<Node*> children = _children;
    for (Node* child : children)
        child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children = _children;
    for (Node* child : children)
        child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Pausing keeps timers, listeners and actions for a later onEnter, whose resume wakes them;
    // cleanup is what removes actions and timers for good.
    pause();
    _running = false;
    Vector<Node*> children = _children;
    for (Node* child : children)
        child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children = _children;
    for (Node* child : children)
        child->cleanup();
}

// --- timers --------------------------------------------------------------------------------

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    // On a node that is not running the timer is created paused and waits for the resume in
    // onEnter.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat count of 0 stands for a single call, made after the delay.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}
bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}
void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

// Timers, event listeners and actions are paused together and must be resumed together, or a node
// off the stage would keep part of its activity.
void Node::pause() {
    getScheduler()->pauseTarget(this);
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->pauseEventListenersForTarget(this);
    if (ActionManager* actions = getActionManager()) actions->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->resumeEventListenersForTarget(this);
    if (ActionManager* actions = getActionManager()) actions->resumeTarget(this);
}

// --- rendering -----------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Returning here skips the whole subtree, not just this node's own drawing.
    if (!_visible) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    size_t i = 0;
    const auto& children = _children.data();
    // Relies on the sort above: children with negative z are drawn first and so lie behind this
    // node, then the node itself, then the rest from the same index on. Both loops index the live
    // list, so children must not be added or removed while drawing.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i)
        children[i]->visit(renderer, transform, parentFlags);
    draw(renderer, transform, parentFlags);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, transform, parentFlags);
}

} // namespace engine
