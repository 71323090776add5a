#pragma once
// A reusable button widget of the scene files. Its control names one of three handlers: a
// plain click that plays the button's "onClick" timeline, and two disabled clicks that explain
// why the battle cannot start (no energy: hint, sound and the energy-purchase popup; no weapon:
// hint and sound). A "cf1" callback keyframe of its timeline reaches callFuncCallback. Once
// loaded, its "label_energy" shows the energy a level costs.

#include <functional>

#include "ui/WqCoreLayer.h"

class QXButton : public WqCoreLayer {
public:
    static QXButton* create();
    ~QXButton() override;

    void onEnter() override;
    void onExit() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    QORCallFuncHandler onResolveQORCCCallFuncSelector(engine::Ref* target, const char* selectorName) override;

    void onClick(engine::Ref* sender, int controlEvent);
    void onClickDisable(engine::Ref* sender, int controlEvent);
    void onClickWeaponDisable(engine::Ref* sender, int controlEvent);
    void _bind_callFunc_cf1(engine::Node* node);

    // Called by the timeline's "cf1" keyframe with the node that runs the timeline.
    std::function<void(engine::Node* node)> callFuncCallback;

private:
    void playHint(const char* sequenceName);
};

class QXButtonLoader : public LayerLoader {
public:
    static QXButtonLoader* loader();
    ~QXButtonLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
