#include "battle/SkillLayer.h"

SkillLayer* SkillLayer::create() {
    return engine::createWithInit<SkillLayer>();
}

QORControlHandler SkillLayer::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void SkillLayer::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

SkillLayerLoader* SkillLayerLoader::loader() {
    auto* loader = new (std::nothrow) SkillLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

SkillLayerLoader::~SkillLayerLoader() = default;

engine::Node* SkillLayerLoader::createNode(engine::Node*, QORReader*) {
    return SkillLayer::create();
}
