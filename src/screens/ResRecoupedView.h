#pragma once
// The refund popup ("equip_popup_merge_recoupe"): the coins and designs a merge gave back.
// It only shows them: the merge credited them when it was saved.

#include <map>
#include <string>

#include "ui/WqCoreLayer.h"

// The dark picture of a weapon kind 1 to 5; empty for any other number.
std::string getImgFromType(int type);

class ResRecoupedView : public WqCoreLayer {
public:
    static constexpr int kDesignCells = 5;

    static ResRecoupedView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Coins and the designs of one kind.
    void setInfo(int coins, int designs, int type);
    // Coins and designs by kind (ascending kinds fill the cells in order, at most five).
    void setInfo(int coins, const std::map<int, int>& designs);
    void onContinue(engine::Ref* sender, int controlEvent);

private:
    void showCoins(int coins);
    void showDesign(int cell, int count, int type);
};

class ResRecoupedViewLoader : public LayerLoader {
public:
    static ResRecoupedViewLoader* loader();
    ~ResRecoupedViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
