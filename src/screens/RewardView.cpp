#include "screens/RewardView.h"

#include "engine/Log.h"

RewardView* RewardView::create() {
    return engine::createWithInit<RewardView>();
}

void RewardView::setInfo(int a, int b, int c, int d, int e, int f) {
    engine::log("RewardView::setInfo %d %d %d %d %d %d", a, b, c, d, e, f);
}

RewardViewLoader* RewardViewLoader::loader() {
    auto* loader = new (std::nothrow) RewardViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

RewardViewLoader::~RewardViewLoader() = default;

engine::Node* RewardViewLoader::createNode(engine::Node*, QORReader*) {
    return RewardView::create();
}
