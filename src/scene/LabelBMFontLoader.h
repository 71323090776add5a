#pragma once
// Loads a bitmap-font label (a plain engine label given a ".fnt" file): font file, text and
// blend function.

#include "scene/NodeLoader.h"

class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();
    ~LabelBMFontLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    // The font's own size, no image offset. A file that cannot be read leaves the label as it was.
    void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fntFile, QORReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const char* text, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
};
