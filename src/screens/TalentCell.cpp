/*
 * Puts one talent node into a reusable table row: createNode loads the scene once, and
 * updateWithInfo then rewrites what the row shows from the cached talent of the index it is given.
 */
#include "screens/TalentCell.h"

#include <new>

#include "engine/Log.h"
#include "screens/TalentCellLayer.h"
#include "screens/TalentManager.h"
#include "ui/WqClassLoader.h"

namespace {
constexpr const char* kTalentScene = "outGame_talentTree";
constexpr int kLastTalent = 240;
} // namespace

TalentCell* TalentCell::createNode(TalentView* view) {
    auto* cell = new (std::nothrow) TalentCell();
    if (!cell) return nullptr;
    cell->_view = view;
    cell->initUI();
    cell->autorelease();
    return cell;
}

void TalentCell::initUI() {
    _layer = dynamic_cast<TalentCellLayer*>(loadFromCCB(kTalentScene, nullptr));
    if (!_layer) {
        engine::log("TalentCell: %s cannot be read; the row stays empty", kTalentScene);
        return;
    }
    _layer->setTalentView(_view);
    addChild(_layer);
    _layer->setPosition(210, 200);
}

// Rows are reused, so both visibilities are set again for each index and nothing carries over from
// the row's previous one. Row 1 gets z-order 239 and row 2 gets 238.
void TalentCell::updateWithInfo(ssize_t idx) {
    // A lower node draws over the one above it, its link included.
    setLocalZOrder(static_cast<int>(kLastTalent - idx));
    if (!_layer) return;
    _layer->setWqNodeVisible("node_tree", idx != 1);
    if (idx == 0 || idx > kLastTalent) {
        _layer->setVisible(false);
        return;
    }
    _layer->setVisible(true);
    _layer->updateWithInfo(TalentManager::getInstance()->getTalentDataFromIdx(static_cast<int>(idx)));
}
