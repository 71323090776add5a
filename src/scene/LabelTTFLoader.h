#pragma once
// Loads a TTF label (a plain engine label): font, size, text, alignments, dimensions and blend
// function.
//
// "fontName" picks the kind of font: a name the file layer finds is a TrueType font file, any
// other a system font. The loader remembers the pick (not the label), and every later
// "fontSize" follows it, also on a later label whose file gives no "fontName".

#include "scene/NodeLoader.h"

class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();
    ~LabelTTFLoader() override;

    // The pick of the last "fontName" (a system font before any).
    bool isFontFile() const { return _fontIsFile; }

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fontTTF, QORReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, QORReader* reader) override;
    void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const char* text, QORReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;

private:
    bool _fontIsFile = false;
};
