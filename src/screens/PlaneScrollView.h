#pragma once
// The hangar's horizontal bar of plane cells ("hangar_cell_jet_select"), scrolled by touch. A
// tap that begins and ends on the same cell picks that plane; a drag, or a tap that ends on
// another cell, picks nothing. The equipped plane's cell keeps its own look.

#include <functional>

#include "engine/ScrollView.h"
#include "engine/Vector.h"

class WqCoreLayer;

// A plane number, 0 to 4.
using PLANETYPE = int;

class PlaneScrollView : public engine::ScrollView {
public:
    // The container's size and the bar's height.
    static constexpr float kContainerWidth = 940;
    static constexpr float kHeight = 250;

    static const char* const ship_cell_name[5];

    // Where cell i stands in the container.
    static engine::Vec2 cellPosition(int index);

    static PlaneScrollView* create(int count, engine::Node* container);
    bool initView(int count, engine::Node* container);

    void onEnter() override;
    void initBar();

    void setEuipPlane(PLANETYPE plane);
    void changePlane();
    // The cell under a world point; -1 for none (or a bar that is not horizontal).
    int indexFromPoint(const engine::Vec2& point) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::function<void(PLANETYPE plane)> _onPick;

    const engine::Vector<WqCoreLayer*>& getCells() const { return _cells; }
    WqCoreLayer* getSelectedCell() const { return _selectedCell; }
    int getTouchedIndex() const { return _touchedIndex; }
    int getEquippedIndex() const { return _equippedIndex; }

private:
    // The cell of an index; none outside the bar.
    WqCoreLayer* cellAt(int index) const;
    void play(int index, const char* sequence) const;

    WqCoreLayer* _selectedCell = nullptr; // one of _cells
    engine::Vector<WqCoreLayer*> _cells;
    int _count = 0;
    int _touchedIndex = 0;
    int _equippedIndex = 0;
    bool _built = false;
};
