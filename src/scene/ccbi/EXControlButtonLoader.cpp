/*
 * Creates an EXControlButton and sets its zoom switch, preferred size and scale ratio from scene
 * properties. Each handler knows a single name and gives every other one to ControlLoader, which
 * serves the properties common to controls.
 */
#include "scene/ccbi/EXControlButtonLoader.h"

#include "scene/EXControlButton.h"

namespace ccbi {
namespace {
// The cast has no runtime check: the node must be the one createNode made. The handlers use it
// only after the name has matched.
EXControlButton* buttonOf(engine::Node* node) {
    return static_cast<EXControlButton*>(node);
}
} // namespace

EXControlButtonLoader* EXControlButtonLoader::create() {
    return engine::createWithInit<EXControlButtonLoader>();
}

engine::Node* EXControlButtonLoader::createNode(engine::Node*, engine::ccb::Reader*) {
    return EXControlButton::create();
}

void EXControlButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                  const std::string& name, bool value,
                                                  engine::ccb::Reader* reader) {
    if (name != "zoomOnTouchDown")
        return ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    buttonOf(node)->setZoomOnTouchDown(value);
}

void EXControlButtonLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                                 const std::string& name, const engine::Size& value,
                                                 engine::ccb::Reader* reader) {
    // The spelling "preferedSize" is the key compared with the file's name; correcting it here
    // would send the property to ControlLoader instead.
    if (name != "preferedSize") return ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    buttonOf(node)->setPreferredSize(value);
}

void EXControlButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                  const std::string& name, float value,
                                                  engine::ccb::Reader* reader) {
    if (name != "scaleRatio") return ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    buttonOf(node)->setScaleRatio(value);
}

} // namespace ccbi
