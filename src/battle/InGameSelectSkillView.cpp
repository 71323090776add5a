#include "battle/InGameSelectSkillView.h"

namespace ingameselectskillview {

InGameSelectSkillView* InGameSelectSkillView::create() {
    return engine::createWithInit<InGameSelectSkillView>();
}

QORControlHandler InGameSelectSkillView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                       const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void InGameSelectSkillView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

InGameSelectSkillViewLoader* InGameSelectSkillViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameSelectSkillViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameSelectSkillViewLoader::~InGameSelectSkillViewLoader() = default;

engine::Node* InGameSelectSkillViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameSelectSkillView::create();
}

} // namespace ingameselectskillview
