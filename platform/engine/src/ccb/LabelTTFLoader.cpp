/*
 * Builds labels whose font is either a font file or a system font, and applies the text properties
 * read from the document. The handler for the font name decides which kind it is and keeps the
 * answer in the loader, where the font size handler reads it. The font name therefore has to be
 * handled before the size, or the size goes to whichever kind was set last.
 */
#include "engine/ccb/LabelTTFLoader.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace engine {
namespace ccb {

LabelTTFLoader* LabelTTFLoader::create() {
    return createWithInit<LabelTTFLoader>();
}

Node* LabelTTFLoader::createNode(Node*, Reader*) {
    return Label::create();
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                             const std::string& value, Reader* reader) {
    if (name != "fontName") return NodeLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
    auto* label = static_cast<Label*>(node);
    // The document does not say which kind of name this is: an existing file is loaded as a font,
    // and a name that is no file, or is empty, is taken as a system font.
    _fontIsFile = !value.empty() && FileUtils::getInstance()->isFileExist(value);
    if (_fontIsFile) {
        // Change a copy of the current config, so that the label keeps its other font settings,
        // such as the size.
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = value;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontName(value);
    }
}

void LabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name,
                                                float value, Reader* reader) {
    if (name != "fontSize") return NodeLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    auto* label = static_cast<Label*>(node);
    // The size must go to the same font kind that the name chose, because the label has separate
    // setters for the two.
    if (_fontIsFile) {
        TTFConfig config = label->getTTFConfig();
        config.fontSize = value;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontSize(value);
    }
}

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                          const std::string& value, Reader* reader) {
    if (name != "string") return NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
    static_cast<Label*>(node)->setString(value);
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                    int value, Reader* reader) {
    auto* label = static_cast<Label*>(node);
    // Both alignments share one range check, so unknown names have to leave before it; otherwise
    // their values would be judged as alignments.
    bool horizontal = name == "horizontalAlignment";
    if (!horizontal && name != "verticalAlignment")
        return NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    // Checked before the casts below, which would turn a number such as 3 into an enum value
    // without complaint. The label keeps its present alignment.
    if (value < 0 || value > 2) {
        engine::log("ccb: label alignment %d is none of 0, 1, 2", value);
        return;
    }
    if (horizontal)
        label->setHorizontalAlignment(static_cast<TextHAlignment>(value));
    else
        label->setVerticalAlignment(static_cast<TextVAlignment>(value));
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                          const Size& value, Reader* reader) {
    if (name != "dimensions") return NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    static_cast<Label*>(node)->setDimensions(value.width, value.height);
}

void LabelTTFLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                               const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<Label*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
