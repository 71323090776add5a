#include "screens/EquipView.h"

#include "engine/LayerColor.h"
#include "screens/EquipScrollView.h"

EquipView* EquipView::create() {
    return engine::createWithInit<EquipView>();
}

bool EquipView::init() {
    return Layer::init();
}

void EquipView::onEnter() {
    Layer::onEnter();
    if (_scroll) return;
    _scroll =
        EquipScrollView::create(engine::LayerColor::create(engine::Color4B(engine::Color3B::GRAY, 255)));
    if (!_scroll) return;
    _scroll->setPosition(0, 0);
    addChild(_scroll);
}

void EquipView::updateView() {
    if (_scroll) _scroll->updateView();
}

void EquipView::addTech() {
    if (_scroll) _scroll->addTech();
}
