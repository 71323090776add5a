#pragma once
// The scene-graph node: transform, visibility, opacity and colour with cascading, tag, name,
// z-orders, user data, children, enter/exit, timers, and the visit that feeds the renderer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Vector.h"

namespace engine {

class Renderer;
class Scene;
class Scheduler;
class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class GLProgramState;

class Node;

// Something that keeps a plain pointer to a node it does not own (so it can outlive it) and
// wants to hear when the node goes away.
class NodeDestroyObserver {
public:
    virtual ~NodeDestroyObserver() = default;
    virtual void onNodeDestroyed(Node* node) = 0;
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // Description used by dumps and logs ("Node", "Sprite", ...).
    virtual std::string getDescription() const { return "Node"; }

    // --- transform -----------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setPositionZ(float z);
    float getPositionZ() const { return _positionZ; }
    // A fraction of the parent's size, kept and applied whenever the node has a parent: at once,
    // when it is added and when the parent's size changes. A plain position set later wins.
    virtual void setNormalizedPosition(const Vec2& position);
    const Vec2& getNormalizedPosition() const { return _normalizedPosition; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual void setScaleZ(float scaleZ);
    float getScale() const { return _scaleX; } // meaningful when X and Y agree
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getScaleZ() const { return _scaleZ; }

    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // Rotation in degrees, clockwise on screen. setRotation sets both rotation-skew angles.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationZ_X; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationZ_X; }
    float getRotationSkewY() const { return _rotationZ_Y; }
    virtual void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return _rotation3D; }
    // The node's rotation as one quaternion: the tilt about x and y, then the on-screen
    // rotation (the first rotation-skew angle), as getNodeToParentTransform applies them.
    Quaternion getRotationQuat() const;

    // Transforms. Node-to-parent is translate(position) · rotate · skew · scale ·
    // translate(-anchor in points); with the anchor ignored the anchor term is dropped.
    virtual Mat4 getNodeToParentTransform() const;
    // A transform applied after the node's own (cameras, custom projections); none clears it.
    void setAdditionalTransform(const Mat4* additional);
    void setAdditionalTransform(const Mat4& additional) { setAdditionalTransform(&additional); }
    bool hasAdditionalTransform() const { return _useAdditionalTransform; }
    const Mat4& getAdditionalTransform() const { return _additionalTransform; }
    Mat4 getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Rect getBoundingBox() const; // content rectangle in the parent's space

    // --- appearance ----------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // --- identity and user data ----------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    virtual void setUserObject(Ref* object); // retained; released with the node
    void addDestroyObserver(NodeDestroyObserver* observer);
    void removeDestroyObserver(NodeDestroyObserver* observer);
    Ref* getUserObject() const { return _userObject; }

    // --- tree ------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search of the whole subtree by name (the node itself excluded).
    Node* findDescendantByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return _children; }
    ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }
    Node* getParent() const { return _parent; }
    virtual void setParent(Node* parent) {
        _parent = parent;
        applyNormalizedPosition();
    }
    Scene* getScene() const;

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    uint64_t getOrderOfArrival() const { return _orderOfArrival; }
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren(); // stable: local z-order, then order of arrival

    // --- life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup(); // stops actions and timers, recursively
    bool isRunning() const { return _running; }

    // --- timers (the engine scheduler, with this node as target) ----------------------------
    // Timers of a node that is not running are created paused and start with onEnter.
    Scheduler* getScheduler() const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float) {}
    virtual void pause(); // timers, actions and event listeners of this node
    virtual void resume();

    // --- actions -------------------------------------------------------------------------
    // Through the director's action manager (ActionManager.h). Actions run on a node that is
    // not running (or is paused) wait until it enters (or resumes).
    ActionManager* getActionManager() const;
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    Vector<Action*> getActionsByTag(int tag) const; // in running order
    ssize_t getNumberOfRunningActions() const;

    // --- rendering -------------------------------------------------------------------------
    // Visits children with negative z first, then draws itself, then the rest.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer*, const Mat4&, uint32_t) {}
    // The program a node draws with (a shared state of a built-in program unless set).
    GLProgram* getGLProgram() const;
    virtual void setGLProgram(GLProgram* program);
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    virtual void setGLProgramState(GLProgramState* state);

protected:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, ssize_t index, bool cleanup);
    void updateAnchorInPoints();
    void applyNormalizedPosition();

    Vec2 _position;
    Vec2 _normalizedPosition;
    bool _usingNormalizedPosition = false;
    float _positionZ = 0;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    bool _ignoreAnchorPointForPosition = false;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1, _scaleZ = 1;
    float _skewX = 0, _skewY = 0;
    float _rotationZ_X = 0, _rotationZ_Y = 0;
    Vec3 _rotation3D;

    bool _visible = true;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    Color3B _realColor, _displayedColor;
    bool _cascadeOpacityEnabled = false, _cascadeColorEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    std::vector<NodeDestroyObserver*> _destroyObservers;

    Vector<Node*> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    float _globalZOrder = 0;
    uint64_t _orderOfArrival = 0;
    bool _reorderChildDirty = false;
    bool _running = false;
    GLProgramState* _glProgramState = nullptr;
    Mat4 _additionalTransform;
    bool _useAdditionalTransform = false;
};

} // namespace engine
