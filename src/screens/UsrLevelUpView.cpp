#include "screens/UsrLevelUpView.h"

UsrLevelUpView* UsrLevelUpView::create() {
    return engine::createWithInit<UsrLevelUpView>();
}

UsrLevelUpViewLoader* UsrLevelUpViewLoader::loader() {
    auto* loader = new (std::nothrow) UsrLevelUpViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

UsrLevelUpViewLoader::~UsrLevelUpViewLoader() = default;

engine::Node* UsrLevelUpViewLoader::createNode(engine::Node*, QORReader*) {
    return UsrLevelUpView::create();
}
