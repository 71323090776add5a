/*
 * Shows a long list of cells in a scroll view while keeping only the visible ones in the
 * container. The table acts as the scroll view's delegate, so each scroll reaches
 * scrollViewDidScroll, which recycles cells that left the view, asks the data source for those
 * that entered, and then informs the table's own delegate. _cellsPositions maps between indexes
 * and distances and has to be rebuilt through reloadData when the number or size of cells changes.
 * _cellsUsed and _indices describe the shown cells and change together, and _cellsFreed holds
 * cells waiting for reuse.
 */
#include "engine/TableView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(viewSize, container)) {
        table->autorelease();
        table->setDataSource(dataSource);
        table->updateCellPositions();
        table->updateContentSize();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    // Makes the base class report to the table itself. The table then passes scroll and zoom
    // events on to _tableViewDelegate.
    ScrollView::setDelegate(this);
    _vordering = VerticalFillOrder::BOTTOM_UP;
    _oldDirection = Direction::NONE;
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_vordering == order) return;
    _vordering = order;
    // The value NONE differs from any real direction, which makes updateContentSize reset the
    // offset.
    _oldDirection = Direction::NONE; // a new layout starts at index 0 again
    if (_dataSource) reloadData();
}

ssize_t TableView::cellCount() const {
    if (!_dataSource) return 0;
    return std::max<ssize_t>(0, _dataSource->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

// Stores running sums, with one entry more than there are cells: sizes 50, 30 and 20 give 0, 50,
// 80, 100. The last entry is the total length. Sizes must not be negative, because the binary
// searches elsewhere rely on ascending order.
void TableView::updateCellPositions() {
    const ssize_t n = cellCount();
    _cellsPositions.assign(static_cast<size_t>(n) + 1, 0.0f);
    float position = 0;
    for (ssize_t i = 0; i < n; ++i) {
        _cellsPositions[static_cast<size_t>(i)] = position;
        const Size size = _dataSource->tableCellSizeForIndex(this, i);
        position += _direction == Direction::HORIZONTAL ? size.width : size.height;
    }
    _cellsPositions[static_cast<size_t>(n)] = position;
}

void TableView::updateContentSize() {
    const float length = _cellsPositions.empty() ? 0.0f : _cellsPositions.back();
    const Size size =
        _direction == Direction::HORIZONTAL ? Size(length, _viewSize.height) : Size(_viewSize.width, length);
    setContentSize(size);
    // The offset is reset only when the direction changed or a fill order change cleared
    // _oldDirection. An ordinary reload keeps the place the user scrolled to.
    if (_oldDirection != _direction) {
        // A new direction starts at index 0.
        if (_direction == Direction::HORIZONTAL || _vordering == VerticalFillOrder::BOTTOM_UP)
            setContentOffset(Vec2::ZERO);
        else
            setContentOffset(Vec2(0, minContainerOffset().y));
        _oldDirection = _direction;
    }
}

// Expects a valid index, since it reads the entry at idx and may read the one after it. Cells are
// placed by their lower left corner, so a top-down fill has to mirror the distance: with positions
// 0, 50, 80, 100 and a container 100 high, index 1 lands at 100 - 50 - 30 = 20.
Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    const float start = _cellsPositions[static_cast<size_t>(idx)];
    if (_direction == Direction::HORIZONTAL) return Vec2(start, 0);
    if (_vordering == VerticalFillOrder::BOTTOM_UP) return Vec2(0, start);
    const float length = _cellsPositions[static_cast<size_t>(idx) + 1] - start;
    return Vec2(0, getContainer()->getContentSize().height - start - length);
}

ssize_t TableView::indexAtContainerPoint(const Vec2& point) const {
    const ssize_t n = static_cast<ssize_t>(_cellsPositions.size()) - 1;
    if (n <= 0) return TableViewCell::INVALID_INDEX;
    float along = _direction == Direction::HORIZONTAL ? point.x : point.y;
    if (_direction != Direction::HORIZONTAL && _vordering == VerticalFillOrder::TOP_DOWN)
        along = getContainer()->getContentSize().height - along;
    if (along < 0 || along >= _cellsPositions.back()) return TableViewCell::INVALID_INDEX;
    // Finds the first start beyond the point and steps back one. With positions 0, 50, 80, 100, a
    // point at 50 finds 80 and gives index 1, so a shared edge belongs to the later cell. The
    // range test above keeps the search from reaching the end.
    auto it = std::upper_bound(_cellsPositions.begin(), _cellsPositions.end(), along);
    return static_cast<ssize_t>(it - _cellsPositions.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    if (!_indices.count(idx)) return nullptr;
    for (TableViewCell* cell : _cellsUsed)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    // Held across the erase, because the list's reference may be the last one. The caller gets an
    // autoreleased cell.
    cell->retain();
    _cellsFreed.erase(0);
    cell->autorelease();
    return cell;
}

// Moves a shown cell to the reuse list. The delegate is told first, while the cell still has its
// index, and the index is taken out of _indices before reset() is called on the cell.
void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
    // Keeps a recycled cell from being reported later as the one under the finger.
    if (cell == _touchedCell) _touchedCell = nullptr;
    cell->retain();
    _cellsFreed.pushBack(cell);
    _cellsUsed.eraseObject(cell);
    _indices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    cell->release();
}

// The cell must not be in _cellsUsed when this is called, or it would be listed twice. A cell that
// is already a child of the container is only moved.
void TableView::showCell(TableViewCell* cell, ssize_t idx) {
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    // Keep the shown cells sorted by index.
    auto& used = _cellsUsed.mutableData();
    auto pos = std::lower_bound(used.begin(), used.end(), idx,
                                [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    _cellsUsed.insert(static_cast<size_t>(pos - used.begin()), cell);
    _indices.insert(idx);
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= cellCount() || !_dataSource) return;
    // The old cell goes to the reuse list before the data source is asked, so dequeueCell can hand
    // that same cell out again.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    // The index stays out of _indices, so the next scroll that shows it asks again.
    if (!cell) {
        log("TableView: the data source gave no cell for index %zd", idx);
        return;
    }
    // The data source may hand back a cell that is still shown under another index.
    if (_cellsUsed.contains(cell)) {
        _indices.erase(cell->getIdx());
        _cellsUsed.eraseObject(cell);
    }
    if (_cellsFreed.contains(cell)) _cellsFreed.eraseObject(cell);
    showCell(cell, idx);
}

void TableView::reloadData() {
    // Loops over a copy, because moveCellOutOfSight changes _cellsUsed.
    Vector<TableViewCell*> used = _cellsUsed;
    for (TableViewCell* cell : used)
        moveCellOutOfSight(cell);
    _indices.clear();
    _touchedCell = nullptr;
    // Positions come before the content size, which is taken from their last entry, and both must
    // be ready before scrollViewDidScroll picks the cells to show.
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0) scrollViewDidScroll(this);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    if (_updatingCells) return; // a data source that scrolls from inside is told afterwards
    const ssize_t n = cellCount();
    // When the data source's count no longer matches the positions, cells are left alone until a
    // reload. The delegate is still told of the scroll.
    if (n > 0 && static_cast<ssize_t>(_cellsPositions.size()) == n + 1) {
        _updatingCells = true;
        // The part of the container that shows, along the direction, from the start of the fill.
        const Vec2 offset = getContentOffset();
        const float scale = getZoomScale();
        float from, to;
        if (_direction == Direction::HORIZONTAL) {
            from = -offset.x / scale;
            to = from + _viewSize.width / scale;
        } else {
            const float low = -offset.y / scale;
            const float high = low + _viewSize.height / scale;
            if (_vordering == VerticalFillOrder::TOP_DOWN) {
                const float height = getContainer()->getContentSize().height;
                from = height - high;
                to = height - low;
            } else {
                from = low;
                to = high;
            }
        }
        const auto& pos = _cellsPositions;
        // First cell ending after `from`, last one starting before `to`.
        const ssize_t start =
            static_cast<ssize_t>(std::upper_bound(pos.begin() + 1, pos.end(), from) - (pos.begin() + 1));
        const ssize_t end =
            static_cast<ssize_t>(std::lower_bound(pos.begin(), pos.end() - 1, to) - pos.begin()) - 1;

        // Recycling comes before filling, so the cells just freed can serve the new indexes.
        Vector<TableViewCell*> used = _cellsUsed;
        for (TableViewCell* cell : used)
            if (cell->getIdx() < start || cell->getIdx() > end) moveCellOutOfSight(cell);
        for (ssize_t i = std::max<ssize_t>(start, 0); i <= std::min(end, n - 1); ++i)
            if (!_indices.count(i)) updateCellAtIndex(i);
        _updatingCells = false;
    }
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidZoom(this);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    if (claimed && _tableViewDelegate) _tableViewDelegate->tableTouchBegan(this);
    if (claimed && touch == _touch) {
        // Converting into the container's space accounts for its scroll and zoom, so the point can
        // be compared with _cellsPositions.
        const ssize_t idx = indexAtContainerPoint(getContainer()->convertToNodeSpace(touch->getLocation()));
        _touchedCell = idx == TableViewCell::INVALID_INDEX ? nullptr : cellAtIndex(idx);
        if (_touchedCell && _tableViewDelegate) _tableViewDelegate->tableCellHighlight(this, _touchedCell);
    } else if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the touch counts as a drag, the cell is let go and lifting the finger no longer selects
    // it.
    if (_touchedCell && isTouchMoved()) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    retain(); // the delegate may take the table down
    // A cell still set here has been neither dragged away from nor recycled, so this is a tap. It
    // is cleared before the callbacks, which may reload the table.
    if (touch == _touch && _touchedCell) {
        TableViewCell* cell = _touchedCell;
        _touchedCell = nullptr;
        if (getViewRect().containsPoint(touch->getLocation()) && _tableViewDelegate) {
            _tableViewDelegate->tableCellUnhighlight(this, cell);
            _tableViewDelegate->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
    release();
}

// A cancelled touch takes the highlight back without reporting a tap.
void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

} // namespace engine
