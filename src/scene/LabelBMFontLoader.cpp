/*
 * Fills a label from its bitmap-font properties. createNode makes an empty label; each handler
 * then claims one property name and passes other names, or nodes that are not labels, to
 * NodeLoader. No state is kept in the loader between calls.
 */
#include "scene/LabelBMFontLoader.h"

#include "engine/Label.h"
#include "scene/LoaderNames.h"

using engine::Label;
using engine::Node;

// Null when the allocation fails; otherwise autoreleased, so a caller that keeps the loader
// retains it.
LabelBMFontLoader* LabelBMFontLoader::loader() {
    auto* loader = new (std::nothrow) LabelBMFontLoader();
    if (loader) loader->autorelease();
    return loader;
}

LabelBMFontLoader::~LabelBMFontLoader() = default;

// The label has neither font nor text yet; both come from the handlers below.
Node* LabelBMFontLoader::createNode(Node*, QORReader*) {
    return Label::create();
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const char* propertyName,
                                                const char* fntFile, QORReader* reader) {
    // Null for a node that is not a Label, which sends the property on to the base.
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "fntFile")) {
        label->setBMFontFilePath(fntFile, engine::Vec2::ZERO, 0);
        return;
    }
    NodeLoader::onHandlePropTypeFntFile(node, parent, propertyName, fntFile, reader);
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const char* propertyName,
                                             const char* text, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // The text is stored under "string" and arrives through the text handler, not a string one.
    if (label && isPropertyName(propertyName, "string")) {
        label->setString(text);
        return;
    }
    NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

void LabelBMFontLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* propertyName,
                                                  const engine::BlendFunc& blendFunc, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "blendFunc")) {
        label->setBlendFunc(blendFunc);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
