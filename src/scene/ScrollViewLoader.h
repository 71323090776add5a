/*
 * Declares the loader that turns typed scene properties into calls on a scroll view. The handlers
 * are protected overrides, and they hand unrecognised properties back to NodeLoader.
 */
#pragma once
// Loads the engine's scroll view. Its "contentSize" is the visible area (the view size); what
// scrolls is the sub-scene named by "container".

#include "scene/NodeLoader.h"

class ScrollViewLoader : public NodeLoader {
public:
    // Returns an autoreleased loader, or null when allocation fails.
    static ScrollViewLoader* loader();
    ~ScrollViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, QORReader* reader) override;
    // Takes the already built sub-scene node; null leaves the view's container as it is.
    void onHandlePropTypeQORFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Node* qorFileNode, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    // Takes "direction", stored as the number of a ScrollView::Direction value.
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override;
};
