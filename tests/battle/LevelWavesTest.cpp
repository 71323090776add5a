// The level files and the wave sequence of the battle director: which file a stage reads, the
// wave count it shows, how each wave is announced and started, and what an unplayable file does.
#include <gtest/gtest.h>

#include <string>

#include "battle/InGameStartView.h"
#include "battle/InGameView.h"
#include "battle/SpawnEnemy.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/BattleTest.h"
#include "support/TouchPress.h"
#include "ui/ScreenRoutes.h"

namespace {

using battletest::BattleTest;

// Writes small level files, starts stages from them and steps the clock by hand. Waits in the
// tests stop just before and just after a change, so a changed duration shows up as a failure.
class LevelWavesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
        // The warning gets a single timeline of 1.5 s; the boss tests below reckon with that
        // length.
        putScene("inGame_boss_warning", apptest::sceneSource("WqCoreLayer", {{"anim_in", 1.5f}}));
        putStayingEnemy("Normal_t");
        DataManager* data = DataManager::getInstance();
        data->setUnlock3s1Tech(true);
        // The user group picks the level file, so the tests write files of group 2 unless they set
        // another group.
        data->setUsrGroup(2);
        ScreenRoutes::Table routes;
        // Stands in for the map screen: a return to the map only raises the counter. The lambda
        // holds this fixture, so the route must not outlive it.
        routes.runMapView = [this] { ++mapRuns; };
        ScreenRoutes::set(routes);
    }
    void TearDown() override {
        // Drops the route that points at this fixture before the base takes its own parts down.
        ScreenRoutes::clear();
        BattleTest::TearDown();
    }

    // A level file of the group's name for the stage level.
    void putLevel(int stageLevelId, int group, const std::string& text) {
        // Stage level 1 of group 2 becomes "Level1_v3g2.json".
        put("Level" + std::to_string(stageLevelId) + "_v3g" + std::to_string(group) + ".json", text);
    }
    // A "waves" array of n copies of one wave object (by default one enemy that stays).
    static constexpr const char* kStays = R"({"SpawnEnemy": {"nameData": "Normal_t"}})";
    // The "Boss" entry makes this a boss wave, while the enemies to clear come from its
    // "SpawnEnemy" entry.
    static constexpr const char* kBossWave =
        R"({"Boss": {"nameData": "no_such_boss"}, "SpawnEnemy": {"nameData": "Normal_t"}})";
    // Zero copies give {"waves": []}, a readable file with an empty array, which is not the same
    // as an unplayable one.
    static std::string waves(int n, const std::string& wave = kStays) {
        std::string text = R"({"waves": [)";
        for (int i = 0; i < n; ++i)
            text += (i ? ", " : "") + wave;
        return text + "]}";
    }

    // Every enemy of the wave destroyed and hidden: the next fighting step ends it.
    void clearWave(int k) const {
        // findWave gives null for a number that was not built, so k must be a wave of the loaded
        // file.
        for (BaseEnemy* enemy : director()->findWave(k)->getEnemyList()) {
            enemy->setDestroyed(true);
            enemy->setVisible(false);
        }
    }
    // The current wave cleared, then one frame for the step that ends it.
    void nextWave() {
        // The index is read before the frame runs, because that frame moves the director on to the
        // next wave.
        clearWave(director()->getWaveIndex());
        run(1.0f / 60);
    }

    LevelManager* director() const { return LevelManager::getInstance(); }
    InGameView* hud() const { return director()->getInGameView(); }
    // Null once the view has played out and left the scene, which the tests use to see that it is
    // gone.
    InGameStartView* startView() const { return childAt<InGameStartView>(director()->getBattleScene(), 998); }
    // The player's tap on the start view once the battle scene has come on.
    void pressStart() {
        // A step of zero length brings the scene on without using up time, so the waits that
        // follow count from the tap.
        engine::Director::getInstance()->step(0);
        apptest::press(startView(), "onClickBtn");
    }

    // Times the map route was taken; a test with several cases sets it back to 0 itself.
    int mapRuns = 0;
};

// One row of the table below; the name is printed when its check fails.
struct ShownCount {
    const char* name;
    int group;
    int stageLevelId;
    int waveCount;
    int shown;
};

// Group 1 goes by the file's length alone: 31 shows 30 and 21 shows 20, while 25 and 30 stay as
// they are. Group 2 goes by the stage alone: 10 and 14, the second of their four and above 8, show
// one wave less.
TEST(LevelWavesShownCount, GroupOneDropsTheBonusWaveOfItsLongFilesGroupTwoOfItsLateSecondStages) {
    const ShownCount cases[] = {
        {"group 1, 31 waves", 1, 1, 31, 30},        {"group 1, 30 waves", 1, 1, 30, 30},
        {"group 1, 21 waves", 1, 7, 21, 20},        {"group 1 ignores the stage", 1, 10, 25, 25},
        {"group 2, stage 10", 2, 10, 25, 24},       {"group 2, stage 6 (not above 8)", 2, 6, 25, 25},
        {"group 2, stage 14", 2, 14, 12, 11},       {"group 2, stage 9", 2, 9, 25, 25},
        {"group 2 ignores 31 waves", 2, 5, 31, 31},
    };
    for (const ShownCount& c : cases)
        EXPECT_EQ(LevelManager::shownWaveCount(c.group, c.stageLevelId, c.waveCount), c.shown) << c.name;
}

TEST_F(LevelWavesTest, TheStageReadsTheFileOfItsUserGroupAndBuildsEveryWaveHidden) {
    // The two files differ in length, so the wave count tells which of them was read.
    putLevel(1, 1, waves(31));
    putLevel(1, 2, waves(3));
    DataManager::getInstance()->setUsrGroup(1);
    director()->startGame(0, 1, 1);
    // The director keeps all 31 waves to play; only the number it shows leaves out the bonus wave.
    EXPECT_EQ(director()->getWaveNum(), 31);
    EXPECT_EQ(director()->getShowWaveNum(), 30);
    for (int k = 1; k <= 31; ++k) {
        SpawnEnemy* wave = director()->findWave(k);
        ASSERT_NE(wave, nullptr) << k;
        EXPECT_FALSE(wave->isVisible()) << k;
        // Each wave sits in a holder of its own inside "waveLayer".
        EXPECT_EQ(wave->getParent()->getParent(), director()->getBattleScene()->getChildByName("waveLayer"));
    }

    DataManager::getInstance()->setUsrGroup(2);
    // Starting again replaces the earlier stage: with 3 waves in the new file, a fourth is no
    // longer found though 31 had been built.
    director()->startGame(0, 1, 1);
    EXPECT_EQ(director()->getWaveNum(), 3);
    EXPECT_EQ(director()->findWave(4), nullptr);
    // Group 2 at stage 10 drops one, at stage 6 none.
    putLevel(10, 2, waves(25));
    putLevel(6, 2, waves(25));
    // loadLevel alone is enough to set the shown count, so no battle is started for these two
    // stages.
    director()->loadLevel(10, 1);
    EXPECT_EQ(director()->getShowWaveNum(), 24);
    director()->loadLevel(6, 1);
    EXPECT_EQ(director()->getShowWaveNum(), 25);
}

// Starting at wave 4 of 3 still reads the file's count. The waves before the starting one are not
// built either, so even wave 1 is null.
TEST_F(LevelWavesTest, AFirstWavePastTheFileBuildsNoWave) {
    putLevel(1, 2, waves(3));
    director()->startGame(0, 1, 4);
    EXPECT_EQ(director()->getWaveNum(), 3);
    EXPECT_EQ(director()->findWave(1), nullptr);
}

// The counters already stand at 1 while the start view is up; what waits for the tap is the wave
// itself and the HUD's entry.
TEST_F(LevelWavesTest, TheFirstWaveWaitsBehindTheStartViewThenStartsWhenItHasPlayedOut) {
    putLevel(1, 2, waves(21));
    director()->startGame(0, 1, 1);
    EXPECT_EQ(director()->getState(), BattleState::Fighting);
    EXPECT_EQ(director()->getWaveIndex(), 1);
    EXPECT_EQ(director()->getShowWaveIndex(), 1);
    EXPECT_EQ(director()->getWaveStartNum(), 1);
    InGameStartView* view = startView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLabel("label_level")->getString(), "LEVEL 1");
    // Group 2 shows every wave of a 21-wave file.
    EXPECT_EQ(view->getLabel("label_waveNormal")->getString(), "21 WAVES");
    // Stage level 1 has not been passed here, so it is marked as new; the next test covers the
    // other case.
    EXPECT_TRUE(view->getNode("sprite_new")->isVisible());
    EXPECT_EQ(playing(view), "normal");
    SpawnEnemy* first = director()->findWave(1);
    EXPECT_FALSE(first->isVisible());

    engine::Director::getInstance()->step(0); // the battle scene comes on
    ASSERT_TRUE(apptest::press(view, "onClickBtn"));
    EXPECT_EQ(playing(view), "normal_out");
    // The closing timeline is still running at 0.3 s, so the wave has to stay hidden; by 0.5 s the
    // view is gone and the wave is out.
    run(0.3f);
    EXPECT_FALSE(first->isVisible());
    run(0.2f);
    EXPECT_EQ(startView(), nullptr);
    EXPECT_TRUE(first->isVisible());
    // The HUD's stage start came with the wave.
    EXPECT_EQ(hud()->getLabel("label_levelId")->getString(), "1");
    EXPECT_EQ(playing(hud()), "in");
}

TEST_F(LevelWavesTest, APassedStageHidesTheNewMark) {
    putLevel(1, 2, waves(2));
    // Set before the start, because the view decides on the mark when it is built.
    DataManager::getInstance()->setLevelPassNum(1, 1);
    director()->startGame(0, 1, 1);
    ASSERT_NE(startView(), nullptr);
    EXPECT_FALSE(startView()->getNode("sprite_new")->isVisible());
}

TEST_F(LevelWavesTest, ALaterWaveStartsThreeSecondsAfterTheLastOneWasCleared) {
    putLevel(1, 2, waves(3));
    director()->startGame(0, 1, 1);
    pressStart();
    // Gives the start view time to close and the first wave time to come out before it is cleared.
    run(2.05f);
    EXPECT_EQ(director()->getWaveIndex(), 1);
    nextWave();
    EXPECT_EQ(director()->getWaveIndex(), 2);
    EXPECT_EQ(director()->getShowWaveIndex(), 2);
    SpawnEnemy* second = director()->findWave(2);
    // The gap is caught from both sides: hidden at 2.9 s, out at 3.05 s.
    run(2.9f);
    EXPECT_FALSE(second->isVisible());
    run(0.15f);
    EXPECT_TRUE(second->isVisible());
}

// The file has a normal, a bonus and another normal wave, so the real index runs 1, 2, 3 while the
// shown number runs 1, 1, 2.
TEST_F(LevelWavesTest, ABonusWaveKeepsTheShownNumberAndWaitsForItsTimeline) {
    putLevel(1, 2,
             std::string(R"({"waves": [)") + kStays +
                 R"(, {"BONUS": {"nameData": "no_such_bonus"}, "SpawnEnemy": {"nameData": "Normal_t"}}, )" +
                 kStays + "]}");
    director()->startGame(0, 1, 1);
    pressStart();
    run(2.05f);
    nextWave();
    ASSERT_EQ(director()->getWaveIndex(), 2);
    EXPECT_EQ(director()->getShowWaveIndex(), 1);
    // The bonus wave plays its own timeline on the number view in place of a new number.
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(director()->getNumberView())), "wave_bonus");
    SpawnEnemy* bonus = director()->findWave(2);
    EXPECT_TRUE(bonus->isBonusWave());
    run(1.9f); // "wave_bonus" lasts 2 s, not 3
    EXPECT_FALSE(bonus->isVisible());
    run(0.15f);
    EXPECT_TRUE(bonus->isVisible());
    // The wave after it goes on counting from there.
    nextWave();
    EXPECT_EQ(director()->getWaveIndex(), 3);
    EXPECT_EQ(director()->getShowWaveIndex(), 2);
}

// The boss wave takes longer to arrive: 3 s of gap, then the HUD's "out", then the 1.5 s warning,
// and only then the wave.
TEST_F(LevelWavesTest, ABossWaveIsWarnedOfOnTheHudBeforeItStarts) {
    putLevel(1, 2, std::string(R"({"waves": [)") + kStays + ", " + kBossWave + "]}");
    director()->startGame(0, 1, 1);
    pressStart();
    run(2.05f);
    nextWave();
    ASSERT_EQ(director()->getWaveIndex(), 2);
    // The boss music is posted as soon as the wave before it is cleared, ahead of the gap.
    EXPECT_EQ(sound->posts.back(), "BGM_IG_boss1");
    SpawnEnemy* boss = director()->findWave(2);
    run(3.0f);
    EXPECT_TRUE(director()->isBossWave());
    EXPECT_EQ(playing(hud()), "out");
    run(0.35f); // "out" has played: the warning comes in
    // The warning is recognised among the HUD's children by the timeline it is playing.
    WqCoreLayer* warning = nullptr;
    for (engine::Node* child : hud()->getChildren())
        if (auto* layer = dynamic_cast<WqCoreLayer*>(child); layer && playing(layer) == "anim_in")
            warning = layer;
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(boss->isVisible());
    run(1.5f);
    EXPECT_TRUE(boss->isVisible());
    // The HUD comes back in its boss form together with the wave.
    EXPECT_EQ(playing(hud()), "boss_in");
    EXPECT_EQ(director()->getState(), BattleState::Fighting);
}

// A wave that comes out under the overlay must not start fighting on its own: its enemies have to
// be held with the scene and released with it.
TEST_F(LevelWavesTest, ABossWaveStartingBehindTheReturnOverlayWaitsForTheBattleToGoOn) {
    putLevel(1, 2, std::string(R"({"waves": [)") + kStays + ", " + kBossWave + "]}");
    director()->startGame(0, 1, 1);
    pressStart();
    run(2.05f);
    nextWave();
    run(3.1f);
    ASSERT_TRUE(director()->isBossWave());
    run(0.6f); // the warning is coming in
    // Back from the background in the warning: the overlay (1.5 s) holds the battle while the
    // warning ends and the wave comes out.
    director()->onAppEnterBackground();
    director()->onAppEnterForeground();
    engine::Scene* battle = director()->getBattleScene();
    engine::Scheduler* scheduler = battle->getScheduler();
    ASSERT_TRUE(scheduler->isTargetPaused(battle));
    SpawnEnemy* boss = director()->findWave(2);
    // Counted from the clearing, the warning ends at about 4.85 s and the overlay, begun at 3.7 s,
    // at about 5.2 s. This wait stops at 5.1 s, between the two.
    run(1.4f);
    ASSERT_TRUE(boss->isVisible()) << "the warning has ended";
    ASSERT_TRUE(scheduler->isTargetPaused(battle)) << "the overlay still holds the battle";
    // Without enemies the loops below would pass without checking anything.
    ASSERT_FALSE(boss->getEnemyList().empty());
    for (BaseEnemy* enemy : boss->getEnemyList())
        EXPECT_TRUE(scheduler->isTargetPaused(enemy)) << "held with the battle";
    run(0.3f);
    ASSERT_FALSE(scheduler->isTargetPaused(battle)) << "the overlay has gone";
    for (BaseEnemy* enemy : boss->getEnemyList())
        EXPECT_FALSE(scheduler->isTargetPaused(enemy)) << "on with the battle";
}

// Starting a wave normally goes with the Fighting state; a player who died during the announcement
// must stay Dead until the revive. Both the plain gap and the boss warning are tried.
TEST_F(LevelWavesTest, ADeathWhileAWaveIsAnnouncedKeepsTheDeadStateWhenTheWaveStarts) {
    putLevel(1, 2, std::string(R"({"waves": [)") + kStays + ", " + kStays + ", " + kBossWave + "]}");
    director()->startGame(0, 1, 1);
    pressStart();
    run(2.05f);
    nextWave();
    ASSERT_EQ(director()->getWaveIndex(), 2);
    // In the 3 s gap.
    director()->onDead();
    EXPECT_EQ(director()->getState(), BattleState::Dead);
    // The announcement is not stopped by the death, so the wave still comes out at the end of the
    // gap.
    run(3.1f);
    EXPECT_TRUE(director()->findWave(2)->isVisible());
    EXPECT_EQ(director()->getState(), BattleState::Dead);
    director()->onRevive();
    EXPECT_EQ(director()->getState(), BattleState::Fighting);

    // During the boss warning.
    nextWave();
    ASSERT_EQ(director()->getWaveIndex(), 3);
    // The 3 s gap and the HUD's "out" are over by now, so this death falls into the warning. The
    // 1.6 s after it reach past the warning's end.
    run(3.4f);
    director()->onDead();
    run(1.6f);
    EXPECT_TRUE(director()->findWave(3)->isVisible());
    EXPECT_EQ(director()->getState(), BattleState::Dead);
}

// A level file that cannot be played, with the name printed when a check fails.
struct Unplayable {
    const char* name;
    const char* text; // nullptr: no file at all
};

// A missing file, broken JSON, a missing "waves" key and a "waves" that is no array end alike: one
// return to the map, with coins, gems and passed level unchanged.
TEST_F(LevelWavesTest, AnUnplayableLevelFileGoesBackToTheMapAndPaysNothing) {
    const Unplayable cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"waves\": [ {} "},
        {"no waves", "{\"wave\": []}"},
        {"waves not an array", "{\"waves\": {}}"},
    };
    DataManager* data = DataManager::getInstance();
    for (const Unplayable& c : cases) {
        // The missing case has to come first, since the later ones leave a file behind under the
        // same name.
        if (c.text) putLevel(1, 2, c.text);
        const int coins = data->getCoinNum();
        const int gems = data->getGemNum();
        const int pass = data->getLevelPass_g2();
        mapRuns = 0;
        // A capture of its own for each case, so a message from the case before cannot satisfy the
        // check.
        engine::LogCapture logs;
        director()->startGame(0, 1, 1);
        EXPECT_TRUE(director()->isLevelUnreadable()) << c.name;
        // The same message is logged in all four cases, also when the file exists but cannot be
        // used.
        EXPECT_TRUE(logs.contains("level file Level1_v3g2.json is missing")) << c.name;
        EXPECT_EQ(mapRuns, 1) << c.name;
        EXPECT_EQ(data->getCoinNum(), coins) << c.name;
        EXPECT_EQ(data->getGemNum(), gems) << c.name;
        EXPECT_EQ(data->getLevelPass_g2(), pass) << c.name;
    }
}

// An empty array is a valid file: no return to the map and no error, but also no start view, as
// there is no wave to announce.
TEST_F(LevelWavesTest, AnEmptyWavesArrayIsAStageWithNothingToClear) {
    putLevel(1, 2, waves(0));
    engine::LogCapture logs;
    director()->startGame(0, 1, 1);
    EXPECT_FALSE(director()->isLevelUnreadable());
    EXPECT_EQ(mapRuns, 0);
    EXPECT_EQ(director()->getWaveIndex(), 1);
    EXPECT_EQ(startView(), nullptr);
    EXPECT_FALSE(logs.contains("no waves to play"));
}

// One unit of "min" or "max" is 50 points and "speed" is the seconds per unit. After the 0.5 s
// delay the wave reaches 50 at 2.5 s and 150 at 6.5 s, then swings between the two, 4 s each way.
TEST_F(LevelWavesTest, AMoveWaveSlidesOnceThenSwingsForEver) {
    SpawnEnemy* wave = SpawnEnemy::create();
    scene->addChild(wave);
    wave->loadMove(json11::Json::object{
        {"min", 1}, {"max", 3}, {"delayTime", 0.5}, {"speed", 2}, {"moveX", true}, {"moveY", false}});
    const float at[] = {0.5f, 1.5f, 2.5f, 4.5f, 6.5f, 10.5f, 14.5f};
    const float x[] = {0, 25, 50, 100, 150, 50, 150};
    float now = 0;
    for (size_t i = 0; i < std::size(at); ++i) {
        // The table holds absolute times, so only the difference to the last one is run.
        run(at[i] - now);
        now = at[i];
        // The wave moves 25 points a second, so the tolerance of 4 allows for about 0.16 s of
        // stepping error.
        EXPECT_NEAR(wave->getPositionX(), x[i], 4.0f) << "at " << at[i] << " s";
        EXPECT_EQ(wave->getPositionY(), 0.0f);
    }
}

// An incomplete entry is refused as a whole: "moveX" is true here, yet without the other keys no
// movement starts on either axis.
TEST_F(LevelWavesTest, AMoveWaveWithoutItsKeysIsLoggedAndStandsStill) {
    SpawnEnemy* wave = SpawnEnemy::create();
    scene->addChild(wave);
    engine::LogCapture logs;
    wave->loadMove(json11::Json::object{{"moveX", true}});
    EXPECT_TRUE(logs.contains("\"MoveWave\" has no number \"min\""));
    EXPECT_TRUE(logs.contains("\"MoveWave\" has no flag \"moveY\""));
    run(1.0f);
    EXPECT_EQ(wave->getPosition(), engine::Vec2(0, 0));
}

} // namespace
