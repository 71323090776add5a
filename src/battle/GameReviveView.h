#pragma once
// The revive offer after the plane is lost.

#include <functional>

#include "ui/WqCoreLayer.h"

class GameReviveView : public WqCoreLayer {
public:
    static GameReviveView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Fills and shows the revive popup: which offer this is (the deaths so far) and the
    // player's coins.
    void show(int a, int b);
    int getOfferNum() const { return _offerNum; }
    int getCoins() const { return _coins; }

    // Set by the battle director: the player gives up, or revives.
    std::function<void()> _onGiveUp = [] {};
    std::function<void()> _onRevive = [] {};

private:
    bool _busy = false;
    int _offerNum = 0;
    int _coins = 0;
};

class GameReviveViewLoader : public LayerLoader {
public:
    static GameReviveViewLoader* loader();
    ~GameReviveViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
