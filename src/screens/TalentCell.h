#pragma once
// One row of the talent list: the talent of its index ("outGame_talentTree"), drawn over the
// row above it. Row 1 has no link down to a node below; rows 0 and above 240 stay empty.

#include "engine/TableViewCell.h"

class TalentCellLayer;
class TalentView;

class TalentCell : public engine::TableViewCell {
public:
    static TalentCell* createNode(TalentView* view);
    void initUI();
    void updateWithInfo(ssize_t idx);

    TalentCellLayer* getLayer() const { return _layer; }

private:
    TalentView* _view = nullptr;       // the page that owns the list
    TalentCellLayer* _layer = nullptr; // a child
};
