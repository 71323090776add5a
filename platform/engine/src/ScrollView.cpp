/*
 * Shows a window onto a container node and scrolls by moving that container, whose position is the
 * content offset. Drags, direct calls and timed scrolls end in setOffsetAndNotify, which places
 * the container and tells the delegate. The limits follow from the view size and the container's
 * scaled size, so code here that changes either one calls updateInset. With bouncing on, a drag
 * may pass the limits by some slack, and the end of the touch brings the container back. Children
 * and content size are forwarded to the container.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/Touch.h"

namespace engine {

namespace {
const char* const kAnimateKey = "ScrollView.animate";

// When the container is smaller than the view the bounds cross: a narrow container then
// stays against the view's left edge, a short one against its top edge.
float clampX(float v, float lo, float hi) {
    // With lo 100 and hi 0 the outer min decides, and the result is 0 for any v.
    return std::min(std::max(v, lo), hi);
}
float clampY(float v, float lo, float hi) {
    // With the same crossed bounds the outer max decides, and the result is 100.
    return std::max(std::min(v, hi), lo);
}
} // namespace

ScrollView* ScrollView::create() {
    return create(Size(200, 200), nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::~ScrollView() {
    // A touch is still held if the view goes in the middle of a drag.
    if (_touch) _touch->release();
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
    }
    setContainer(container);
    // Follows setContainer because the insets can only be computed once there is a container.
    setViewSize(viewSize);
    _direction = Direction::BOTH;
    _bounceable = true;
    _clippingToBounds = true;
    _dragging = _touchMoved = false;
    // With both limits at 1, setZoomScale changes nothing until they are widened.
    _minScale = _maxScale = 1.0f;
    _delegate = nullptr;
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // The call is qualified because this class's own setContentSize resizes the container, not the
    // view.
    Layer::setContentSize(size);
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) return;
    if (_container) Layer::removeChild(_container, true);
    _container = container;
    // With the anchor at zero, the container's position is its bottom left corner and zooming
    // grows it from there. Layer::addChild is named below because the container belongs to the
    // view itself.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    Layer::addChild(_container, 0, _container->getTag());
    updateInset();
}

Vec2 ScrollView::getContentOffset() const {
    return _container ? _container->getPosition() : Vec2::ZERO;
}

// The offset at which the container's right and top edges meet the view's. A view 200 wide over
// content 500 wide gives -300, and at scale 2 it gives -800.
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Vec2 anchor =
        _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    const float w = _container->getContentSize().width * _container->getScaleX();
    const float h = _container->getContentSize().height * _container->getScaleY();
    return Vec2(_viewSize.width - (1 - anchor.x) * w, _viewSize.height - (1 - anchor.y) * h);
}

void ScrollView::updateInset() {
    if (!_container) return;
    // The slack is a share of the view size, added outside both limits. Only drags with bouncing
    // on use these wider bounds.
    const Vec2 slack(_viewSize.width * kInsetRatio, _viewSize.height * kInsetRatio);
    _maxInset = maxContainerOffset() + slack;
    _minInset = minContainerOffset() - slack;
}

void ScrollView::setOffsetAndNotify(const Vec2& offset) {
    if (!_container) return;
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

// Does not limit the offset, so callers that need it inside the bounds clamp it first.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A timed scroll still running would move the container again on its next tick.
    stopAnimatedScroll();
    setOffsetAndNotify(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    stopAnimatedScroll();
    if (duration <= 0) {
        setOffsetAndNotify(offset);
        return;
    }
    // A scroll started during another one begins where the container is now, because the old one
    // has just been stopped.
    _animFrom = getContentOffset();
    _animTo = offset;
    _animElapsed = 0;
    _animDuration = duration;
    schedule(
        [this](float dt) {
            _animElapsed += dt;
            const float t = std::min(1.0f, _animElapsed / _animDuration);
            const bool done = t >= 1.0f;
            // Unscheduled before the delegate is told, so a new timed scroll started from the
            // delegate is not cancelled by this one.
            if (done) unschedule(kAnimateKey);
            // The last step uses the target itself, so the scroll ends exactly there without
            // rounding.
            setOffsetAndNotify(done ? _animTo : _animFrom + (_animTo - _animFrom) * t);
        },
        kAnimateKey);
}

void ScrollView::stopAnimatedScroll() {
    if (isScheduled(kAnimateKey)) unschedule(kAnimateKey);
}

void ScrollView::setZoomScale(float scale) {
    if (!_container) return;
    scale = clampf(scale, _minScale, _maxScale);
    if (scale == _container->getScale()) return;
    // Keep the point at the view's centre where it is.
    const Vec2 centre(_viewSize.width / 2, _viewSize.height / 2);
    // The point under the view's centre is noted in container coordinates before scaling, then
    // found again and moved back. With a view 200 wide, offset 0 and a scale going from 1 to 2,
    // that point moves from 100 to 200, so the offset becomes -100.
    const Vec2 inContainer = _container->convertToNodeSpace(convertToWorldSpace(centre));
    _container->setScale(scale);
    if (_delegate) _delegate->scrollViewDidZoom(this);
    updateInset();
    const Vec2 moved = convertToNodeSpace(_container->convertToWorldSpace(inContainer));
    setContentOffset(getContentOffset() + (centre - moved));
}

float ScrollView::getZoomScale() const {
    return _container ? _container->getScale() : 1.0f;
}

void ScrollView::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Removing the old listener first means that enabling twice does not leave two of them
    // registered.
    if (_touchListener) {
        dispatcher->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
    _touchEnabled = enabled;
    if (!enabled) {
        // Ends a drag in progress and gives back the reference taken in onTouchBegan.
        _dragging = false;
        _touchMoved = false;
        if (_touch) _touch->release();
        _touch = nullptr;
        return;
    }
    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener) return;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

void ScrollView::setSwallowTouches(bool swallow) {
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

bool ScrollView::isSwallowTouches() const {
    return _touchListener && _touchListener->isSwallowTouches();
}

Rect ScrollView::getViewRect() const {
    const Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    // World size is the view size times the scales of the view and its ancestors.
    float scaleX = getScaleX(), scaleY = getScaleY();
    for (const Node* p = getParent(); p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    // A negative scale mirrors the view: the rectangle still has to grow to the right and up.
    Rect rect(origin, Size(_viewSize.width * scaleX, _viewSize.height * scaleY));
    // An origin x of 300 with width -200 becomes x 100 with width 200.
    if (rect.size.width < 0) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node || !_container) return false;
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    // Turns the window into container coordinates, in which the bounding box of a direct child is
    // given. An offset of -100 at scale 2 with a view 200 wide gives x 50 and width 100.
    const Rect view(-offset.x / scale, -offset.y / scale, _viewSize.width / scale, _viewSize.height / scale);
    return view.intersectsRect(node->getBoundingBox());
}

void ScrollView::setContentSize(const Size& size) {
    if (!_container) return;
    _container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // The container itself must go to the view, or it would be added to itself.
    if (child == _container || !_container)
        Layer::addChild(child, localZOrder, tag);
    else
        _container->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    if (child == _container || !_container)
        Layer::addChild(child, localZOrder, name);
    else
        _container->addChild(child, localZOrder, name);
}

// A node's own visible flag says nothing about its parents, so onTouchBegan checks them through
// this walk.
bool ScrollView::hasVisibleAncestors() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !isVisible() || !hasVisibleAncestors() || !_touchEnabled) return false;
    if (_touch) return false; // one finger scrolls
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    stopAnimatedScroll();
    _touch = touch;
    // Kept across events, so it is retained until endTouch, setTouchEnabled(false) or the
    // destructor releases it.
    _touch->retain();
    _touchPoint = convertToNodeSpace(touch->getLocation());
    _dragging = true;
    _touchMoved = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!touch || touch != _touch || !_dragging) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!_touchMoved) {
        // A tap is not a scroll: wait until the finger has really gone somewhere.
        const Vec2 start = convertToNodeSpace(touch->getStartLocation());
        if ((point - start).length() < kDragThreshold) return;
        _touchMoved = true;
    }
    // _touchPoint is still the point where the finger went down when the threshold is first
    // passed, so the first move includes the distance covered while waiting.
    Vec2 delta = point - _touchPoint;
    _touchPoint = point;
    if (_direction == Direction::VERTICAL) delta.x = 0;
    if (_direction == Direction::HORIZONTAL) delta.y = 0;
    if (_direction == Direction::NONE) delta = Vec2::ZERO;
    const Vec2 lo = _bounceable ? _minInset : minContainerOffset();
    const Vec2 hi = _bounceable ? _maxInset : maxContainerOffset();
    setContentOffset(clampToBounds(getContentOffset() + delta, lo, hi));
}

// Clears the touch before moving the container, since that move can call the delegate. Without
// bouncing the container is put back at once instead of over time.
void ScrollView::endTouch(Touch* touch) {
    if (!touch || touch != _touch) return;
    _touch->release();
    _touch = nullptr;
    _dragging = false;
    relocateContainer(_bounceable);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    endTouch(touch);
}
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    endTouch(touch);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 clamped = clampToBounds(offset, minContainerOffset(), maxContainerOffset());
    // A container already within its limits is left alone, and the delegate is not called.
    if (clamped != offset) setContentOffset(clamped, animated);
}

Vec2 ScrollView::clampToBounds(const Vec2& offset, const Vec2& lo, const Vec2& hi) const {
    Vec2 out = offset;
    // An axis that the direction does not allow keeps its offset, even one outside the limits.
    if (_direction == Direction::BOTH || _direction == Direction::HORIZONTAL)
        out.x = clampX(out.x, lo.x, hi.x);
    if (_direction == Direction::BOTH || _direction == Direction::VERTICAL) out.y = clampY(out.y, lo.y, hi.y);
    return out;
}

} // namespace engine
