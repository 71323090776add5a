#include "screens/GoodsPurchaseView.h"

GoodsPurchaseView* GoodsPurchaseView::create() {
    return engine::createWithInit<GoodsPurchaseView>();
}

GoodsPurchaseViewLoader* GoodsPurchaseViewLoader::loader() {
    auto* loader = new (std::nothrow) GoodsPurchaseViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsPurchaseViewLoader::~GoodsPurchaseViewLoader() = default;

engine::Node* GoodsPurchaseViewLoader::createNode(engine::Node*, QORReader*) {
    return GoodsPurchaseView::create();
}
