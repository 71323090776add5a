#include "screens/TalentView.h"

TalentView* TalentView::create() {
    return engine::createWithInit<TalentView>();
}

TalentViewLoader* TalentViewLoader::loader() {
    auto* loader = new (std::nothrow) TalentViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentViewLoader::~TalentViewLoader() = default;

engine::Node* TalentViewLoader::createNode(engine::Node*, QORReader*) {
    return TalentView::create();
}
