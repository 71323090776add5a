#include "screens/MergeAllSuccessView.h"

MergeAllSuccessView* MergeAllSuccessView::create() {
    return engine::createWithInit<MergeAllSuccessView>();
}

MergeAllSuccessViewLoader* MergeAllSuccessViewLoader::loader() {
    auto* loader = new (std::nothrow) MergeAllSuccessViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

MergeAllSuccessViewLoader::~MergeAllSuccessViewLoader() = default;

engine::Node* MergeAllSuccessViewLoader::createNode(engine::Node*, QORReader*) {
    return MergeAllSuccessView::create();
}
