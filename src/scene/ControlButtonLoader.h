/*
 * Declares a loader that adds the button's own properties on top of those ControlLoader handles.
 * The reader's values arrive by type, one virtual handler per type, and each override here claims
 * the names it knows and forwards the rest to the same handler of the base.
 */
#pragma once
// Loads the engine's control button: zoom, preferred size and ratio, the title's anchor, and the
// per-state title, font, font size, title colour and background. A per-state property ends in
// "|1" (normal), "|2" (highlighted) or "|3" (disabled, the engine's state 4).

#include "scene/ControlLoader.h"

// Has no fields of its own: what a handler needs comes in through its arguments.
class ControlButtonLoader : public ControlLoader {
public:
    // Autoreleased, or null when memory runs out.
    static ControlButtonLoader* loader();
    ~ControlButtonLoader() override;

protected:
    // Supplies the node that ControlLoader leaves pure virtual.
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Vec2& point, QORReader* reader) override;
    // Takes the title text for one state; the suffix of propertyName says which.
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* string, QORReader* reader) override;
    void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const char* fontTTF, QORReader* reader) override;
    void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    float floatScale, QORReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const engine::Color3B& color, QORReader* reader) override;
    // A null spriteFrame under a matching name changes nothing on the button.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
};
