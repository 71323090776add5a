#pragma once
// Loads the zoom-on-press scene button QORNodeButton: zoom switch, preferred size (the authoring
// tool's "preferedSize") and scale ratio, on top of the control properties.

#include "scene/ControlLoader.h"

class QORNodeButtonLoader : public ControlLoader {
public:
    static QORNodeButtonLoader* loader();
    ~QORNodeButtonLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
};
