#pragma once
// The defeat summary: the level and its coins, with three ways out (the level map, the
// hangar, a replay of the level). Each way out is taken once.

#include "ui/WqCoreLayer.h"

class GameDeadView : public WqCoreLayer {
public:
    static GameDeadView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Fills and shows the defeat summary.
    void show(int level, int coins);
    void initLabel();
    int getLevel() const { return _level; }
    int getCoins() const { return _coins; }

    void OnShowMapView(engine::Ref* sender, int controlEvent);
    void OnShowUpgradeView(engine::Ref* sender, int controlEvent);
    void OnShowReplay(engine::Ref* sender, int controlEvent);

private:
    // False when a button was pressed before; otherwise marks it and posts the event.
    bool press(const char* event);

    bool _pressed = false;
    int _level = 0;
    int _coins = 0;
};

class GameDeadViewLoader : public LayerLoader {
public:
    static GameDeadViewLoader* loader();
    ~GameDeadViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
