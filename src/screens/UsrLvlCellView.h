#pragma once
// The player-level cell through which the battle adds experience.

#include "ui/WqCoreLayer.h"

class UsrLvlCellView : public WqCoreLayer {
public:
    static UsrLvlCellView* create();
};

class UsrLvlCellViewLoader : public LayerLoader {
public:
    static UsrLvlCellViewLoader* loader();
    ~UsrLvlCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
