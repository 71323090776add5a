#pragma once
// The item cell ("equip_cell_equipment"): one item's rarity frame, picture, kind and level,
// with the badges the inventory, the slots, the popup and the merge screens turn on. The cell
// holds the item it shows, since the list it came from may be released first. Also the
// rarity looks shared by the equipment and crate screens.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

// Rarity 1 to 8; an empty text, black and white for any other.
std::string getimg_rarity(int rarity);
engine::Color3B getRarityColor(int rarity);
engine::Color3B getRarityColorInner(int rarity);
engine::Color3B getRarityColorStroke(int rarity);
// The bonus text of the item's own rarity; empty for rarities without one.
std::string getRaritySkillInfo(const Equip* item);
// The big picture of a kind; the small dark main-gun picture for any other.
std::string getImg_EquipBig(WeaponType type);

class EquipLayer : public WqCoreLayer {
public:
    static EquipLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // A null item leaves the look as it was.
    void setEquip(Equip* item);
    void setMergeEquip(Equip* item);
    void setMergeDefaultEquip(Equip* item);
    // The item one rarity higher.
    void setMergeFinishInfo(Equip* item);
    void updateLayer();
    void resetShow();
    void setDeafult(const std::string& picture);

    void show_equip_new();
    void show_merge_notice();
    void show_merge_check();
    void show_merge_lock();
    void show_merge_equipped();
    void show_equip_levelUp();
    void show_equip_canEquip();
    void onSelect() {}

    void onClick(engine::Ref* sender, int controlEvent);

    Equip* getEquip() const { return _equip.get(); }
    bool getIsNewShown() const { return _isNewShown; }
    bool getIsMergeLocked() const { return _isMergeLocked; }

    std::function<void(Equip*)> clickEquip;

private:
    void showNode(const char* name);

    bool _isNewShown = false;
    bool _isMergeLocked = false;
    lumivex::RefPtr<Equip> _equip;
};

class EquipLayerLoader : public LayerLoader {
public:
    static EquipLayerLoader* loader();
    ~EquipLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
