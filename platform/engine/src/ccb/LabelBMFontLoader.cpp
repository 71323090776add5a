/*
 * Builds labels that use a bitmap font and applies the font file, text and blend function read
 * from the document. Each handler takes the one property name it knows and leaves other names to
 * NodeLoader, which logs them.
 */
#include "engine/ccb/LabelBMFontLoader.h"

#include "engine/Label.h"

namespace engine {
namespace ccb {

LabelBMFontLoader* LabelBMFontLoader::create() {
    return createWithInit<LabelBMFontLoader>();
}

// Handlers cast the node to Label without a check, so an override of this method has to return a
// Label too.
Node* LabelBMFontLoader::createNode(Node*, Reader*) {
    return Label::create();
}

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                const std::string& value, Reader* reader) {
    if (name != "fntFile") return NodeLoader::onHandlePropTypeFntFile(node, parent, name, value, reader);
    // The path already has the scene root in front; parsePropTypeFntFile adds it.
    static_cast<Label*>(node)->setBMFontFilePath(value); // logs a file it cannot read
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                             const std::string& value, Reader* reader) {
    if (name != "string") return NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
    static_cast<Label*>(node)->setString(value);
}

void LabelBMFontLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                  const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<Label*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
