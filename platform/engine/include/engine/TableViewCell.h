#pragma once
// One cell of a table view. The table sets its index when it shows the cell; a cell waiting
// for reuse has no index.

#include <sys/types.h>

#include "engine/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    TableViewCell() = default;
    static TableViewCell* create();
    std::string getDescription() const override { return "TableViewCell"; }

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    void reset() { _idx = INVALID_INDEX; }

protected:
    ssize_t _idx = INVALID_INDEX;
};

} // namespace engine
