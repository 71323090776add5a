#pragma once
// Tests of the player's plane and the tables it is built from: the battle fixture with a copy
// of the built sample game database as the game connection (the starter main gun 101 equipped),
// a few odd skill rows of its own, the plane's scene files from the sample content and a
// plane added to a "playerLayer" at the centre of the visible screen.

#include <filesystem>
#include <string>

#include "base/QXSQLiteManager.h"
#include "battle/BasePlane.h"
#include "battle/WeaponManager.h"
#include "engine/Application.h"
#include "support/AppTest.h"
#include "support/BattleTest.h"

namespace battletest {

// Answers the language code a test gives it.
class LanguageApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    std::string getCurrentLanguageCode() override { return code; }
    std::string code = "en";
};

class PlaneTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        const std::string dbPath = base + "/PlaneDB.db";
        ASSERT_TRUE(apptest::openSampleDatabase(dbPath));
        ASSERT_TRUE(sql(R"(
            CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,isEquipped integer);
            INSERT INTO UsrEquipData VALUES(1,101,1,1,1);
            INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 作用武器id, "射速增加%", "生命恢复%")
                VALUES(9001, 1, 90011, '0', 12.5, 12.5);
            INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 作用武器id, "伤害增加%") VALUES(9002, 1, 90021, '101-102', 50);
            INSERT INTO 技能表(技能id, 技能等级, 技能信息id, 作用武器id, 武器增加id, "伤害增加%")
                VALUES(9003, 1, 90031, '0', 201, 100);
            INSERT INTO 技能信息表_CN VALUES(90011, '中文', 'icon.png', 'type.png', '说明', 'a', 'b', 'c'),
                (90021, '中文2', NULL, NULL, NULL, NULL, NULL, NULL), (90031, '中文3', NULL, NULL, NULL, NULL, NULL, NULL);
            INSERT INTO 技能信息表_US VALUES(90011, 'English', 'icon.png', 'type.png', 'about', 'a', 'b', 'c'),
                (90021, 'English 2', NULL, NULL, NULL, NULL, NULL, NULL),
                (90031, 'English 3', NULL, NULL, NULL, NULL, NULL, NULL);
            UPDATE 武器升级_3 SET 射速 = 'fast', 升级金币消耗 = 777 WHERE 等级 = 7;)"));
        putPlaneContent();
    }
    void TearDown() override {
        PlaneConfig::setPlaneSafe(false);
        WeaponManager::getInstance()->clear();
        QXSQLiteManager::getInstance()->closeDB();
        BattleTest::TearDown();
    }

    static bool sql(const std::string& script) {
        return QXSQLiteManager::getInstance()->updateData(script) == 0;
    }
    // The player's items replaced by these rows (id, equipId, level, rarity, isEquipped).
    static void setItems(const std::string& values) {
        ASSERT_TRUE(sql("DELETE FROM UsrEquipData; INSERT INTO UsrEquipData VALUES" + values + ";"));
    }

    void putPlaneContent() {
        putContentScenes({"host_1_0_hp", "host_1_0_skin", "host_1_0_3s1Efx", "host_1_0", "efx_bonus_coin",
                          "efx_bonus_hp", "efx_bonus_skill", "efx_bonus_max", "efx_host_rebirth",
                          "miniship_501", "miniship_9501", "miniship_9502", "miniship_9503"});
    }

    // A plane as the director makes it, in the running scene, its weapons from the equipment.
    BasePlane* makePlane(bool withWeapons = true) {
        engine::Node* layer = engine::Node::create();
        layer->setName("playerLayer");
        layer->setPosition(320, 640);
        scene->addChild(layer);
        BasePlane* plane = BasePlane::createWithData(0, "host_1_0", 200, 200, 200, 1);
        if (!plane) return nullptr;
        if (withWeapons) plane->initWeapon();
        layer->addChild(plane);
        return plane;
    }
    // One battle step of the plane.
    static void step(BasePlane* plane) {
        plane->updateData(LevelManager::kStep);
        plane->updateUI(LevelManager::kStep);
    }
    static WqCoreLayer* member(BasePlane* plane, const std::string& name) {
        auto* body = dynamic_cast<WqCoreLayer*>(plane->getCcbNode());
        return body ? body->getWqCoreLayer(name) : nullptr;
    }
};

} // namespace battletest
