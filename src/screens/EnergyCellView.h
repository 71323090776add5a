#pragma once
// The energy cell of the top bar: "label_time" (time to the next point) and "label_energy"
// ("%d/100"). Each refresh runs the regeneration (one point per 420 s below 100) and plays
// "full" or "refill" as the bar changes between them; its button ("onClickBtn") opens the
// energy gift "outGame_buyEnergy" on the running scene.

#include "ui/WqCoreLayer.h"

class EnergyCellView : public WqCoreLayer {
public:
    static EnergyCellView* create();

    void onEnter() override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void updateLabel();
    void onClickBtn(engine::Ref* sender, int controlEvent);

private:
    // The state timeline last played: 0 none, 1 "full", 2 "refill".
    int _shownState = 0;
};

class EnergyCellViewLoader : public LayerLoader {
public:
    static EnergyCellViewLoader* loader();
    ~EnergyCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
