#pragma once
// The talent tree, the tab bar's talent page ("outGame_talent_bg"). Until the tree is built,
// its refreshes and its tutorial do nothing.

#include "ui/WqCoreLayer.h"

class TalentView : public WqCoreLayer {
public:
    static TalentView* create();

    void updateView() {}
    void updateNotice() {}
    void addTech() {}
};

class TalentViewLoader : public LayerLoader {
public:
    static TalentViewLoader* loader();
    ~TalentViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
