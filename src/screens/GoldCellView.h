#pragma once
// The coins ("qx_a1") cell of the top bar, "label_coin" (see CountUpCell).

#include "screens/CountUpCell.h"

class GoldCellView : public CountUpCell {
public:
    static GoldCellView* create();
    GoldCellView() : CountUpCell("label_coin", "updateGoldNum") {}

protected:
    int savedAmount() const override;
};

class GoldCellViewLoader : public LayerLoader {
public:
    static GoldCellViewLoader* loader();
    ~GoldCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
