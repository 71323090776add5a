/*
 * Fills a label whose font is either a font file or a system font. The fontName handler decides
 * which by looking for the file and remembers the answer in _fontIsFile; the fontSize handler
 * reads it to set the size on the same kind of font. A label's fontName must therefore be handled
 * before its fontSize. The other handlers do not depend on that flag, and whatever is not
 * recognised goes to NodeLoader.
 */
#include "scene/LabelTTFLoader.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "scene/LoaderNames.h"

using engine::Label;
using engine::Node;

// Null when the allocation fails; otherwise autoreleased, so a caller that keeps the loader
// retains it.
LabelTTFLoader* LabelTTFLoader::loader() {
    auto* loader = new (std::nothrow) LabelTTFLoader();
    if (loader) loader->autorelease();
    return loader;
}

LabelTTFLoader::~LabelTTFLoader() = default;

Node* LabelTTFLoader::createNode(Node*, QORReader*) {
    return Label::create();
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const char* propertyName,
                                             const char* fontTTF, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "fontName")) {
        // Kept in the loader, not in the label, so it holds the answer for the last fontName
        // handled, until the next one replaces it.
        _fontIsFile = engine::FileUtils::getInstance()->isFileExist(fontTTF);
        if (_fontIsFile) {
            // Works on a copy of the label's configuration and changes only the path, so a size or
            // other setting already there survives.
            engine::TTFConfig config = label->getTTFConfig();
            config.fontFilePath = fontTTF;
            label->setTTFConfig(config);
        } else {
            // No such file: the same text is taken as the name of a system font.
            label->setSystemFontName(fontTTF);
        }
        return;
    }
    NodeLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
}

void LabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const char* propertyName,
                                                float floatScale, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "fontSize")) {
        // The size has to go where the font went: into the TTF configuration for a file, into the
        // system font size otherwise.
        if (_fontIsFile) {
            // Read back from the label so that the path set by fontName is kept when the whole
            // configuration is set again.
            engine::TTFConfig config = label->getTTFConfig();
            config.fontSize = floatScale;
            label->setTTFConfig(config);
        } else {
            label->setSystemFontSize(floatScale);
        }
        return;
    }
    NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
}

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const char* propertyName,
                                          const char* text, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "string")) {
        label->setString(text);
        return;
    }
    NodeLoader::onHandlePropTypeText(node, parent, propertyName, text, reader);
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName,
                                                    int value, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "horizontalAlignment")) {
        // setAlignment takes both axes at once, so the other one is read back from the label and
        // passed unchanged. The two properties can thus come in either order without undoing each
        // other.
        label->setAlignment(static_cast<engine::TextHAlignment>(value), label->getVerticalAlignment());
    } else if (label && isPropertyName(propertyName, "verticalAlignment")) {
        label->setAlignment(label->getHorizontalAlignment(), static_cast<engine::TextVAlignment>(value));
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
    }
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const char* propertyName,
                                          const engine::Size& size, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "dimensions")) {
        // The size is that of the label's text box, given as separate width and height.
        label->setDimensions(size.width, size.height);
        return;
    }
    NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void LabelTTFLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* propertyName,
                                               const engine::BlendFunc& blendFunc, QORReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && isPropertyName(propertyName, "blendFunc")) {
        label->setBlendFunc(blendFunc);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
