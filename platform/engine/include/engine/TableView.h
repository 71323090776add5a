#pragma once
// A table view: a scroll view whose container holds a row (or column) of cells that a data
// source provides. Only the cells that show in the view are in the container; a cell that
// scrolls out waits in a reuse list, where the data source takes it back with dequeueCell.
//
// Cell positions: along the scroll direction the cells follow each other from index 0, each
// as long as the data source says. Vertically, TOP_DOWN puts index 0 at the top of the
// container, BOTTOM_UP at the bottom; a new table, direction or fill order starts scrolled to
// index 0 (reloadData keeps the offset otherwise). A cell shows when it overlaps the view by
// more than an edge.

#include <set>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/TableViewCell.h"
#include "engine/Vector.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;
    std::string getDescription() const override { return "TableView"; }

    // Neither is retained.
    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return _tableViewDelegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _vordering; }

    // Asks the data source again for everything: every shown cell goes to the reuse list,
    // the positions and the container size are recomputed, the visible cells are fetched.
    // The offset is kept, unless the direction changed since the last reload.
    void reloadData();
    // Fetches the cell of one index again (when it is shown or about to be).
    void updateCellAtIndex(ssize_t idx);
    // The shown cell of an index, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // A cell waiting for reuse (autoreleased, out of the reuse list), or null.
    TableViewCell* dequeueCell();

    size_t getShownCellCount() const { return _cellsUsed.size(); }
    size_t getFreeCellCount() const { return _cellsFreed.size(); }
    // Index of the cell at a point of the container's space; INVALID_INDEX when none.
    ssize_t indexAtContainerPoint(const Vec2& point) const;

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    void updateCellPositions();
    void updateContentSize();
    Vec2 offsetFromIndex(ssize_t idx) const;
    void moveCellOutOfSight(TableViewCell* cell);
    void showCell(TableViewCell* cell, ssize_t idx);
    ssize_t cellCount() const;

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableViewDelegate = nullptr;
    VerticalFillOrder _vordering = VerticalFillOrder::BOTTOM_UP;
    Direction _oldDirection = Direction::NONE;
    std::vector<float> _cellsPositions; // start of each cell along the direction, then the end
    Vector<TableViewCell*> _cellsUsed;  // by index
    Vector<TableViewCell*> _cellsFreed;
    std::set<ssize_t> _indices;
    TableViewCell* _touchedCell = nullptr;
    bool _updatingCells = false;
};

} // namespace engine
