#pragma once
// The tutorial of the three-choice draw: five timelines, one button a step. Every button stays
// disabled until the timeline before it has played, and a step's timeline, once started, takes
// no further step until it has played. After the last one the completion callback runs; the
// overlay then takes no step at all and its owner removes it.

#include <functional>

#include "ui/WqCoreLayer.h"

namespace engine {
class Control;
}

class inGameSelectTechView : public WqCoreLayer {
public:
    static inGameSelectTechView* create();

    // Binds "OnShowAnim2", "OnShowAnim3", "OnShowAnim4" and "OnShowAnimOut", and nothing else.
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void OnShowAnim2(engine::Ref* sender, int controlEvent);
    void OnShowAnim3(engine::Ref* sender, int controlEvent);
    void OnShowAnim4(engine::Ref* sender, int controlEvent);
    void OnShowAnimOut(engine::Ref* sender, int controlEvent);

    bool isBusy() const { return _busy; }

    // Set by its creator: called with its time argument when the last timeline has played.
    std::function<void(float)> _onComplete = [](float) {};

private:
    // Plays the step's timeline and, once it has played, runs then under the key.
    void playStep(const char* timeline, const char* key, const std::function<void(float)>& then);
    // The next step's button can be pressed; the step is over.
    void unlock(engine::Control* button);

    bool _busy = false;
    // Held by the member list.
    engine::Control* _btnNext1 = nullptr;
    engine::Control* _btnNext2 = nullptr;
    engine::Control* _btnConfirm = nullptr;
    engine::Control* _btnStart = nullptr;
};

class inGameSelectTechViewLoader : public LayerLoader {
public:
    static inGameSelectTechViewLoader* loader();
    ~inGameSelectTechViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
