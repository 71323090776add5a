#pragma once
// The player level-up rewards.

#include "ui/WqCoreLayer.h"

class UsrLevelUpView : public WqCoreLayer {
public:
    static UsrLevelUpView* create();
};

class UsrLevelUpViewLoader : public LayerLoader {
public:
    static UsrLevelUpViewLoader* loader();
    ~UsrLevelUpViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
