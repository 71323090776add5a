// The first battle over the built sample content: every scene, picture and frame the start
// reads is there.
#include <gtest/gtest.h>

#include "app/GameClassLoaders.h"
#include "battle/BasePlane.h"
#include "battle/InGameView.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "support/BuiltContentTest.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace {

// Starts the first battle once over the built content and checks that what the start reads can be
// found: scene files, named members, timelines and map pictures. The fixture registers the game's
// node loaders and runs an empty scene before the test body begins. The test then captures the
// log, starts the game, lets one frame pass and walks from the battle scene to the HUD, its nested
// bars and further scene files. The level manager's state is put back to None before the director
// is reset.
class BattleStartTest : public apptest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        registerNodeLoaderLibrary(gameClassLoaders());
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frame();
    }
    void TearDown() override {
        LevelManager::getInstance()->setState(BattleState::None);
        engine::Director::getInstance()->reset();
        BuiltContentTest::TearDown();
    }
};

TEST_F(BattleStartTest, TheFirstBattleFindsEverythingItReadsInTheSampleContent) {
    // Opened before startGame, since the messages checked below are written during the start, and
    // kept to the end, where the pause handler's line is looked for.
    engine::LogCapture logs;
    LevelManager* director = LevelManager::getInstance();
    director->startGame(0, 1, 1);
    frame();
    EXPECT_FALSE(logs.contains("could not be read")) << logs.lines().size();
    EXPECT_FALSE(logs.contains("background picture"));
    EXPECT_FALSE(logs.contains("super timer has no place"));

    engine::Scene* scene = director->getBattleScene();
    ASSERT_EQ(scene, runningScene());
    // Children are counted and indexed by position: with three waves the layer must hold 4 + 3 =
    // 7, and index 1 is ground B.
    engine::Node* waveLayer = scene->getChildByName("waveLayer");
    ASSERT_NE(waveLayer, nullptr);
    // The ground and its masks, then one holder for each wave of the level file.
    ASSERT_EQ(waveLayer->getChildrenCount(), 4 + director->getWaveNum());
    // A full-screen tile: ground B starts one screen up.
    EXPECT_EQ(waveLayer->getChildren().at(1)->getContentSize().height, 1280.0f);

    InGameView* hud = director->getInGameView();
    ASSERT_NE(hud, nullptr);
    for (const char* member :
         {"label_levelInfo", "label_levelId", "label_enemyNum", "label_coinNum", "node_item"})
        EXPECT_NE(hud->getNode(member), nullptr) << member;
    // Each bar is a layer with its own named members, so its parts are asked of the bar and not of
    // the HUD. getWqCoreLayer answers none for a member of another kind, so the assertion also
    // proves that the scene file built the bar with the right class.
    const std::vector<std::pair<const char*, std::vector<const char*>>> bars = {
        {"ccb_levelPercent", {"node_percent", "node_pos"}},
        {"ccb_3s1Percent", {"node_percent", "node_percent2", "node_pos"}},
        {"ccb_bossHp", {"hp_yellow", "hp_red", "hp_exp"}},
        {"ccb_sBar", {"node_sbar"}}};
    for (const auto& [bar, parts] : bars) {
        WqCoreLayer* layer = hud->getWqCoreLayer(bar);
        ASSERT_NE(layer, nullptr) << bar;
        for (const char* part : parts)
            EXPECT_NE(layer->getNode(part), nullptr) << bar << " " << part;
    }
    // The duration must be positive, so a timeline of zero length fails too.
    for (const char* timeline : {"in", "out", "off", "boss_in", "boss_out", "3s1_in", "3s1_out"})
        EXPECT_GT(hud->getAnimationTime(timeline), 0.0f) << timeline;
    for (const char* timeline :
         {"open", "lv8_open", "normal", "lv8_normal", "normal_highlight", "lv8_normal_highlight"})
        EXPECT_GT(hud->getWqCoreLayer("ccb_3s1Percent")->getAnimationTime(timeline), 0.0f) << timeline;
    EXPECT_GT(director->getSuperBar()->getAnimationTime("normal"), 0.0f);
    ASSERT_NE(director->getSuperTimer(), nullptr);
    EXPECT_NE(director->getSuperTimer()->getSprite(), nullptr);

    // The HUD's pause button pauses the fighting battle.
    director->setState(BattleState::Fighting);
    // The event is sent straight to the control, without a touch. That tests the way from the
    // handler named in the scene file to the battle state.
    auto* pauseButton = dynamic_cast<engine::Control*>(hud->getNode("btn_pause"));
    ASSERT_NE(pauseButton, nullptr);
    pauseButton->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(director->getState(), BattleState::Pause);
    // Matched letter for letter, so this text and the logged line can only change together.
    EXPECT_TRUE(logs.contains("qx_test onPuase"));
    auto* number = dynamic_cast<WqCoreLayer*>(director->getNumberView());
    ASSERT_NE(number, nullptr);
    EXPECT_GT(number->getAnimationTime("wave_bonus"), 0.0f);
    ASSERT_NE(director->getTopBar(), nullptr);

    // The cast is made on the returned root, so each file's root must itself be a WqCoreLayer.
    for (const auto& [file, timelines] : std::vector<std::pair<const char*, std::vector<const char*>>>{
             {"inGame_start", {"normal", "normal_out"}},
             {"inGame_jet_in", {"loop", "initial"}},
             {"loading", {"anim_in", "anim_out"}},
             {"outGame_ADbackgame", {"ready"}}}) {
        auto* layer = dynamic_cast<WqCoreLayer*>(loadFromCCB(file, nullptr));
        ASSERT_NE(layer, nullptr) << file;
        for (const char* timeline : timelines)
            EXPECT_GT(layer->getAnimationTime(timeline), 0.0f) << file << " " << timeline;
    }
    auto* start = dynamic_cast<WqCoreLayer*>(loadFromCCB("inGame_start", nullptr));
    for (const char* member : {"colorback", "label_level", "label_waveNormal", "sprite_new"})
        EXPECT_NE(start->getNode(member), nullptr) << member;
    // Seven maps of two parts give 14 pictures, Map_inside_0_1.png to Map_inside_6_2.png.
    for (int n = 0; n <= 6; ++n)
        for (int part = 1; part <= 2; ++part) {
            const std::string picture =
                "Map_inside_" + std::to_string(n) + "_" + std::to_string(part) + ".png";
            EXPECT_NE(engine::Sprite::create(picture), nullptr) << picture;
        }
}

} // namespace
