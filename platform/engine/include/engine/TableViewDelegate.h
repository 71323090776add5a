#pragma once
// What a table view tells the object that watches it, on top of the scroll notices.

#include "engine/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a cell: the touch began on it, did not scroll, and ended inside the view.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    // A touch began on the table and the table took it.
    virtual void tableTouchBegan(TableView*) {}
    // The cell leaves the view and waits for reuse.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

} // namespace engine
