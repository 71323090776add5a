#pragma once
// The quit confirmation of a battle, opened over the pause screen: yes leaves the battle for
// the map, no closes the confirmation and the battle stays paused.

#include <functional>

#include "ui/WqCoreLayer.h"

class GameQuitView : public WqCoreLayer {
public:
    static GameQuitView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Shown on "label_level" when the scene file has it.
    void setLevel(int level);

    void onClickBtn1(engine::Ref* sender, int controlEvent);
    void onClickBtn2(engine::Ref* sender, int controlEvent);

    // Set by the pause screen: yes, no.
    std::function<void()> _onYes = [] {};
    std::function<void()> _onNo = [] {};
};

class GameQuitViewLoader : public LayerLoader {
public:
    static GameQuitViewLoader* loader();
    ~GameQuitViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
