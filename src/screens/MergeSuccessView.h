#pragma once
// The result of one merge ("equip_popup_merge_success"): the raised item, its new rarity, the
// level cap and the stat it gains, and its rarity bonus when it has one. What the merge
// refunded is already saved; the continue callback only shows it.

#include <functional>
#include <string>

#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

// A stat as the result popups show it ("%g").
std::string statText(double value);

// The stat a rarity raises, now and with that rarity's bonus: armour's HP plus its HP bonus
// x 100, any other kind's ATK plus the ATK bonus (percent) of it.
struct RarityStat {
    const char* name; // "HP" or "ATK"
    double value;
    double next;
};
RarityStat rarityStat(Equip* item, float atkAddPercent);

class MergeSuccessView : public WqCoreLayer {
public:
    static MergeSuccessView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The item at its new rarity.
    void setEquip(Equip* item);
    void onContinue(engine::Ref* sender, int controlEvent);

    std::function<void()> continueCallback = [] {};
};

class MergeSuccessViewLoader : public LayerLoader {
public:
    static MergeSuccessViewLoader* loader();
    ~MergeSuccessViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
