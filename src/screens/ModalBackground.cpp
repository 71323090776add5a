/*
 * Puts a touch listener on a popup's "colorback" node; a null popup or one without that node gets
 * no listener.
 */
#include "screens/ModalBackground.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "ui/WqCoreLayer.h"

void blockTouchesBelow(WqCoreLayer* popup) {
    engine::Node* back = popup ? popup->getNode("colorback") : nullptr;
    if (!back) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The listener is captured as a plain pointer: it owns this lambda, so a counted reference
    // would form a cycle.
    listener->onTouchBegan = [listener](engine::Touch*, engine::Event*) {
        listener->setSwallowTouches(true);
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  back);
}
