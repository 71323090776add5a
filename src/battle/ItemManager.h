#pragma once
// The pickups of a battle, in the running scene's two item layers ("itemLayer" and, for skill
// items and three-choice triggers, "itemBonusLayer" above the HUD), reused by scene name.

#include <string>

#include "battle/Item.h"
#include "battle/StepList.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
}
class QX_Object;

class ItemManager {
public:
    // Created on the first call, never freed.
    static ItemManager* getInstance();
    bool init() { return true; }

    void addItem(Item* item);
    void addItemToItemLayer(Item* item);
    // A destroyed, hidden pickup of that name, for reuse; none when there is none.
    Item* getItem(const std::string& name);
    // The pickups that are not destroyed (without the three-choice triggers for the coin list).
    engine::Vector<Item*> getItemList();
    // The same into a list kept by the caller (emptied first, its storage kept); answers it.
    const engine::Vector<Item*>& getItemList(engine::Vector<Item*>& into);
    engine::Vector<Item*> getItemCoinList();
    static bool isCoinType(ItemType type);

    void updateItemsData(float dt);
    void updateItemsUI(float dt);
    void updateCoinData(float dt);
    void updateCoinUI(float dt);
    // Every pickup flies to the object.
    void doAllItemFlyToObject(QX_Object* object);
    void removeAllItems();
    void drawAllItemCollideInfo(engine::DrawNode* drawNode);
    // How many enemies the current wave has (the drops spread over them).
    void setWaveEnemyNum(int count) { _waveEnemyNum = count; }
    int getWaveEnemyNum() const { return _waveEnemyNum; }
    // Every pickup of the list, destroyed ones too.
    const engine::Vector<Item*>& getAllItems() const { return _items; }

private:
    ItemManager() = default;

    engine::Vector<Item*> _items;
    StepList<Item> _stepItems; // what a step walks, kept for the next step's
    int _waveEnemyNum = 0;
};
