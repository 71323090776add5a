#pragma once
// The debug panel.

#include "ui/WqCoreLayer.h"

class DebugView : public WqCoreLayer {
public:
    static DebugView* create();
};

class DebugViewLoader : public LayerLoader {
public:
    static DebugViewLoader* loader();
    ~DebugViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
