#pragma once
// The tutorial variant of the skill draw.

#include <functional>

#include "ui/WqCoreLayer.h"

class inGameSelectTechView : public WqCoreLayer {
public:
    static inGameSelectTechView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Set by its creator: called with its time argument when the last timeline has played.
    std::function<void(float)> _onComplete = [](float) {};
};

class inGameSelectTechViewLoader : public LayerLoader {
public:
    static inGameSelectTechViewLoader* loader();
    ~inGameSelectTechViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
