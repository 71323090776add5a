#include "battle/ItemManager.h"

ItemManager* ItemManager::getInstance() {
    static ItemManager* instance = new ItemManager(); // lives as long as the process
    return instance;
}

void ItemManager::addItem(Item* item) {
    if (!item) return;
    addItemToItemLayer(item);
    _items.pushBack(item);
}

void ItemManager::addItemToItemLayer(Item*) {}

Item* ItemManager::getItem(const std::string&) {
    return nullptr;
}

engine::Vector<Item*> ItemManager::getItemList() {
    engine::Vector<Item*> result;
    for (Item* item : _items)
        if (!item->isDestroyed()) result.pushBack(item);
    return result;
}

engine::Vector<Item*> ItemManager::getItemCoinList() {
    engine::Vector<Item*> result;
    for (Item* item : _items)
        if (!item->isDestroyed() && isCoinType(item->getType())) result.pushBack(item);
    return result;
}

bool ItemManager::isCoinType(ItemType type) {
    return type != ItemType::Trigger3s1;
}

void ItemManager::updateItemsData(float) {}
void ItemManager::updateItemsUI(float) {}
void ItemManager::updateCoinData(float) {}
void ItemManager::updateCoinUI(float) {}
void ItemManager::doAllItemFlyToObject(QX_Object*) {}

void ItemManager::removeAllItems() {
    _items.clear();
}

void ItemManager::drawAllItemCollideInfo(engine::DrawNode*) {}
