#pragma once
// The tutorial variant of the skill draw.

#include "ui/WqCoreLayer.h"

class inGameSelectTechView : public WqCoreLayer {
public:
    static inGameSelectTechView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class inGameSelectTechViewLoader : public LayerLoader {
public:
    static inGameSelectTechViewLoader* loader();
    ~inGameSelectTechViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
