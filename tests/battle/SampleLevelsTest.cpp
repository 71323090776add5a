// The sample levels over the built content: every wave of the long stages builds and fights
// from files that are all there.
#include <gtest/gtest.h>

#include <string>

#include "app/GameClassLoaders.h"
#include "base/DataManager.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/EliteEnemy.h"
#include "battle/LevelManager.h"
#include "battle/QX_ShotManager.h"
#include "battle/SpawnEnemy.h"
#include "engine/engine.h"
#include "support/BuiltContentTest.h"
#include "ui/WqClassLoader.h"

namespace {

// The base fixture supplies the built content; on top of it come the game's node loaders and a
// running scene, which the waves need before their nodes can be built and shown.
class SampleLevelsTest : public apptest::BuiltContentTest {
protected:
    void SetUp() override {
        BuiltContentTest::SetUp();
        registerNodeLoaderLibrary(gameClassLoaders());
        DataManager::getInstance()->setUnlock3s1Tech(true);
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frame();
    }
    void TearDown() override {
        // LevelManager is a singleton that outlives the test, so its battle state is put back to
        // None before the director and the content go.
        LevelManager::getInstance()->setState(BattleState::None);
        engine::Director::getInstance()->reset();
        BuiltContentTest::TearDown();
    }
};

// What one stage has to report once loaded: waves is checked against getWaveNum and is also the
// number of the last wave fought, shown is checked against getShowWaveNum.
struct SampleLevel {
    int group;
    int stageLevelId;
    int waves;
    int shown;
};

TEST_F(SampleLevelsTest, EveryWaveOfTheLongStagesBuildsFromFilesThatAreThereAndFights) {
    // In these rows the shown count is one less than the real one: stage level 5 has 31 waves and
    // shows 30.
    const SampleLevel levels[] = {{1, 5, 31, 30}, {1, 6, 21, 20}, {2, 10, 25, 24}};
    LevelManager* director = LevelManager::getInstance();
    for (const SampleLevel& level : levels) {
        SCOPED_TRACE("stage level " + std::to_string(level.stageLevelId));
        DataManager::getInstance()->setUsrGroup(level.group);
        director->startGame(0, 2, 1);
        frame();
        director->endGame(); // the stage's own waves only
        // Created after startGame and endGame and anew for each stage, so the search below judges
        // the lines logged from this stage's loadLevel onwards.
        engine::LogCapture logs;
        director->loadLevel(level.stageLevelId, 1);
        EXPECT_EQ(director->getWaveNum(), level.waves);
        EXPECT_EQ(director->getShowWaveNum(), level.shown);
        bool boss = false;
        bool bonus = false;
        // Waves are numbered from 1, so the last one is level.waves itself and no wave 0 is asked
        // for.
        for (int k = 1; k <= level.waves; ++k) {
            SpawnEnemy* wave = director->findWave(k);
            ASSERT_NE(wave, nullptr) << k;
            boss = boss || wave->isBossWave();
            bonus = bonus || wave->isBonusWave();
            // Each wave fights a few seconds: its enemies move and its guns fire their patterns.
            director->setWaveIndex(k);
            wave->setVisible(true);
            wave->startSpawn();
            // Data, view, shots and bullets advance together by one fixed step. A frame is drawn
            // on steps 0, 4, 8 and so on, which makes 50 frames for the 200 steps.
            for (int step = 0; step < 200; ++step) {
                wave->updateEnemyData(LevelManager::kStep);
                wave->updateEnemyUI(LevelManager::kStep);
                QX_ShotManager::getInstance()->UpdateShots(LevelManager::kStep);
                BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
                if (step % 4 == 0) frame();
            }
            EXPECT_FALSE(wave->getEnemyList().empty()) << k;
            // Shots live in a shared manager, not in the wave; left there they would fly on into
            // the next wave's steps.
            wave->removeAllEnemy();
            QX_ShotManager::getInstance()->RemoveAllShot();
        }
        EXPECT_TRUE(boss);
        EXPECT_TRUE(bonus);
        // These are fragments of log messages, so any line containing one fails the stage; the
        // last one is Chinese for "not initialised".
        for (const char* fault :
             {"is missing", "has no", "could not be read", "cannot read", "left out", "未初始化"})
            EXPECT_FALSE(logs.contains(fault)) << fault << "\n"
                                               << [&] {
                                                      // Collects the matching lines for the failure
                                                      // message; gtest evaluates the streamed part only
                                                      // when the expectation fails.
                                                      std::string text;
                                                      for (const std::string& line : logs.lines())
                                                          if (line.find(fault) != std::string::npos)
                                                              text += line + "\n";
                                                      return text;
                                                  }();
    }
}

TEST_F(SampleLevelsTest, ThePairWaveMakesTheOuterElitesPartnersAndTheMiddleOneAChaser) {
    DataManager::getInstance()->setUsrGroup(1);
    LevelManager* director = LevelManager::getInstance();
    director->startGame(0, 2, 1);
    frame();
    SpawnEnemy* wave = director->findWave(7);
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->getEnemyList().size(), 3u);
    auto* first = dynamic_cast<EliteEnemy*>(wave->getEnemyList().at(0));
    auto* second = dynamic_cast<EliteEnemy*>(wave->getEnemyList().at(1));
    auto* third = dynamic_cast<EliteEnemy*>(wave->getEnemyList().at(2));
    // A failed dynamic_cast gives null, so this stops the test before an enemy of another class is
    // dereferenced.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->getPartner(), third);
    EXPECT_EQ(second->getPartner(), static_cast<QX_Object*>(director->getPlayerPlane()));
}

} // namespace
