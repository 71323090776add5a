/*
 * Cuts a hole in a dark sheet by drawing the hole's shape as an inverted stencil, and decides
 * touch by touch what goes through. The forced calls record the shape and redraw the stencil
 * together, so the hole that is seen and the one onTouchBegan tests stay the same.
 */
#include "screens/ClippingNodeManager.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"

namespace {
const engine::Color4F kStencilColour(1, 1, 1, 1);
} // namespace

ClippingNodeManager* ClippingNodeManager::create() {
    return engine::createWithInit<ClippingNodeManager>();
}

bool ClippingNodeManager::init() {
    if (!Layer::init()) return false;
    _clip = engine::ClippingNode::create();
    if (!_clip) return false;
    // Inverted, the clip draws its child outside the stencil, so the dark sheet is missing just
    // where the shape lies.
    _clip->setInverted(true);
    _clip->setAlphaThreshold(1);
    addChild(_clip, 1);
    if (engine::LayerColor* dark = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150)))
        _clip->addChild(dark);

    _listener = engine::EventListenerTouchOneByOne::create();
    if (!_listener) return false;
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener,
                                                                                                  this);
    return true;
}

engine::DrawNode* ClippingNodeManager::newStencil() {
    engine::DrawNode* stencil = engine::DrawNode::create();
    // The new stencil takes the place of the old one, so earlier shapes do not add up to several
    // holes.
    _clip->setStencil(stencil);
    return stencil;
}

void ClippingNodeManager::forcedRect(const engine::Rect& rect) {
    _mode = kModeRect;
    _rect = rect;
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // The corners run round the outline: a rect at (10, 0) of 100 by 50 gives (10, 0), (10, 50),
    // (110, 50), (110, 0).
    const engine::Vec2 corners[] = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    if (engine::DrawNode* stencil = newStencil())
        stencil->drawPolygon(corners, 4, kStencilColour, 0, kStencilColour);
}

void ClippingNodeManager::forcedRound(const engine::Vec2& centre, float radius) {
    _mode = kModeRound;
    _centre = centre;
    _radius = radius;
    if (engine::DrawNode* stencil = newStencil()) stencil->drawDot(centre, radius, kStencilColour);
}

bool ClippingNodeManager::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    const bool inHole = _mode == kModeRect ? _rect.containsPoint(point) : point.distance(_centre) <= _radius;
    // Chosen afresh for each touch, and set before returning because swallowing applies to the
    // touch being claimed now.
    _listener->setSwallowTouches(!inHole);
    return true;
}
