#pragma once
// The gems ("qx_a16") cell of the top bar, "label_gem" (see CountUpCell).

#include "screens/CountUpCell.h"

class GemCellView : public CountUpCell {
public:
    static GemCellView* create();
    GemCellView() : CountUpCell("label_gem", "updateGemNum") {}

protected:
    int savedAmount() const override;
};

class GemCellViewLoader : public LayerLoader {
public:
    static GemCellViewLoader* loader();
    ~GemCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
