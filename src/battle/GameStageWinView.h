#pragma once
// The stage-cleared card between the stage levels of one map level: the stage's gems, coins
// and three design rewards. The battle director adds it, fills it and decides what follows its
// continue button; the card never removes itself.

#include <functional>

#include "ui/WqCoreLayer.h"

class GameStageWinView : public WqCoreLayer {
public:
    static GameStageWinView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void initView(int levelId, int gems, int coins, int type1, int type2, int type3, int amount1, int amount2,
                  int amount3);
    // The continue button: only the callback, each press (the director's one-shot does not stack).
    void onContinue(engine::Ref* sender, int controlEvent);

    // Set by the battle director right after initView.
    std::function<void()> _onContinue = [] {};
};

class GameStageWinViewLoader : public LayerLoader {
public:
    static GameStageWinViewLoader* loader();
    ~GameStageWinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
