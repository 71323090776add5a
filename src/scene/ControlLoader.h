#pragma once
// The base of the loaders of engine controls: enabled and selected flags, and "ccControl", which
// binds the file's handler to the control events it names. It builds no node itself.

#include "scene/NodeLoader.h"

class ControlLoader : public NodeLoader {
public:
    ~ControlLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override = 0;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      BlockControlData* blockControlData, QORReader* reader) override;
};
