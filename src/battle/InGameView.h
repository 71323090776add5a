#pragma once
// The battle HUD.

#include <functional>

#include "ui/WqCoreLayer.h"

class InGameView : public WqCoreLayer {
public:
    static InGameView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Called when the player pauses the battle.
    std::function<void()> _onPause = [] {};
};

class InGameViewLoader : public LayerLoader {
public:
    static InGameViewLoader* loader();
    ~InGameViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
