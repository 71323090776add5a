#pragma once
// One item's detail popup ("equip_detail_popup"): picture, rarity, level, description, the stat
// now and at the next level, the rarity bonuses, and the coin and design costs of the next
// level. From it the item is equipped or unequipped, levelled up one step or as far as coins
// and designs allow (each step one economy step), or levelled down. The daily shop opens it
// with "shop" and a gem price. The popup holds the item it shows and blocks the touches below.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

// Writes a text in two colours into the node: lines split at "?", segments at "#", the odd
// segments in colour A, the even ones in colour B, laid out left to right from x 0.
void handleTxt(engine::Node* node, const std::string& text, const std::string& font, float size,
               const engine::Color3B& colourA, const engine::Color3B& colourB);

class EquipInfoView : public WqCoreLayer {
public:
    static constexpr const char* kFont = "Exo-SemiBold.ttf";
    static constexpr float kFontSize = 20.36f;

    static EquipInfoView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void setEquip(Equip* item);
    void updateView();
    void setPrice(int price);
    void setLabelPriceColor(const engine::Color3B& colour);
    void onClose();
    void initColorBack();

    // One level step; false when it is not affordable, at the top level, or not saved.
    bool levelUpOnce();
    // As many steps as affordable; the number of levels gained.
    int levelUpMax();

    void onClose(engine::Ref* sender, int controlEvent);
    void onEquip(engine::Ref* sender, int controlEvent);
    void onUnEquip(engine::Ref* sender, int controlEvent);
    void onLevelUp(engine::Ref* sender, int controlEvent);
    void onMaxLevel(engine::Ref* sender, int controlEvent);
    void onUnLevelUp(engine::Ref* sender, int controlEvent);
    void onUnMaxLevel(engine::Ref* sender, int controlEvent);
    void onBuy(engine::Ref* sender, int controlEvent);
    void onShowEquipLevelDown(engine::Ref* sender, int controlEvent);

    Equip* getEquip() const { return _equip.get(); }

    std::function<void()> _onEquip = [] {};
    std::function<void()> _onUnEquip = [] {};
    std::function<void()> _onClose = [] {};
    std::function<void()> _onBuy = [] {};

private:
    // Whether the next step is affordable and the item below its top level.
    bool canLevelUp(const EquipLevelUpInfo& info) const;
    // One step paid and written as one economy step; reason names the coins' spending.
    bool payStep(const EquipLevelUpInfo& info, const char* reason);
    // An item shown from the shop's catalogue (row id 0) is not the player's: levelling,
    // levelling down and equipping it are refused with a log line.
    bool isOwnedFor(const char* action) const;
    void showNotice();
    void removeSelf();

    lumivex::RefPtr<Equip> _equip;
};

class EquipInfoViewLoader : public LayerLoader {
public:
    static EquipInfoViewLoader* loader();
    ~EquipInfoViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
