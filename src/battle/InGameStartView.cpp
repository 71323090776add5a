/*
 * Holds the stage opening on screen until its button is pressed. Loading the scene puts a touch
 * listener on the background node, and the button then leads through onClick to the _onContinue
 * callback. onClick itself does not close the view.
 */
#include "battle/InGameStartView.h"

#include <cstring>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

InGameStartView* InGameStartView::create() {
    return engine::createWithInit<InGameStartView>();
}

QORControlHandler InGameStartView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                 const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClickBtn") == 0)
        return controlHandler(&InGameStartView::onClick);
    // Other names, and other targets, go on to the base class.
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void InGameStartView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    initColorBack();
}

void InGameStartView::onClick(engine::Ref* sender, int controlEvent) {
    if (_clicked) return;
    // Set before the callback runs, so a click raised from inside it is ignored as well.
    _clicked = true;
    if (_onContinue) _onContinue(sender, controlEvent);
}

void InGameStartView::initColorBack() {
    engine::Node* back = getNode("colorback");
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (!back || !dispatcher) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch. The lambda holds a plain pointer to the listener that owns
    // it, which adds no reference and so makes no retain cycle.
    listener->onTouchBegan = [listener](engine::Touch*, engine::Event*) {
        listener->setSwallowTouches(true);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, back);
}

InGameStartViewLoader* InGameStartViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameStartViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameStartViewLoader::~InGameStartViewLoader() = default;

engine::Node* InGameStartViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameStartView::create();
}
