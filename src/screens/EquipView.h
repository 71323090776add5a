#pragma once
// The equipment page of the tab bar: a plain layer holding the page's scroll (slots above the
// inventory), created when the page first enters.

#include "engine/Scene.h"

class EquipScrollView;

class EquipView : public engine::Layer {
public:
    static EquipView* create();
    bool init() override;
    void onEnter() override;

    void updateView();
    void addTech();

    EquipScrollView* getScrollView() const { return _scroll; }

private:
    EquipScrollView* _scroll = nullptr; // a child
};
