#pragma once
// The result of one merge.

#include "ui/WqCoreLayer.h"

class MergeSuccessView : public WqCoreLayer {
public:
    static MergeSuccessView* create();
};

class MergeSuccessViewLoader : public LayerLoader {
public:
    static MergeSuccessViewLoader* loader();
    ~MergeSuccessViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
