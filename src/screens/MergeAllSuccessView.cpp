/*
 * Shows the items a bulk merge raised, and closes on continue. Loading has to finish before
 * setRarityEquip is called, because onNodeLoaded collects the cells that setRarityEquip then
 * fills. The continue handler runs the owner's callback first and removes the popup last.
 */
#include "screens/MergeAllSuccessView.h"

#include <cstring>

#include "scene/RefPtr.h"
#include "screens/EquipLayer.h"
#include "screens/ModalBackground.h"
#include "sound/QorWise.h"

MergeAllSuccessView* MergeAllSuccessView::create() {
    return engine::createWithInit<MergeAllSuccessView>();
}

QORControlHandler MergeAllSuccessView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                     const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onContinue") == 0)
        return controlHandler(&MergeAllSuccessView::onContinue);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void MergeAllSuccessView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    // Emptying the list first keeps a second load from adding the same cells twice.
    _cells.clear();
    // Node names count from 1, so "equip1" becomes _cells[0]. A node that is absent or not an
    // EquipLayer is skipped, and later cells move up one index.
    for (int i = 1; i <= kCells; ++i)
        if (auto* cell = dynamic_cast<EquipLayer*>(getWqCoreLayer("equip" + std::to_string(i))))
            _cells.push_back(cell);
}

void MergeAllSuccessView::setRarityEquip(const engine::Vector<Equip*>& items) {
    setWqLableStr("label_info", "You've got " + std::to_string(items.size()) + " items.");
    // The shorter list sets the end: with 15 items and 12 cells the label says 15 and twelve are
    // drawn.
    for (size_t i = 0; i < items.size() && i < _cells.size(); ++i) {
        _cells[i]->setEquip(items.at(i));
        _cells[i]->setVisible(true);
    }
}

void MergeAllSuccessView::onContinue(engine::Ref*, int) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("equip_equipment_btn", true, nullptr);
    // The callback may drop the last other reference to this popup, so this one keeps it alive
    // until the removal below.
    lumivex::RefPtr<MergeAllSuccessView> self = this;
    if (continueCallback) continueCallback();
    removeFromParentAndCleanup(true);
}

MergeAllSuccessViewLoader* MergeAllSuccessViewLoader::loader() {
    auto* loader = new (std::nothrow) MergeAllSuccessViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

MergeAllSuccessViewLoader::~MergeAllSuccessViewLoader() = default;

engine::Node* MergeAllSuccessViewLoader::createNode(engine::Node*, QORReader*) {
    return MergeAllSuccessView::create();
}
