/*
 * Fills the item popup from the held Equip and its level row, and turns button presses into level
 * steps or into the owner's callbacks. setEquip must come first, because updateView and the level
 * steps do nothing without an item. A level press goes through levelUpOnce or levelUpMax to
 * payStep, which pays and raises the level in one economy step, and then updateView redraws costs
 * and buttons. Handlers that run a callback hold a reference to the popup first, since the
 * callback may release it.
 */
#include "screens/EquipInfoView.h"

#include <cstring>
#include <map>
#include <vector>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameDefine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/EquipLayer.h"
#include "screens/EquipLevelDownView.h"
#include "screens/EquipManager.h"
#include "screens/ModalBackground.h"
#include "screens/RarityInfoLayer.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

const engine::Color3B kOwnedEnough(165, 255, 0);
const engine::Color3B kShort(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

// Without a sound engine the event is dropped, so the handlers work silently.
void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Empty parts are kept: "a##b" gives "a", "" and "b", and an empty text gives one empty part.
// handleTxt depends on this, because it picks the colour by a part's index.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// "#owned#/cost", the owned part green or, when short, red.
void writeCost(engine::Node* node, int owned, int cost) {
    if (!node) return;
    // handleTxt only adds labels, so without this each refresh would draw the new figures over the
    // old ones.
    node->removeAllChildren();
    // The leading "#" makes segment 0 empty, which puts the owned amount at index 1, in colour A.
    // With 12 owned and a cost of 30 the segments are "", "12" and "/30", and the 12 is red.
    handleTxt(node, "#" + changeToK(owned) + "#/" + changeToK(cost), EquipInfoView::kFont,
              EquipInfoView::kFontSize, owned < cost ? kShort : kOwnedEnough, kWhite);
}

} // namespace

void handleTxt(engine::Node* node, const std::string& text, const std::string& font, float size,
               const engine::Color3B& colourA, const engine::Color3B& colourB) {
    if (!node) return;
    const std::vector<std::string> lines = split(text, '?');
    for (size_t i = 0; i < lines.size(); ++i) {
        float width = 0;
        const std::vector<std::string> segments = split(lines[i], '#');
        for (size_t j = 0; j < segments.size(); ++j) {
            engine::Label* label = engine::Label::createWithTTF(segments[j], font, size);
            // A segment whose label cannot be made takes no width, and the rest of the line closes
            // up.
            if (!label) continue;
            label->setColor(j % 2 == 1 ? colourA : colourB);
            node->addChild(label);
            const engine::Size box = label->getContentSize();
            // The x given is the middle of the label: with 40 already used and a box 20 wide it is
            // 50, and the next segment starts at 60. Each further line lies one label height
            // lower.
            label->setPosition(width + box.width / 2, -static_cast<float>(i) * box.height);
            width += box.width;
        }
    }
}

EquipInfoView* EquipInfoView::create() {
    return engine::createWithInit<EquipInfoView>();
}

QORControlHandler EquipInfoView::onResolveQORCCControlSelector(engine::Ref* target,
                                                               const char* selectorName) {
    if (target != this || !selectorName)
        return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
    using Handler = void (EquipInfoView::*)(engine::Ref*, int);
    // The Handler type selects the two-argument onClose here, not the overload without parameters.
    // The map is built on the first call and shared by all popups.
    static const std::map<std::string, Handler> handlers = {
        {"onClose", &EquipInfoView::onClose},
        {"onEquip", &EquipInfoView::onEquip},
        {"onUnEquip", &EquipInfoView::onUnEquip},
        {"onLevelUp", &EquipInfoView::onLevelUp},
        {"onMaxLevel", &EquipInfoView::onMaxLevel},
        {"onUnLevelUp", &EquipInfoView::onUnLevelUp},
        {"onUnMaxLevel", &EquipInfoView::onUnMaxLevel},
        {"onBuy", &EquipInfoView::onBuy},
        {"onShowEquipLevelDown", &EquipInfoView::onShowEquipLevelDown},
    };
    const auto found = handlers.find(selectorName);
    if (found != handlers.end()) return controlHandler(found->second);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EquipInfoView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    initColorBack();
}

void EquipInfoView::initColorBack() {
    blockTouchesBelow(this);
}

// The popup keeps its own reference to the item. A null item only drops the old one and leaves the
// picture and texts as they were.
void EquipInfoView::setEquip(Equip* item) {
    _equip = item;
    if (!item) return;
    if (auto* cell = dynamic_cast<EquipLayer*>(getWqCoreLayer("ccb_equip"))) {
        cell->setEquip(item);
        cell->setWqNodeVisible("node_status", false);
    }
    setWqNodeVisible("btn_unEquip", item->isEquipped);
    setWqNodeVisible("btn_equip", !item->isEquipped);
    if (EquipManager::getInstance()->getIsEquipped(item)) setWqNodeVisible("sprite_noticeEquip", true);
    updateView();
}

// Having exactly the cost is enough, but the level must be strictly below the top: at level 10 of
// 10 the step is refused however much the player owns.
bool EquipInfoView::canLevelUp(const EquipLevelUpInfo& info) const {
    const Equip* item = _equip.get();
    if (!item) return false;
    DataManager* data = DataManager::getInstance();
    return data->getCoinNum() >= info.coincost && data->getDesignNum(item->weaponType) >= info.designcost &&
           item->level < info.maxLevel;
}

void EquipInfoView::updateView() {
    Equip* item = _equip.get();
    if (!item) return;
    const EquipDisplayInfo display = item->display;
    // The row is read anew on each refresh, because the item's own levelInfo may carry only
    // maxLevel and the costs change with the level.
    const EquipLevelUpInfo info = EquipManager::getInstance()->getEquipLevelUpInfo(item);
    setWqSpriteFrame("sprite_rarityframe", display.img_rarityTag);
    setWqLableStr("label_rarity", display.rarityName);
    setWqLableStr("label_equipName", display.equip_name);
    if (item->level >= 2) setWqNodeVisible("btn_equipLevelDown", true);
    if (item->level == info.maxLevel) playAnimation("max");
    setWqLableStr("label_equipLevel",
                  "LV:" + std::to_string(item->level) + "/" + std::to_string(info.maxLevel));
    setWqLableStr("label_equipInfo", display.equip_info);

    if (auto* levelInfo = getWqCoreLayer("ccb_equipLevelInfo")) {
        const bool armour = item->weaponType == WeaponType::Armour;
        if (WqCoreLayer* arrow = levelInfo->getWqCoreLayer("ccb_arr"))
            arrow->playAnimation(armour ? "hp" : "atk");
        levelInfo->setWqLableStr("label_currentValue", armour ? info.HP_view : info.ATK_view);
        levelInfo->setWqLableStr("label_nextValue", armour ? info.nextHP : info.nextATK);
        levelInfo->setWqLableStr("label_nextValue2", armour ? info.HP_view : info.ATK_view);
    }

    struct Row {
        int rarity;
        const std::string* text;
    };
    // The rows point into the local copy of the display texts, so they are valid only within this
    // call.
    const Row mainGunRows[] = {{2, &display.rarityInfo_2},
                               {3, &display.rarityInfo_3},
                               {4, &display.rarityInfo_4},
                               {6, &display.rarityInfo_6}};
    const Row* rows = mainGunRows;
    size_t rowCount = 4;
    // Only main guns show the bonus of rarity 2. For other kinds the list starts one row later, so
    // "ccb_rarity1" shows rarity 3, "ccb_rarity3" shows rarity 6 and "ccb_rarity4" is hidden.
    if (item->weaponType != WeaponType::MainGun) {
        ++rows;
        rowCount = 3;
    }
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = "ccb_rarity" + std::to_string(i + 1);
        setWqNodeVisible(name, i < rowCount);
        if (i >= rowCount) continue;
        if (auto* row = dynamic_cast<RarityInfoLayer*>(getWqCoreLayer(name)))
            row->setInfo(item->rarity, rows[i].rarity, *rows[i].text);
    }

    DataManager* data = DataManager::getInstance();
    writeCost(getNode("node_coinLabel"), data->getCoinNum(), info.coincost);
    writeCost(getNode("node_designLabel"), data->getDesignNum(item->weaponType), info.designcost);
    setWqSpriteFrame("sprite_design", getImg_EquipType(item->weaponType));

    // One result drives both pairs, so either the working buttons or their "un" twins show, never
    // a mix. The twins lead to showNotice.
    const bool can = canLevelUp(info);
    setWqNodeVisible("node_btnLevelUp", can);
    setWqNodeVisible("btn_maxLevel", can);
    setWqNodeVisible("btn_unLevelUp", !can);
    setWqNodeVisible("btn_unMaxLevel", !can);
}

void EquipInfoView::setPrice(int price) {
    setWqLableStr("label_price", "x" + std::to_string(price));
}

void EquipInfoView::setLabelPriceColor(const engine::Color3B& colour) {
    if (engine::Node* label = getNode("label_price")) label->setColor(colour);
}

void EquipInfoView::removeSelf() {
    removeFromParentAndCleanup(true);
}

void EquipInfoView::onClose() {
    // The callback may release what holds this popup.
    lumivex::RefPtr<EquipInfoView> self = this;
    // The callback runs while the popup is still in the scene; the removal comes after it.
    if (_onClose) _onClose();
    removeSelf();
}

// The caller must have an item and must have checked canLevelUp with this same info, because
// nothing here tests the balance or the top level again. The info has to be the row of the item's
// present level, as its costs are what is deducted.
bool EquipInfoView::payStep(const EquipLevelUpInfo& info, const char* reason) {
    Equip* item = _equip.get();
    DataManager* data = DataManager::getInstance();
    const int levelBefore = item->level;
    const bool saved = EconomyStep::apply([&] {
        data->reduceCoinNum(info.coincost);
        data->setDesignNum(item->weaponType, data->getDesignNum(item->weaponType) - info.designcost);
        EquipManager::getInstance()->onLevelUpEquip(item);
    });
    if (!saved) {
        // The item is an object in memory that a failed save does not roll back, so its level is
        // put back by hand. Otherwise the popup would show a level that was not stored.
        item->level = levelBefore;
        engine::log("EquipInfoView: the level step of item %d was not saved", item->id);
        return false;
    }
    // Spending is reported only after the save, so a failed step leaves no trace in the
    // statistics.
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onConsumeRes_Coin(info.coincost, reason);
    stats->onConsumeDesign({{static_cast<int>(item->weaponType), info.designcost}});
    return true;
}

// A missing item is refused as well. The log names the equipment id, since the row id of an item
// that is not owned is just 0.
bool EquipInfoView::isOwnedFor(const char* action) const {
    const Equip* item = _equip.get();
    if (item && item->id != 0) return true;
    engine::log("EquipInfoView: %s refused: item %d is not owned", action, item ? item->equipId : 0);
    return false;
}

bool EquipInfoView::levelUpOnce() {
    Equip* item = _equip.get();
    if (!item || !isOwnedFor("level up")) return false;
    const EquipLevelUpInfo info = EquipManager::getInstance()->getEquipLevelUpInfo(item);
    // The button may still show while a step elsewhere spent what this one needs.
    if (!canLevelUp(info) || !payStep(info, "装备升级")) return false;
    qx::QXAnalytics::getInstance()->onLevelUpEquip(analyticsEquip(item));
    return true;
}

// Pays step by step, reading the row again each time because the level has moved on. With 250
// coins, enough designs and steps costing 100, 120 and 150, it gains 2 levels and leaves 30 coins.
// It stops when something runs short, at the top level or at a failed save; steps already saved
// stay.
int EquipInfoView::levelUpMax() {
    Equip* item = _equip.get();
    if (!item || !isOwnedFor("max level")) return 0;
    int gained = 0;
    for (;;) {
        const EquipLevelUpInfo info = EquipManager::getInstance()->getEquipLevelUpInfo(item);
        if (!canLevelUp(info) || !payStep(info, "装备升级MAX")) break;
        ++gained;
    }
    // One event covers the whole run, whereas payStep reports the coins and designs of each step.
    qx::QXAnalytics::getInstance()->onMaxLevelUpEquip(analyticsEquip(item));
    return gained;
}

void EquipInfoView::showNotice() {
    Equip* item = _equip.get();
    if (!item) return;
    const EquipLevelUpInfo info = EquipManager::getInstance()->getEquipLevelUpInfo(item);
    if (WqCoreLayer* notice = getWqCoreLayer("ccb_notice"))
        notice->playAnimation(item->level < info.maxLevel ? "notice_unavailable" : "notice_max");
}

void EquipInfoView::onClose(engine::Ref*, int) {
    post("equip_equipment_btn");
    onClose();
}

void EquipInfoView::onEquip(engine::Ref*, int) {
    post("equip_equipment_btn");
    if (!isOwnedFor("equip")) return;
    lumivex::RefPtr<EquipInfoView> self = this;
    if (_onEquip) _onEquip();
    // Equipping also runs the close callback, after the equip callback has finished.
    onClose();
}

void EquipInfoView::onUnEquip(engine::Ref*, int) {
    post("equip_equipment_btn");
    lumivex::RefPtr<EquipInfoView> self = this;
    if (_onUnEquip) _onUnEquip();
    // Unlike onEquip, this ends in removeSelf, so _onClose is not called and _onUnEquip is the
    // only notice the owner gets.
    removeSelf();
}

void EquipInfoView::onBuy(engine::Ref*, int) {
    // A purchase closes this popup, which would drop the callback while it runs.
    lumivex::RefPtr<EquipInfoView> self = this;
    if (_onBuy) _onBuy();
}

void EquipInfoView::onLevelUp(engine::Ref*, int) {
    post("equip_equipment_btn");
    playAnimation("levelUp");
    levelUpOnce();
    // The refresh comes after "levelUp" was started and the step was made, so an item that has
    // reached its top level goes on to "max".
    updateView();
}

void EquipInfoView::onMaxLevel(engine::Ref*, int) {
    post("equip_maxlevel_btn");
    playAnimation("levelUp");
    levelUpMax();
    updateView();
}

void EquipInfoView::onUnLevelUp(engine::Ref*, int) {
    post("equip_equipment_btn");
    showNotice();
}

void EquipInfoView::onUnMaxLevel(engine::Ref*, int) {
    post("equip_equipment_btn");
    showNotice();
}

void EquipInfoView::onShowEquipLevelDown(engine::Ref*, int) {
    post("equip_equipment_btn");
    if (!isOwnedFor("level down")) return;
    auto* down = dynamic_cast<EquipLevelDownView*>(loadFromCCB("equip_LevelDown", nullptr));
    if (!down) {
        engine::log("EquipInfoView: equip_LevelDown cannot be opened");
        return;
    }
    down->setEquip(_equip.get());
    // As a child of this popup the level-down view is removed along with it, so the pointer it
    // receives next refers to its own parent.
    addChild(down);
    down->setEquipInfoView(this);
}

EquipInfoViewLoader* EquipInfoViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipInfoViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipInfoViewLoader::~EquipInfoViewLoader() = default;

engine::Node* EquipInfoViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipInfoView::create();
}
