#pragma once
// The talent tree.

#include "ui/WqCoreLayer.h"

class TalentView : public WqCoreLayer {
public:
    static TalentView* create();
};

class TalentViewLoader : public LayerLoader {
public:
    static TalentViewLoader* loader();
    ~TalentViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
