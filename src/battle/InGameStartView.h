#pragma once
// The overlay that opens a battle.

#include "ui/WqCoreLayer.h"

class InGameStartView : public WqCoreLayer {
public:
    static InGameStartView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class InGameStartViewLoader : public LayerLoader {
public:
    static InGameStartViewLoader* loader();
    ~InGameStartViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
