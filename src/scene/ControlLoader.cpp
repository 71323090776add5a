/*
 * Applies the properties common to controls and hooks the scene's handlers up to control events. A
 * handler that does not recognise the name, or whose node is not a Control, passes the call to
 * NodeLoader.
 */
#include "scene/ControlLoader.h"

#include "engine/Control.h"
#include "scene/LoaderNames.h"
#include "scene/QORBoundHandlers.h"

using engine::Control;

ControlLoader::~ControlLoader() = default;

void ControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          bool check, QORReader* reader) {
    auto* control = dynamic_cast<Control*>(node);
    if (control && isPropertyName(propertyName, "enabled")) {
        control->setEnabled(check);
    } else if (control && isPropertyName(propertyName, "selected")) {
        control->setSelected(check);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
    }
}

void ControlLoader::onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, BlockControlData* blockControlData,
                                                 QORReader* reader) {
    auto* control = dynamic_cast<Control*>(node);
    if (control && isPropertyName(propertyName, "ccControl")) {
        // Nothing to bind: the property is dropped here, neither recorded nor passed to
        // NodeLoader.
        if (!blockControlData || !blockControlData->selControlHandler) return;
        // Copied out so that the callback holds the handler itself and does not reach through
        // blockControlData when an event fires later.
        const QORControlHandler handler = blockControlData->selControlHandler;
        control->addTargetWithCallbackForControlEvents(
            blockControlData->target,
            [handler](engine::Ref* sender, Control::EventType event) {
                // The handler takes the event as a plain int, hence the adapter around it.
                handler(sender, static_cast<int>(event));
            },
            static_cast<Control::EventType>(blockControlData->controlEvents));
        // Notes the selector's name for this control, only once a handler has really been bound.
        QORBoundHandlers::record(control, blockControlData->selectorName);
        return;
    }
    NodeLoader::onHandlePropTypeBlockControl(node, parent, propertyName, blockControlData, reader);
}
