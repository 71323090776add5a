#pragma once
// The reward fly-in popup: it credits and shows what was won.

#include "ui/WqCoreLayer.h"

class RewardView : public WqCoreLayer {
public:
    static RewardView* create();

    // The amounts and kinds of the reward.
    void setInfo(int a, int b, int c, int d, int e, int f);
};

class RewardViewLoader : public LayerLoader {
public:
    static RewardViewLoader* loader();
    ~RewardViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
