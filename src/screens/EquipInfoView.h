#pragma once
// One item's details with its equip, unequip and level-up actions.

#include <functional>

#include "ui/WqCoreLayer.h"

class EquipInfoView : public WqCoreLayer {
public:
    static EquipInfoView* create();

    std::function<void()> _onEquip = [] {};
    std::function<void()> _onUnEquip = [] {};
    std::function<void()> _onClose = [] {};
    std::function<void()> _onBuy = [] {};
};

class EquipInfoViewLoader : public LayerLoader {
public:
    static EquipInfoViewLoader* loader();
    ~EquipInfoViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
