#pragma once
// The result of merging everything at once ("equip_popup_Merge_all"): the raised items, the
// first twelve of them in their cells. What the merge refunded is already saved; the continue
// callback only shows it.

#include <functional>
#include <vector>

#include "engine/Vector.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipLayer;

class MergeAllSuccessView : public WqCoreLayer {
public:
    static constexpr int kCells = 12;

    static MergeAllSuccessView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void setRarityEquip(const engine::Vector<Equip*>& items);
    void onContinue(engine::Ref* sender, int controlEvent);

    const std::vector<EquipLayer*>& getCells() const { return _cells; }

    std::function<void()> continueCallback = [] {};

private:
    std::vector<EquipLayer*> _cells; // "equip1" to "equip12", held as members
};

class MergeAllSuccessViewLoader : public LayerLoader {
public:
    static MergeAllSuccessViewLoader* loader();
    ~MergeAllSuccessViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
