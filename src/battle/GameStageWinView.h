#pragma once
// The result of one stage within a map level.

#include "ui/WqCoreLayer.h"

class GameStageWinView : public WqCoreLayer {
public:
    static GameStageWinView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class GameStageWinViewLoader : public LayerLoader {
public:
    static GameStageWinViewLoader* loader();
    ~GameStageWinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
