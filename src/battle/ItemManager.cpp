/*
 * Keeps one list of the battle's pickups and hangs each pickup in a layer of the running scene.
 * addItem does both. The update, draw and fly methods pass over destroyed pickups, which stay
 * listed so that getItem can find them for reuse. LevelManager steps the whole list while
 * fighting, uses the coin variants after a win, and empties the list when a battle starts.
 */
#include "battle/ItemManager.h"

#include "battle/QX_Object.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

constexpr int kItemLayerZ = 600;
constexpr int kItemBonusLayerZ = 999;
const engine::Vec2 kAddedAt(0, 1400);

// The running scene's child of that name, made at the visible centre when missing.
engine::Node* itemLayer(engine::Scene* scene, const char* name, int zOrder) {
    if (engine::Node* layer = scene->getChildByName(name)) return layer;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    engine::Node* layer = engine::Node::create();
    layer->setName(name);
    layer->setPosition(director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2));
    scene->addChild(layer, zOrder);
    return layer;
}

// Order among the pickups of itemLayer, higher drawn on top: coins lowest, health above silver,
// bonus coins highest.
int itemZOrder(ItemType type) {
    switch (type) {
    case ItemType::Coin:
        return 1;
    case ItemType::Silver:
        return 2;
    case ItemType::HpSmall:
    case ItemType::HpLarge:
        return 4;
    case ItemType::BonusCoin:
        return 5;
    default:
        return 3;
    }
}

} // namespace

ItemManager* ItemManager::getInstance() {
    static ItemManager* instance = new ItemManager(); // lives as long as the process
    return instance;
}

void ItemManager::addItem(Item* item) {
    if (!item) return;
    addItemToItemLayer(item);
    _items.pushBack(item);
}

void ItemManager::addItemToItemLayer(Item* item) {
    if (!item) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("【战斗】no running scene for the pickup %s", item->getObjName().c_str());
        return;
    }
    const bool bonus = item->getType() == ItemType::Skill || item->getType() == ItemType::Trigger3s1;
    engine::Node* layer = bonus ? itemLayer(scene, "itemBonusLayer", kItemBonusLayerZ)
                                : itemLayer(scene, "itemLayer", kItemLayerZ);
    // A reused pickup may still hang in an earlier layer, and a node can have only one parent, so
    // it is taken off first.
    item->removeFromParent();
    layer->addChild(item, bonus ? 3 : itemZOrder(item->getType()));
    item->setLogicPos(kAddedAt);
    item->setPosition(kAddedAt);
}

Item* ItemManager::getItem(const std::string& name) {
    for (Item* item : _items)
        if (item->isDestroyed() && !item->isVisible() && item->getObjName() == name) return item;
    return nullptr;
}

engine::Vector<Item*> ItemManager::getItemList() {
    engine::Vector<Item*> result;
    getItemList(result);
    return result;
}

const engine::Vector<Item*>& ItemManager::getItemList(engine::Vector<Item*>& into) {
    into.clearKeepingStorage();
    for (Item* item : _items)
        if (!item->isDestroyed()) into.pushBack(item);
    return into;
}

engine::Vector<Item*> ItemManager::getItemCoinList() {
    engine::Vector<Item*> result;
    for (Item* item : _items)
        if (!item->isDestroyed() && isCoinType(item->getType())) result.pushBack(item);
    return result;
}

// Wider than its name: health and skill pickups count too, so after a win updateCoinData moves
// everything but the three-choice triggers.
bool ItemManager::isCoinType(ItemType type) {
    return type != ItemType::Trigger3s1;
}

void ItemManager::updateItemsData(float dt) {
    // The loop walks a filled step list rather than _items, so a pickup added during updateData
    // does not disturb it and waits for the next call.
    StepList<Item>::Use use(_stepItems);
    for (Item* item : getItemList(use.list()))
        item->updateData(dt);
}

void ItemManager::updateItemsUI(float dt) {
    StepList<Item>::Use use(_stepItems);
    for (Item* item : getItemList(use.list()))
        item->updateUI(dt);
}

void ItemManager::updateCoinData(float dt) {
    for (Item* item : getItemCoinList())
        item->updateData(dt);
}

void ItemManager::updateCoinUI(float dt) {
    for (Item* item : getItemCoinList())
        item->updateUI(dt);
}

void ItemManager::doAllItemFlyToObject(QX_Object* object) {
    for (Item* item : getItemList())
        item->flyToObject(object);
}

// Only the list is emptied; the nodes are not taken off their layers here.
void ItemManager::removeAllItems() {
    _items.clear();
}

void ItemManager::drawAllItemCollideInfo(engine::DrawNode* drawNode) {
    for (Item* item : getItemList())
        item->drawCollideInfo(drawNode);
}
