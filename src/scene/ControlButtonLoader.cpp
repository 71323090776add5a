/*
 * Fills a control button from the properties a reader hands over one at a time. createNode makes
 * an empty button, then each handler casts the node to ControlButton, tests the property name and
 * either applies the value and returns or passes all its arguments on to ControlLoader. Names that
 * carry a button state are split by perStateName, which the five per-state handlers share. The
 * loader keeps nothing between calls, so the handlers here may run in any order.
 */
#include "scene/ControlButtonLoader.h"

#include <cstring>

#include "engine/ControlButton.h"
#include "scene/LoaderNames.h"

using engine::ControlButton;
using engine::Node;
using State = engine::Control::State;

namespace {

// One row of the suffix table: the text that ends a property name and the state it selects.
struct StateSuffix {
    const char* suffix;
    State state;
};

// Searched from the top by perStateName. The suffixes all differ, so at most one row can match and
// the order of the rows does not matter.
const StateSuffix kStateSuffixes[] = {
    {"|1", State::NORMAL},
    {"|2", State::HIGH_LIGHTED},
    {"|3", State::DISABLED},
};

// Whether the name is the prefix followed by one of the state suffixes, and which state.
bool perStateName(const char* propertyName, const char* prefix, State* state) {
    // With prefix "title", "title|2" leaves "|2" and yields HIGH_LIGHTED.
    const size_t length = std::strlen(prefix);
    // Once the prefix has matched, propertyName is at least length characters long, so
    // propertyName + length below stays within the string, at worst on its terminator.
    if (std::strncmp(propertyName, prefix, length) != 0) return false;
    for (const StateSuffix& entry : kStateSuffixes) {
        // The whole remainder has to be a suffix, which keeps the overlapping prefixes apart:
        // "titleTTF|1" tested against "title" leaves "TTF|1", which is no suffix, so it is not
        // taken for a title.
        if (isPropertyName(propertyName + length, entry.suffix)) {
            *state = entry.state;
            return true;
        }
    }
    // The prefix alone, or with an unknown suffix, is no match, and *state is left unwritten.
    return false;
}

} // namespace

// Returns null when the allocation fails. Otherwise the loader is autoreleased, so a caller that
// keeps it must retain it.
ControlButtonLoader* ControlButtonLoader::loader() {
    auto* loader = new (std::nothrow) ControlButtonLoader();
    if (loader) loader->autorelease();
    return loader;
}

ControlButtonLoader::~ControlButtonLoader() = default;

// Both arguments are ignored: the button starts empty and gets its looks from the handlers
// afterwards.
Node* ControlButtonLoader::createNode(Node*, QORReader*) {
    return ControlButton::create();
}

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName,
                                                bool check, QORReader* reader) {
    // A null node or one of another class gives null here, and the property then goes to the base
    // loader whatever its name.
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && isPropertyName(propertyName, "zoomOnTouchDown")) {
        button->setZoomOnTouchDown(check);
        return;
    }
    ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName,
                                               const engine::Size& size, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    // The name is matched with this spelling, a single r, although the setter is spelled with two.
    if (button && isPropertyName(propertyName, "preferedSize")) {
        button->setPreferredSize(size);
        return;
    }
    ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName,
                                                float value, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && isPropertyName(propertyName, "scaleRatio")) {
        button->setScaleRatio(value);
        return;
    }
    ControlLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName,
                                                const engine::Vec2& point, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button && isPropertyName(propertyName, "labelAnchorPoint")) {
        button->setLabelAnchorPoint(point);
        return;
    }
    ControlLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const char* propertyName,
                                                 const char* string, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    // Left uninitialised on purpose of the test below: it is read only after perStateName has
    // returned true, and that path always writes it.
    State state;
    if (button && perStateName(propertyName, "title", &state)) {
        button->setTitleForState(string, state);
        return;
    }
    ControlLoader::onHandlePropTypeString(node, parent, propertyName, string, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName,
                                                  const char* fontTTF, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    State state;
    if (button && perStateName(propertyName, "titleTTF", &state)) {
        button->setTitleTTFForState(fontTTF, state);
        return;
    }
    ControlLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
}

// The title's font size arrives as a float scale value, not through onHandlePropTypeFloat, which
// handles only the zoom ratio.
void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName,
                                                     float floatScale, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    State state;
    // "titleTTFSize|1" also begins with "titleTTF", but it would leave "Size|1" there, so only
    // this longer prefix accepts it.
    if (button && perStateName(propertyName, "titleTTFSize", &state)) {
        button->setTitleTTFSizeForState(floatScale, state);
        return;
    }
    ControlLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName,
                                                 const engine::Color3B& color, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    State state;
    if (button && perStateName(propertyName, "titleColor", &state)) {
        button->setTitleColorForState(color, state);
        return;
    }
    ControlLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                      engine::SpriteFrame* spriteFrame, QORReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    State state;
    if (button && perStateName(propertyName, "backgroundSpriteFrame", &state)) {
        // Without a frame the button keeps the background it has for that state. The property
        // still counts as handled, so it does not reach ControlLoader.
        if (spriteFrame) button->setBackgroundSpriteFrameForState(spriteFrame, state);
        return;
    }
    ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}
