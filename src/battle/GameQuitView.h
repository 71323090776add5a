#pragma once
// The quit confirmation of a battle.

#include "ui/WqCoreLayer.h"

class GameQuitView : public WqCoreLayer {
public:
    static GameQuitView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class GameQuitViewLoader : public LayerLoader {
public:
    static GameQuitViewLoader* loader();
    ~GameQuitViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
