#pragma once
// Tests of the enemies, pickups and drops: the battle fixture with the sample enemy, stone,
// effect and pickup scenes compiled, a wave node at the origin of a layer at the visible centre
// (as the battle places its waves, so that battle coordinates are the wave's own), a fixed random
// seed, and the pickup, bullet and drop state put back afterwards.

#include <fstream>
#include <sstream>
#include <string>

#include <json11.hpp>

#include "battle/BaseEnemy.h"
#include "battle/BulletManager.h"
#include "battle/DropManager.h"
#include "battle/Item.h"
#include "battle/ItemManager.h"
#include "support/BattleTest.h"

namespace battletest {

class DropTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putContentScenes({"efx_hit", "efx_critical", "enemy_1", "enemy_3", "enemy_5", "enemy_19", "stone_1",
                          "stone_2", "stone_3", "inGame_HP_elite", "enemy_bullet_1", "inGame_bonus_coin",
                          "inGame_bonus_coin2", "inGame_bonus_hp", "inGame_bonus_hp2", "inGame_bonus_Super",
                          "inGame_bonus_bonuscoin", "inGame_lv8_ATK", "inGame_3s1_gift"});
        engine::Node* layer = engine::Node::create();
        layer->setPosition(engine::Vec2(320, 640));
        scene->addChild(layer);
        wave = engine::Node::create();
        layer->addChild(wave);
        engine::seedRandom(20261231);
        BaseEnemy::destroyEnemy = BaseEnemy::destroyWaveEnemy = 0;
        ItemManager::getInstance()->setWaveEnemyNum(10);
        DropManager::getInstance()->onLevelStart(0, 0);
        DropManager::getInstance()->onWaveStart(0, 1);
    }
    void TearDown() override {
        // Empty drop tables for every main gun, as a battle without drop files has them.
        for (int gun = DropManager::kFirstMainGun; gun < DropManager::kFirstMainGun + DropManager::kMainGuns;
             ++gun) {
            put("Level3S1Drop_" + std::to_string(gun) + ".json", "{}");
            DropManager::getInstance()->loadLevelDropTest("Level3S1Drop_" + std::to_string(gun) + ".json");
            put("LevelDrop" + std::to_string(gun) + ".json", "{}");
            DropManager::getInstance()->loadLevelDrop("LevelDrop" + std::to_string(gun) + ".json");
        }
        ItemManager::getInstance()->removeAllItems();
        ItemManager::getInstance()->setWaveEnemyNum(0);
        BulletManager::getInstance()->removeAllBullets();
        PlaneConfig::setShowEnemyHpLabel(false);
        BattleTest::TearDown();
    }

    // A file of the sample content, parsed.
    static json11::Json contentJson(const std::string& name) {
        std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/" + name);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        return json11::Json::parse(text.str(), error);
    }
    // Puts a sample content file into the resource root.
    void putContent(const std::string& name) {
        std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/content/assets/" + name);
        std::stringstream text;
        text << in.rdbuf();
        put(name, text.str());
    }
    // Battle steps of 0.015 s of the pickups, data then drawing, with director frames between
    // so that their actions run.
    static void stepItems(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Director::getInstance()->step(LevelManager::kStep);
            ItemManager::getInstance()->updateItemsData(LevelManager::kStep);
            ItemManager::getInstance()->updateItemsUI(LevelManager::kStep);
        }
    }
    // The pickups of that scene not destroyed.
    static std::vector<Item*> items(const std::string& sceneName) {
        std::vector<Item*> found;
        for (Item* item : ItemManager::getInstance()->getItemList())
            if (item->getObjName() == sceneName) found.push_back(item);
        return found;
    }
    size_t posted(const std::string& event) const {
        size_t n = 0;
        for (const std::string& e : sound->posts)
            if (e == event) ++n;
        return n;
    }

    engine::Node* wave = nullptr;
};

} // namespace battletest
