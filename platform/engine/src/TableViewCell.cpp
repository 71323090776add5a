/*
 * Hands the construction and initialisation of a cell to the createWithInit template.
 */
#include "engine/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createWithInit<TableViewCell>();
}

} // namespace engine
