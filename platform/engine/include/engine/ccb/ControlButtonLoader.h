#pragma once
// Control buttons: "zoomOnTouchDown" (Check), "preferedSize" (Size, so spelled in the files),
// "scaleRatio" (Float), "labelAnchorPoint" (Point), and per state ("|1" normal, "|2"
// highlighted, "|3" disabled): "title|n" (String), "titleTTF|n" (FontTTF), "titleTTFSize|n"
// (FloatScale), "titleColor|n" (Color3), "backgroundSpriteFrame|n" (SpriteFrame; a frame that
// did not resolve changes nothing).

#include "engine/ccb/ControlLoader.h"

namespace engine {
namespace ccb {

class ControlButtonLoader : public ControlLoader {
public:
    static ControlButtonLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                Reader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 Reader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    Reader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               Reader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                               Reader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              Reader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                Reader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     Reader* reader) override;
};

} // namespace ccb
} // namespace engine
