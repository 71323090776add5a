#pragma once
// The victory screen.

#include "ui/WqCoreLayer.h"

class GameWinView : public WqCoreLayer {
public:
    static GameWinView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Fills the victory screen: stage results, rewards and times.
    void showWin(int a, int b, int c, int d, int e, int f, int g, int h);
    // Fills the designs won, per kind.
    void setDesignInfo(int a, int b, int c, int d, int e, int f);
};

class GameWinViewLoader : public LayerLoader {
public:
    static GameWinViewLoader* loader();
    ~GameWinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
