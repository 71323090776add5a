#pragma once
// The player level-up popup ("outgame_LevelUp"): the old and the new level
// ("label_userlevel1", "label_userlevel2") and the rewards, the level's gems in the cell
// "ccb_gem" and 10 energy in "ccb_energy". Its button ("onClickBtn") plays "out" and then runs
// the close callback and removes the popup. It blocks the touches beneath it.

#include <functional>

#include "ui/WqCoreLayer.h"

class UsrLevelUpView : public WqCoreLayer {
public:
    static UsrLevelUpView* create();
    // Reads "outgame_LevelUp"; none when it cannot be read.
    static UsrLevelUpView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void setInfo(int oldLevel, int newLevel, int gems);
    void onClickBtn(engine::Ref* sender, int controlEvent);

    // Set by the level cell right after setInfo.
    std::function<void()> closeCallback;

private:
    bool _pressed = false;
};

class UsrLevelUpViewLoader : public LayerLoader {
public:
    static UsrLevelUpViewLoader* loader();
    ~UsrLevelUpViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
