#pragma once
// The in-battle pause screen.

#include <functional>

#include "ui/WqCoreLayer.h"

class GamePauseView : public WqCoreLayer {
public:
    static GamePauseView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The level the screen shows and passes on to the quit confirmation.
    void setLevel(int level);
    int getLevel() const { return _level; }

    // Set by the battle director: the player resumes.
    std::function<void()> _onResume = [] {};

private:
    int _level = 0;
};

class GamePauseViewLoader : public LayerLoader {
public:
    static GamePauseViewLoader* loader();
    ~GamePauseViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
