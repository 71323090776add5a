/*
 * Applies the properties common to controls, namely the enabled and selected flags and the event
 * binding, and passes other names to NodeLoader. The node must really be a Control, since the
 * casts are unchecked.
 */
#include "engine/ccb/ControlLoader.h"

#include "engine/Control.h"

namespace engine {
namespace ccb {

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                          Reader* reader) {
    auto* control = static_cast<Control*>(node);
    if (name == "enabled")
        control->setEnabled(value);
    else if (name == "selected")
        control->setSelected(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                                 BlockControlData* value, Reader* reader) {
    // Returning the base call ends the handler here, so value is dereferenced below for
    // "ccControl" alone, where it must be non-null.
    if (name != "ccControl")
        return NodeLoader::onHandlePropTypeBlockControl(node, parent, name, value, reader);
    static_cast<Control*>(node)->addTargetWithActionForControlEvents(value->target, value->handler,
                                                                     value->controlEvents);
}

} // namespace ccb
} // namespace engine
