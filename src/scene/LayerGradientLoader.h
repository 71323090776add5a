/*
 * Extends the layer loader by overriding one handler per value type, so a new gradient property of
 * one of these types belongs in that type's override.
 */
#pragma once
// Loads the engine's gradient layer: start and end colours and opacities, direction vector and
// blend function.

#include "scene/LayerLoader.h"

class LayerGradientLoader : public LayerLoader {
public:
    static LayerGradientLoader* loader();
    ~LayerGradientLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    // Takes "startColor" and "endColor"; other names go to the base handler.
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const engine::Color3B& color, QORReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, QORReader* reader) override;
    // Takes only "vector", which has no units.
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Vec2& point, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
};
