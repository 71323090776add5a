#pragma once
// The unlock animation of the shop, equipment and talent systems ("outgame_unlock"). The
// screen's button, shown once the unlock timeline has played, completes it.

#include <functional>

#include "ui/WqCoreLayer.h"

class UnLockView : public WqCoreLayer {
public:
    static UnLockView* create();

    // Reads the scene file "outgame_unlock" and returns its root, the unlock screen (none when
    // the file cannot be read).
    static UnLockView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Completes the screen once: a second tap would switch the screen again.
    void onClickBtn(engine::Ref* sender, int controlEvent);

    bool getIsCompleted() const { return _completed; }

    // The completion, set by the screen switcher.
    std::function<void()> _onClick = [] {};

private:
    bool _completed = false;
};

class UnLockViewLoader : public LayerLoader {
public:
    static UnLockViewLoader* loader();
    ~UnLockViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
