#pragma once
// The defeat summary, also shown by the menus' top bar.

#include "ui/WqCoreLayer.h"

class GameDeadView : public WqCoreLayer {
public:
    static GameDeadView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Fills and shows the defeat summary.
    void show(int a, int b);
};

class GameDeadViewLoader : public LayerLoader {
public:
    static GameDeadViewLoader* loader();
    ~GameDeadViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
