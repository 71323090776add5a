#pragma once
// The result of merging everything at once.

#include "ui/WqCoreLayer.h"

class MergeAllSuccessView : public WqCoreLayer {
public:
    static MergeAllSuccessView* create();
};

class MergeAllSuccessViewLoader : public LayerLoader {
public:
    static MergeAllSuccessViewLoader* loader();
    ~MergeAllSuccessViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
