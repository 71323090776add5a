/*
 * Builds a bare layer, with init left wholly to Layer.
 */
#include "screens/EquipView.h"

EquipView* EquipView::create() {
    return engine::createWithInit<EquipView>();
}

bool EquipView::init() {
    return Layer::init();
}

void EquipView::updateView() {}

void EquipView::addTech() {}
