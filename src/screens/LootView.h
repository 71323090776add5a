#pragma once
// A level's crate opened ("outGame_loot"): the crate's look and name by its kind, and up to six
// of its items, which are added to the player's equipment as the view is filled. Nothing opens
// it yet. "onContinue" runs the continue callback and removes the view.

#include <functional>

#include "ui/WqCoreLayer.h"

class LootView : public WqCoreLayer {
public:
    static constexpr int kCells = 6;

    static LootView* create();
    // Reads "outGame_loot" with no owner; none when it cannot be read.
    static LootView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Grants and shows the stage level's crate; a level without one shows nothing and grants
    // nothing.
    void setLevel(int level);
    void onContinue(engine::Ref* sender, int controlEvent);

    std::function<void()> _onContinue;

private:
    bool _done = false;
};

class LootViewLoader : public LayerLoader {
public:
    static LootViewLoader* loader();
    ~LootViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
