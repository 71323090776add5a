#pragma once
// One offered skill of the three-choice draw.

#include "ui/WqCoreLayer.h"

class SkillLayer : public WqCoreLayer {
public:
    static SkillLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
};

class SkillLayerLoader : public LayerLoader {
public:
    static SkillLayerLoader* loader();
    ~SkillLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
