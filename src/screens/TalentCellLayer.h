#pragma once
// One talent of the list: its icon, lit once learned, a player-level flag on every third node,
// a notice when it can be learned now, and its info bubble ("ccb_info"), opened by a tap. The
// next node's bubble offers the unlock; the unlock is saved, paid and reported as one step, and
// only while the node is still the next one and its level is reached, so a second confirm of
// the same bubble does nothing.

#include "base/TalentData.h"
#include "screens/ShopTips.h"
#include "ui/WqCoreLayer.h"

namespace engine {
class EventListenerCustom;
}

class TalentInfoLayer;
class TalentView;

class TalentCellLayer : public WqCoreLayer {
public:
    // The custom event that closes every open bubble.
    static constexpr const char* kCloseInfoEvent = "touchTalentView";

    static TalentCellLayer* create();
    ~TalentCellLayer() override;

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setTalentView(TalentView* view) { _view = view; }
    void updateWithInfo(const TalentData& talent);
    void updateLayer();
    void updateNotice();
    void unLockTalent();
    void addTech();
    void removeTech();

    void onClick(engine::Ref* sender, int controlEvent);
    // The bubble's confirm.
    void onUnlock();

    const TalentData& getTalent() const { return _talent; }
    bool getIsInfoShown() const { return _isInfoShown; }

private:
    TalentInfoLayer* info();
    // "shop_insufficient" with the price once the shop is open, else the tip "NotCoins".
    void showShortOfCoins();

    TalentView* _view = nullptr; // the page, an ancestor
    bool _isInfoShown = false;
    TalentData _talent;
    engine::EventListenerCustom* _closeListener = nullptr; // registered once, with this node
    ShopTips _tips;
};

class TalentCellLayerLoader : public LayerLoader {
public:
    static TalentCellLayerLoader* loader();
    ~TalentCellLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
