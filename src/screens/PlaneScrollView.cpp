/*
 * Builds the row of plane cells and turns touches into picks. The cells are made on the first
 * onEnter, so before that every index lookup finds nothing. A touch start records the cell under
 * it, movement clears that record, and a touch end on the recorded cell restyles the row and
 * reports the index through _onPick. A cell's index in _cells doubles as its plane number, so the
 * order of the list must not change.
 */
#include "screens/PlaneScrollView.h"

#include <cstdio>
#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace {
constexpr const char* kCellScene = "hangar_cell_jet_select";
constexpr const char* kInactive = "jet_select_inactive";
constexpr const char* kActive = "jet_select_active";
constexpr const char* kActiveEquipped = "jet_select_active_equipped";
constexpr const char* kInactiveEquipped = "jet_select_inactive_equipped";
} // namespace

const char* const PlaneScrollView::ship_cell_name[5] = {"Boeing P-12", "P-61  Black Widow", "Spitfire Mk. V",
                                                        "XF-5U Pancake", "F-7U Cutlass"};

// Cells stand 172 apart: cell 0 is at x 126 and cell 4 at 814, which leaves the same 126 margin to
// the container's right edge at 940.
engine::Vec2 PlaneScrollView::cellPosition(int index) {
    return engine::Vec2(172.0f * static_cast<float>(index) + 126.0f, 125.0f);
}

PlaneScrollView* PlaneScrollView::create(int count, engine::Node* container) {
    auto* bar = new (std::nothrow) PlaneScrollView();
    // The bar is autoreleased only once set up; after a failed initView it is still solely owned
    // here and is deleted directly.
    if (bar && bar->initView(count, container)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool PlaneScrollView::initView(int count, engine::Node* container) {
    // The container is resized before the scroll view takes it over, so null has to be refused
    // first. The visible width is the window's, while the content width stays fixed.
    if (!container) return false;
    container->setContentSize(engine::Size(kContainerWidth, kHeight));
    const float width = engine::Director::getInstance()->getWinSize().width;
    if (!initWithViewSize(engine::Size(width, kHeight), container)) return false;
    _count = count;
    setDirection(Direction::HORIZONTAL);
    updateInset();
    return true;
}

void PlaneScrollView::onEnter() {
    ScrollView::onEnter();
    // onEnter runs each time the bar comes back on stage, and the flag keeps the cells from being
    // built again.
    if (!_built) initBar();
}

void PlaneScrollView::initBar() {
    // Set before the loop, so a scene that cannot be read is not tried again on the next entry.
    _built = true;
    for (int i = 0; i < _count; ++i) {
        auto* cell = dynamic_cast<WqCoreLayer*>(loadFromCCB(kCellScene, nullptr));
        if (!cell) {
            engine::log("PlaneScrollView: %s cannot be read; the bar stops at %d cells", kCellScene, i);
            // Stopping, rather than skipping one cell, keeps each index equal to its plane number.
            break;
        }
        char frame[32];
        // Picture names count from 1: cell 0 uses "miniJet1.png".
        std::snprintf(frame, sizeof frame, "miniJet%d.png", i + 1);
        cell->setWqSpriteFrame("img_plane", frame);
        // There are five names, so a cell past the fifth keeps the label from its scene.
        if (i < 5) cell->setWqLableStr("label_plane", ship_cell_name[i]);
        cell->playAnimation(kInactive);
        cell->setPosition(cellPosition(i));
        _cells.pushBack(cell);
        if (getContainer()) getContainer()->addChild(cell);
    }
    _selectedCell = cellAt(_equippedIndex);
}

WqCoreLayer* PlaneScrollView::cellAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _cells.size()) return nullptr;
    return _cells.at(static_cast<size_t>(index));
}

void PlaneScrollView::play(int index, const char* sequence) const {
    if (WqCoreLayer* cell = cellAt(index)) cell->playAnimation(sequence);
}

void PlaneScrollView::setEuipPlane(PLANETYPE plane) {
    _touchedIndex = plane;
    // The old cell must be reset before _equippedIndex is overwritten. When the plane is
    // unchanged, the second call wins and the cell ends up active.
    play(_equippedIndex, kInactive);
    _equippedIndex = plane;
    play(_equippedIndex, kActiveEquipped);
}

void PlaneScrollView::changePlane() {
    if (_onPick) _onPick(_touchedIndex);
}

int PlaneScrollView::indexFromPoint(const engine::Vec2& point) const {
    if (getDirection() != Direction::HORIZONTAL) return -1;
    for (size_t i = 0; i < _cells.size(); ++i) {
        WqCoreLayer* cell = _cells.at(i);
        engine::Node* touch = cell->getNode("touch_node");
        if (!touch || !cell->getParent()) continue;
        // The cell's position goes through its parent to world space, so the current scroll offset
        // is included. The area is centred on the cell but takes its size from "touch_node": a
        // cell at world x 298 with a width of 160 covers 218 to 378.
        const engine::Vec2 at = cell->getParent()->convertToWorldSpace(cell->getPosition());
        const engine::Size size = touch->getContentSize();
        const engine::Rect area(static_cast<float>(static_cast<int>(at.x - size.width / 2)),
                                static_cast<float>(static_cast<int>(at.y - size.height / 2)), size.width,
                                size.height);
        if (area.containsPoint(point)) return static_cast<int>(i);
    }
    return -1;
}

bool PlaneScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    ScrollView::onTouchBegan(touch, event);
    if (!touch) return true;
    const int index = indexFromPoint(touch->getLocation());
    if (index >= 0) _touchedIndex = index;
    return true;
}

void PlaneScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the scroll view counts the touch as a move, the record is dropped, so ending a drag
    // over its first cell picks nothing.
    if (_touchedIndex >= 0 && isTouchMoved()) _touchedIndex = -1;
}

void PlaneScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (touch && _touchedIndex >= 0 && indexFromPoint(touch->getLocation()) == _touchedIndex) {
        // The order matters because the three indexes can coincide. The old selection is dimmed
        // first, the equipped cell then regains its own look even if it was that selection, and
        // the touched cell is lit last. With 1 equipped and 3 selected, touching 4 leaves 3
        // inactive, 1 inactive but equipped, and 4 active.
        if (_selectedCell) _selectedCell->playAnimation(kInactive);
        play(_equippedIndex, kInactiveEquipped);
        if (_touchedIndex == _equippedIndex) {
            play(_equippedIndex, kActiveEquipped);
        } else {
            play(_touchedIndex, kActive);
        }
        _selectedCell = cellAt(_touchedIndex);
        changePlane();
    }
    ScrollView::onTouchEnded(touch, event);
}
