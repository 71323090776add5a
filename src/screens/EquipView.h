#pragma once
// The equipment page of the tab bar: a plain layer that will hold the equipped slots and the
// inventory. Until they are built the page is empty and its refresh and tutorial do nothing.

#include "engine/Scene.h"

class EquipView : public engine::Layer {
public:
    static EquipView* create();
    bool init() override;

    void updateView();
    void addTech();
};
