#pragma once
// Bitmap-font labels: "fntFile" (FntFile, under the reader's root path), "string" (Text),
// "blendFunc" (BlendFunc).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 Reader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
};

} // namespace ccb
} // namespace engine
