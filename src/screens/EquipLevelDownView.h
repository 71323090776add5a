#pragma once
// Levelling an item down to level 1 ("equip_LevelDown"), opened by the detail popup as its
// child: the coins and designs spent on the item's levels come back. The reset and the whole
// refund are one economy step at "onLevelDown"; the fly-in that follows only shows the coins.

#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipInfoView;

class EquipLevelDownView : public WqCoreLayer {
public:
    static EquipLevelDownView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Shows the item and what a level-down of it gives back.
    void setEquip(Equip* item);
    // The detail popup that opened this one; it holds this popup as a child.
    void setEquipInfoView(EquipInfoView* parent) { _infoView = parent; }

    // Once: the reset with its refund; false when it was not saved (nothing changed).
    bool levelDown();

    void onLevelDown(engine::Ref* sender, int controlEvent);
    void onCloseRefundedView(engine::Ref* sender, int controlEvent);
    void onClose(engine::Ref* sender, int controlEvent);

    Equip* getEquip() const { return _equip.get(); }
    EquipInfoView* getEquipInfoView() const { return _infoView; }
    int getRefundedCoins() const { return _coins; }
    int getRefundedDesigns() const { return _designs; }
    bool getIsLevelledDown() const { return _levelledDown; }

private:
    void closeRefunded();

    EquipInfoView* _infoView = nullptr;
    lumivex::RefPtr<Equip> _equip;
    int _coins = 0;
    int _designs = 0;
    int _designType = 0;
    bool _levelledDown = false;
    bool _closing = false;
};

class EquipLevelDownViewLoader : public LayerLoader {
public:
    static EquipLevelDownViewLoader* loader();
    ~EquipLevelDownViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
