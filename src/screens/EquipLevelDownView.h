#pragma once
// Levelling an item down with its refund.

#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipInfoView;

class EquipLevelDownView : public WqCoreLayer {
public:
    static EquipLevelDownView* create();

    // Only kept until the popup shows its refund.
    void setEquip(Equip* item) { _equip = item; }
    // The detail popup that opened this one; it holds this popup as a child.
    void setEquipInfoView(EquipInfoView* parent) { _infoView = parent; }

    Equip* getEquip() const { return _equip.get(); }
    EquipInfoView* getEquipInfoView() const { return _infoView; }

private:
    EquipInfoView* _infoView = nullptr;
    lumivex::RefPtr<Equip> _equip;
};

class EquipLevelDownViewLoader : public LayerLoader {
public:
    static EquipLevelDownViewLoader* loader();
    ~EquipLevelDownViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
