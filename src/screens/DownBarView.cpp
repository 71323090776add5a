#include "screens/DownBarView.h"

#include "ui/WqClassLoader.h"
#include "engine/Log.h"

DownBarView* DownBarView::create() {
    return engine::createWithInit<DownBarView>();
}

DownBarView* DownBarView::Layer() {
    return dynamic_cast<DownBarView*>(loadFromCCB("downbar", nullptr));
}

void DownBarView::showMapView() {
    engine::log("DownBarView::showMapView");
}

void DownBarView::showShopView() {
    engine::log("DownBarView::showShopView");
}

void DownBarView::showEquipView() {
    engine::log("DownBarView::showEquipView");
}

DownBarViewLoader* DownBarViewLoader::loader() {
    auto* loader = new (std::nothrow) DownBarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

DownBarViewLoader::~DownBarViewLoader() = default;

engine::Node* DownBarViewLoader::createNode(engine::Node*, QORReader*) {
    return DownBarView::create();
}
