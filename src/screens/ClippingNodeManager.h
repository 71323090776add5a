#pragma once
// The tutorial mask: a dark full-screen layer with one hole, a rectangle or a circle. Touches
// inside the hole (its edge included) pass to what lies below; every other touch is swallowed.
// The screens name it "cnm" and put the pointer scene "mask_tut", named "ccb_mut", at the
// hole's centre.

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {
class ClippingNode;
class DrawNode;
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class ClippingNodeManager : public engine::Layer {
public:
    static constexpr int kModeRect = 0;
    static constexpr int kModeRound = 1;

    static ClippingNodeManager* create();
    bool init() override;

    // The hole, in scene coordinates.
    void forcedRect(const engine::Rect& rect);
    void forcedRound(const engine::Vec2& centre, float radius);

    // Claims every touch; swallows it unless the hole holds it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    int getMode() const { return _mode; }
    const engine::Rect& getHoleRect() const { return _rect; }
    engine::ClippingNode* getClipNode() const { return _clip; }

private:
    // The stencil drawing the hole; a fresh one for each new hole.
    engine::DrawNode* newStencil();

    int _mode = kModeRect;
    engine::Rect _rect;
    engine::Vec2 _centre;
    float _radius = 0;
    engine::ClippingNode* _clip = nullptr;                   // a child
    engine::EventListenerTouchOneByOne* _listener = nullptr; // the dispatcher holds it
};
