#pragma once
// The three-choice skill draw.

#include "ui/WqCoreLayer.h"

namespace ingameselectskillview {

class InGameSelectSkillView : public WqCoreLayer {
public:
    static InGameSelectSkillView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class InGameSelectSkillViewLoader : public LayerLoader {
public:
    static InGameSelectSkillViewLoader* loader();
    ~InGameSelectSkillViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};

} // namespace ingameselectskillview
