#pragma once
// Text labels: "fontName" (FontTTF: a font file when one of that name exists, a system font
// otherwise), "fontSize" (FloatScale, of the kind the last "fontName" chose), "string" (Text),
// "horizontalAlignment", "verticalAlignment" (IntegerLabeled: left/top 0, centre 1,
// right/bottom 2; others are ignored), "dimensions" (Size), "blendFunc" (BlendFunc).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 Reader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    Reader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              Reader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        Reader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;

private:
    bool _fontIsFile = false; // what the last "fontName" found
};

} // namespace ccb
} // namespace engine
