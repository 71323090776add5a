#pragma once
// The in-battle pause screen.

#include "ui/WqCoreLayer.h"

class GamePauseView : public WqCoreLayer {
public:
    static GamePauseView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class GamePauseViewLoader : public LayerLoader {
public:
    static GamePauseViewLoader* loader();
    ~GamePauseViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
