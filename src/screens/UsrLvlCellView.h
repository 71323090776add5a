#pragma once
// The player-level cell: "label_usrLevel", "label_usrExp", "label_bonusNum" and the bar
// "node_expBar" (scaled horizontally by the experience gathered in the level). It is the one
// place experience is added (addExp); the level result screen embeds one for that.
//
// addExp saves the whole change at once, as one economy step: every level the amount
// reaches with its 10 energy and its gems, and the experience left at the end; then it shows
// it: the bar fills, one level-up popup ("outgame_LevelUp", z-order 1100) per level, closing
// one shows the next, and after the last the bar takes the rest and the completion runs.

#include <functional>

#include "screens/ResourceCellRules.h"
#include "ui/WqCoreLayer.h"

class UsrLvlCellView : public WqCoreLayer {
public:
    static constexpr int kLevelUpPopupZ = 1100;

    static UsrLvlCellView* create();

    void onEnter() override;

    void updateLabel();
    // The completion callback must be set first; it runs once the chain of levels ends.
    void addExp(int amount);
    // One level up (DataManager::addUsrLevel(1)).
    void updateUsrLvl();

    // UsrLevelUpBonus of the level: the experience needed to leave it and the gems given when
    // it is left; 0 without a row.
    static int getUsrLevelUpExp(int level);
    static int getUsrLevelUpGem(int level);

    std::function<void()> completion;

private:
    void showLevelReached(const cells::ExpChain& chain, size_t index);
    void finishChain(const cells::ExpChain& chain);
    // The bar to that scale in 0.6 s, then the continuation (at once without a bar).
    void animateBar(float scale, const std::function<void()>& then);
    void complete();
};

class UsrLvlCellViewLoader : public LayerLoader {
public:
    static UsrLvlCellViewLoader* loader();
    ~UsrLvlCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
