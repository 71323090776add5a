#pragma once
// The revive offer after the plane is lost.

#include "ui/WqCoreLayer.h"

class GameReviveView : public WqCoreLayer {
public:
    static GameReviveView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Fills and shows the revive popup.
    void show(int a, int b);
};

class GameReviveViewLoader : public LayerLoader {
public:
    static GameReviveViewLoader* loader();
    ~GameReviveViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
