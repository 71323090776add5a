#pragma once
// The merge screen ("euip_merge"): the grid of mergeable items, the three pick cells with the
// result the picks will give, the merge button once the picks are complete, the sort button
// and merge all. A merge (the deletes, the raised rarity and the refund) is one economy step;
// the popups that follow only show it.

#include <functional>
#include <map>

#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipLayer;
class EquipMergeScrollView;

class EquipMergeView : public WqCoreLayer {
public:
    static EquipMergeView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void onBack(engine::Ref* sender, int controlEvent);
    void onRarity(engine::Ref* sender, int controlEvent);
    void onMergeAll(engine::Ref* sender, int controlEvent);
    void onMerge(engine::Ref* sender, int controlEvent);

    // The sort mode goes rarity, level, part and round again.
    void onSort();
    void onChooseMerge(Equip* item);
    void onCancelMerge(Equip* item);
    void onClickEquip1(Equip* item);
    void onClickEquip2(Equip* item);
    void onClickEquip3(Equip* item);
    void updateMergeBtn();
    void updateView();
    void updateMergeFinishLayer();
    void updateMergePanelInfo(Equip* item);
    // The merge of the picks; false when the picks are not complete or it was not saved.
    bool merge();

    bool getIsMerged() const { return _merged; }
    int getSortMode() const { return _sortMode; }
    EquipMergeScrollView* getGrid() const { return _grid; }
    // The item picked at position 1 to 3; none when there is none.
    Equip* getPick(int position) const;
    size_t getPickCount() const { return _picks.size(); }

    // Run when the screen goes back; set by the opener.
    std::function<void()> backCallback = [] {};

private:
    EquipLayer* pickCell(int position) const;
    // Pick 1 of rarity 4 or 6 stays; otherwise the highest level, the earliest on ties.
    Equip* resultOfPicks() const;
    void dropPicks();
    void setMergeAllEnabled(bool enabled);

    bool _merged = false;
    int _sortMode = 0;
    EquipMergeScrollView* _grid = nullptr; // a child of "node_scroll"
    std::map<int, lumivex::RefPtr<Equip>> _picks;
    EquipLayer* _mergeFinish = nullptr; // members, held by the base
    EquipLayer* _merge[3] = {nullptr, nullptr, nullptr};
};

class EquipMergeViewLoader : public LayerLoader {
public:
    static EquipMergeViewLoader* loader();
    ~EquipMergeViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
