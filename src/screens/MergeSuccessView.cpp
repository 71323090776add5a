#include "screens/MergeSuccessView.h"

MergeSuccessView* MergeSuccessView::create() {
    return engine::createWithInit<MergeSuccessView>();
}

MergeSuccessViewLoader* MergeSuccessViewLoader::loader() {
    auto* loader = new (std::nothrow) MergeSuccessViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

MergeSuccessViewLoader::~MergeSuccessViewLoader() = default;

engine::Node* MergeSuccessViewLoader::createNode(engine::Node*, QORReader*) {
    return MergeSuccessView::create();
}
