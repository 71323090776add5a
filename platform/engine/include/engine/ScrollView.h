#pragma once
// A scroll view: a window (the view size, from the node's origin) onto a container node that
// the finger drags around. The content offset is the container's position: (0, 0) shows the
// container's bottom-left corner, and offsets between minContainerOffset() and
// maxContainerOffset() keep the container covering the view.
//
// setContentOffset takes the offset as given (no clamping). A drag moves the container with
// the finger once the finger has gone kDragThreshold from where it began, along the scroll
// direction only; without bounce a drag stops at the bounds, with bounce it may pull past them
// by a fifth of the view and springs back (kBounceDuration) when the finger lifts.
//
// Children added to the scroll view go to its container. The node's own content size is the
// view size; setContentSize and ScrollView::getContentSize are the container's size.

#include "engine/Scene.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    static constexpr float kDragThreshold = 7.0f;
    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kInsetRatio = 0.2f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    bool init() override;
    // A null container gets a new empty one.
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    std::string getDescription() const override { return "ScrollView"; }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    virtual void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // The old container leaves (cleaned up); the new one is placed with anchor (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // Animated: the container glides there in kBounceDuration seconds.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::ZERO; }

    // Scales the container about the view's centre, within the minimum and maximum scale.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const { return _touchEnabled; }
    // Takes effect from the next touch that begins.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // A finger is on the view.
    bool isDragging() const { return _dragging; }
    // The current (or last) touch moved the content.
    bool isTouchMoved() const { return _touchMoved; }

    // Recomputes how far a bouncing drag may pull past the bounds (after a size change).
    void updateInset();
    // Whether a child of the container shows in the view.
    bool isNodeVisible(Node* node) const;
    // The view in world space.
    Rect getViewRect() const;

    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    ScrollView() = default;
    void setOffsetAndNotify(const Vec2& offset);
    void relocateContainer(bool animated);
    // Within the bounds along the scroll direction only.
    Vec2 clampToBounds(const Vec2& offset, const Vec2& lo, const Vec2& hi) const;
    void stopAnimatedScroll();
    void endTouch(Touch* touch);
    bool hasVisibleAncestors() const;

    Direction _direction = Direction::BOTH;
    Size _viewSize;
    Node* _container = nullptr; // a child
    bool _bounceable = true;
    bool _clippingToBounds = true;
    ScrollViewDelegate* _delegate = nullptr;
    bool _touchEnabled = true;
    bool _dragging = false;
    bool _touchMoved = false;
    Touch* _touch = nullptr; // the one finger that scrolls (retained while down)
    Vec2 _touchPoint;        // its last location, in this node's space
    Vec2 _minInset, _maxInset;
    float _minScale = 1.0f, _maxScale = 1.0f;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    // Animated offset change.
    Vec2 _animFrom, _animTo;
    float _animElapsed = 0, _animDuration = 0;
};

} // namespace engine
