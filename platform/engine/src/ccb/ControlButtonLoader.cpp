/*
 * Creates ControlButton nodes and applies their properties by name. Each handler compares the name
 * with the ones a button knows for that value type, calls the matching setter, and hands anything
 * else to ControlLoader, so inherited properties keep working. Per-state properties carry the
 * state as a digit after a bar, which stateOf() splits off before the setter is called.
 */
#include "engine/ccb/ControlButtonLoader.h"

#include "engine/ControlButton.h"

namespace engine {
namespace ccb {
namespace {

// The state of a "name|n" property, when the name has that stem.
bool stateOf(const std::string& name, const char* stem, Control::State& state) {
    // Order matters: digit '1' picks the first entry, '2' the second and '3' the third.
    static const Control::State kStates[] = {Control::State::NORMAL, Control::State::HIGH_LIGHTED,
                                             Control::State::DISABLED};
    const std::string prefix = std::string(stem) + "|";
    // The length test allows exactly one character after the bar. For stem "title", "title|2"
    // passes and yields HIGH_LIGHTED, while "titleTTF|2" fails because the bar is part of the
    // compared prefix.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return false;
    char digit = name.back();
    // On a false return the state is left unwritten, so callers may read it only after a true
    // result.
    if (digit < '1' || digit > '3') return false;
    state = kStates[digit - '1'];
    return true;
}

// Unchecked downcast: it relies on the node being a ControlButton, as createNode() makes. Passing
// any other node type is undefined behaviour.
ControlButton* button(Node* node) {
    return static_cast<ControlButton*>(node);
}

} // namespace

ControlButtonLoader* ControlButtonLoader::create() {
    return createWithInit<ControlButtonLoader>();
}

Node* ControlButtonLoader::createNode(Node*, Reader*) {
    return ControlButton::create();
}

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                Reader* reader) {
    if (name == "zoomOnTouchDown")
        button(node)->setZoomOnTouchDown(value);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                                 const std::string& value, Reader* reader) {
    Control::State state;
    if (stateOf(name, "title", state))
        button(node)->setTitleForState(value, state);
    else
        ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                                  const std::string& value, Reader* reader) {
    Control::State state;
    if (stateOf(name, "titleTTF", state))
        button(node)->setTitleTTFForState(value, state);
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name,
                                                     float value, Reader* reader) {
    Control::State state;
    // "titleTTFSize|1" lands here, and its stem differs from the "titleTTF" used for the font
    // name, so the two cannot be confused.
    if (stateOf(name, "titleTTFSize", state))
        button(node)->setTitleTTFSizeForState(value, state);
    else
        ControlLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name,
                                                float value, Reader* reader) {
    if (name == "scaleRatio")
        button(node)->setScaleRatio(value);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                                const Vec2& value, Reader* reader) {
    if (name == "labelAnchorPoint")
        button(node)->setLabelAnchorPoint(value);
    else
        ControlLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                               const Size& value, Reader* reader) {
    // The key is matched exactly as spelled here, which differs from the setter's spelling.
    // Changing it would send stored properties with this name to ControlLoader instead.
    if (name == "preferedSize")
        button(node)->setPreferredSize(value);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                                 const Color3B& value, Reader* reader) {
    Control::State state;
    if (stateOf(name, "titleColor", state))
        button(node)->setTitleColorForState(value, state);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* value, Reader* reader) {
    Control::State state;
    if (stateOf(name, "backgroundSpriteFrame", state)) {
        // A null frame leaves the state's background as it was. The name still counts as handled,
        // so the base loader does not see it.
        if (value) button(node)->setBackgroundSpriteFrameForState(value, state);
    } else {
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    }
}

} // namespace ccb
} // namespace engine
