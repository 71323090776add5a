#pragma once
// The unlock animation of the shop, equipment and talent systems.

#include <functional>

#include "ui/WqCoreLayer.h"

class UnLockView : public WqCoreLayer {
public:
    static UnLockView* create();

    // Reads the scene file "outgame_unlock" and returns its root, the unlock screen (none when
    // the file cannot be read).
    static UnLockView* Layer();

    // Its unlock sequence reports the end to _onClick.
    void completedAnimationSequenceNamed(const char* name) override;

    // Called when an unlock timeline has ended.
    std::function<void()> _onClick = [] {};
};

class UnLockViewLoader : public LayerLoader {
public:
    static UnLockViewLoader* loader();
    ~UnLockViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
