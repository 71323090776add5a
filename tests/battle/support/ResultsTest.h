#pragma once
// Tests of how a battle ends: the battle fixture with a copy of the built sample game database
// (an empty UsrEquipData), the result, revive, defeat, pause and quit scene files of the sample
// content, and the screen switcher's ways out recorded instead of taken.

#include <array>
#include <string>
#include <vector>

#include "base/QXSQLiteManager.h"
#include "engine/engine.h"
#include "support/AppTest.h"
#include "support/BattleTest.h"
#include "ui/ScreenRoutes.h"

namespace battletest {

class ResultsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(apptest::openSampleDatabase(base + "/PlaneDB.db"));
        ASSERT_EQ(QXSQLiteManager::getInstance()->updateData(
                      "CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,"
                      "isEquipped integer);"),
                  0);
        putContentScenes({"inGame_cell_num",      "inGame_cell_design",   "outGame_cell_usrLvl",
                          "outGame_key_res",      "outGame_win",          "inGame_stage_win",
                          "inGame_stage_rewards", "inGame_stage_chest",   "inGame_stage_marker",
                          "inGame_stage_map",     "inGame_bonus_chest_0", "inGame_bonus_chest_1",
                          "inGame_bonus_chest_2", "outgame_LevelUp",      "outGame_save",
                          "outGame_save_ad_off",  "outGame_dead_level",   "a39_outGame_dead",
                          "outGame_switch",       "outGame_pause",        "outGame_quit"});
        ScreenRoutes::Table routes;
        routes.runMapView = [this] { mapViews.push_back({}); };
        ScreenRoutes::set(routes);
        ScreenRoutes::setResults({[this](int a, int b, int c, int d, int e, int f) {
                                      mapViews.push_back({a, b, c, d, e, f});
                                  },
                                  [this] { ++hangarViews; },
                                  [this](int level) { levelViews.push_back(level); }});
        engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        analytics::AnalyticsKit::getInstance()->reset();
    }
    void TearDown() override {
        ScreenRoutes::clear();
        engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        QXSQLiteManager::getInstance()->closeDB();
        BattleTest::TearDown();
    }

    // A battle of the map level with the results' own revive and pause screens, its step
    // stopped (tests step it themselves).
    LevelManager* startResultsBattle(int mapLevel = 1) {
        putBattleContent();
        putContentScenes({"outGame_save", "outGame_switch", "outGame_pause"});
        putStayingLevels();
        DataManager::getInstance()->setUnlock3s1Tech(true);
        LevelManager* director = startBattle(mapLevel);
        director->getBattleScene()->unschedule("level::update");
        return director;
    }
    // Every stage level of both groups: one wave of one enemy that loops its path until the
    // test ends it, so no wave ends and no missing level file leads to the map by itself.
    void putStayingLevels() {
        putStayingEnemy("Normal_results");
        for (int stage = 1; stage <= 16; ++stage)
            for (int group = 1; group <= 2; ++group)
                put("Level" + std::to_string(stage) + "_v3g" + std::to_string(group) + ".json",
                    R"({"waves": [{"SpawnEnemy": {"nameData": "Normal_results"}}]})");
    }
    static int count(const std::string& sql) { return QXSQLiteManager::getInstance()->getDataCount(sql); }
    size_t posted(const std::string& event) const {
        size_t n = 0;
        for (const std::string& post : sound->posts)
            n += post == event;
        return n;
    }
    static std::string text(WqCoreLayer* layer, const std::string& label) {
        engine::Label* node = layer ? layer->getLabel(label) : nullptr;
        return node ? node->getString() : "<none>";
    }
    static std::string cellText(WqCoreLayer* layer, const std::string& cell) {
        return text(layer ? layer->getWqCoreLayer(cell) : nullptr, "label_num");
    }
    static bool visible(WqCoreLayer* layer, const std::string& member) {
        engine::Node* node = layer ? layer->getNode(member) : nullptr;
        return node && node->isVisible();
    }

    // The six integers of each map switch (all 0 for the plain one), the hangar switches and
    // the replays asked for.
    std::vector<std::array<int, 6>> mapViews;
    int hangarViews = 0;
    std::vector<int> levelViews;
};

} // namespace battletest
