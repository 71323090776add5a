/*
 * Grants a level's crate and then shows what was granted. setLevel finds the crate, adds its items
 * inside one EconomyStep, and only after a successful save reports them, colours the view and
 * fills the cells. onContinue ends the view once. The list of records built during the step drives
 * the statistics, the opening timeline and the cells, so skipped items appear in none of them.
 */
#include "screens/LootView.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/EconomyStep.h"
#include "battle/DropManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "scene/RefPtr.h"
#include "screens/DownBarView.h"
#include "screens/Equip.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/ModalBackground.h"
#include "screens/ShopSound.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/WqClassLoader.h"

namespace {

struct CrateLook {
    const char* timeline;
    const char* name;
};

// Any kind other than 0 and 1 gets the purple look, so the result has no null fields.
CrateLook lookOf(int lootType) {
    switch (lootType) {
    case 0:
        return {"initial_green", "GREAT CRATE"};
    case 1:
        return {"initial_blue", "RARE CRATE"};
    default:
        return {"initial_purple", "EPIC CRATE"};
    }
}

} // namespace

LootView* LootView::create() {
    return engine::createWithInit<LootView>();
}

LootView* LootView::Layer() {
    auto* view = dynamic_cast<LootView*>(loadFromCCB("outGame_loot", nullptr));
    if (!view) engine::log("LootView: outGame_loot cannot be read");
    return view;
}

QORControlHandler LootView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onContinue") == 0)
        return controlHandler(&LootView::onContinue);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void LootView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

// Each call grants the crate, so call it once per crate opened.
void LootView::setLevel(int level) {
    const auto& crates = DropManager::getInstance()->getCrates();
    auto it = crates.find(level);
    if (it == crates.end()) {
        engine::log("LootView: level %d has no crate", level);
        return;
    }
    const LootInfo& crate = it->second;
    EquipManager* equips = EquipManager::getInstance();
    std::vector<lumivex::RefPtr<Equip>> records;
    // Starts at the lowest value used for the crate's colour, so an empty crate still has one.
    int highest = 1;
    const bool saved = EconomyStep::apply([&] {
        for (const auto& entry : crate.items) {
            Equip* record = equips->getEquip(entry.first, entry.second);
            if (!record) {
                engine::log("LootView: no catalogue item %d of rarity %d", entry.first, entry.second);
                // An unknown item is left out and the rest of the crate is still granted.
                continue;
            }
            equips->addEquip(entry.first, 1, entry.second);
            records.emplace_back(record);
            if (entry.second > highest) highest = entry.second;
        }
    });
    // Returning here keeps the view from showing or reporting items that were not stored.
    if (!saved) {
        engine::log("LootView: the crate of level %d was not saved", level);
        return;
    }
    std::vector<qx::AnalyticsEquip> reported;
    for (const auto& record : records)
        reported.push_back(analyticsEquip(record.get()));
    qx::QXAnalytics::getInstance()->onGetEquip(reported);

    const engine::Color3B inner = getRarityColorInner(highest);
    if (engine::Sprite* colour = getSprite("sprite_lootColor")) {
        // White means no tint: the colour sprite is hidden instead of painted.
        const bool white = inner.r == 255 && inner.g == 255 && inner.b == 255;
        colour->setVisible(!white);
        if (!white) colour->setColor(inner);
    }
    const CrateLook look = lookOf(crate.lootType);
    if (WqCoreLayer* loot = getWqCoreLayer("ccb_loot")) loot->playAnimation(look.timeline);
    setWqLableStr("label_lootName", look.name);
    playAnimation("open_" + std::to_string(records.size()));
    // Three records play "open_3" and fill ccb_equip1 to ccb_equip3. Records beyond kCells are
    // granted without a cell.
    for (size_t i = 0; i < records.size() && i < static_cast<size_t>(kCells); ++i)
        if (auto* cell = dynamic_cast<EquipLayer*>(getNode("ccb_equip" + std::to_string(i + 1))))
            cell->setEquip(records[i].get());
    DownBarView::equipNoticeState = DownBarView::kNoticeNew;
}

void LootView::onContinue(engine::Ref*, int) {
    if (_done) return;
    // Set before the callback, so a second press, even one during it, cannot run it again.
    _done = true;
    postShopSound("equip_equipment_btn");
    // The callback may drop the last other reference to the view; this one keeps it alive for the
    // removal below.
    lumivex::RefPtr<LootView> self = this;
    if (_onContinue) _onContinue();
    removeFromParentAndCleanup(true);
}

LootViewLoader* LootViewLoader::loader() {
    auto* loader = new (std::nothrow) LootViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

LootViewLoader::~LootViewLoader() = default;

engine::Node* LootViewLoader::createNode(engine::Node*, QORReader*) {
    return LootView::create();
}
