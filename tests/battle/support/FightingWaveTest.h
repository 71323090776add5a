#pragma once
// Tests of what the battle's collisions set off, over the director's own collision pass.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BulletManager.h"
#include "battle/SpawnEnemy.h"
#include "engine/Random.h"
#include "support/BattleTest.h"

namespace battletest {

// A fighting battle whose current wave holds a few plain enemies (40 x 40 rectangles), with
// player bullets of the sample "bullet_1"; the tests run the director's collision pass.
class FightingWaveTest : public BattleTest {
protected:
    static constexpr int kOwnWave = 1000;

    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
        putContentScenes({"bullet_1", "efx_death", "efx_hit", "efx_critical"});
        engine::RandomEngine::shared().seed(5);
        director = startBattle();
        battleScene()->unschedule("level::update"); // the tests run the collision pass themselves
        wave = SpawnEnemy::create();
        battleScene()->getChildByName("waveLayer")->addChild(wave);
        // A wave index of its own is the current wave, whatever the level holds.
        director->setWaveIndex(kOwnWave);
        director->addWave(kOwnWave, wave);
    }
    void TearDown() override {
        BulletManager::getInstance()->removeAllBullets();
        BattleTest::TearDown();
    }
    engine::Scene* battleScene() const { return LevelManager::getInstance()->getBattleScene(); }

    BaseEnemy* enemy(const engine::Vec2& at, int id) {
        BaseEnemy* e = BaseEnemy::create();
        e->initEnemyObject(id, "enemy_0");
        e->setDefaultPos(at);
        e->setCollideInfo(CollideType::Rect, 0, 40, 40);
        wave->addChild(e);
        wave->addEnemy(e);
        return e;
    }
    static PlayerBullet* bullet(const engine::Vec2& at) {
        PlayerBullet* b = PlayerBullet::create();
        const int id = BulletManager::getInstance()->addPlayerBullet(b);
        b->Shot(0, id, "bullet_1", at, 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
        return b;
    }
    // The living player bullets other than the one given.
    static std::vector<PlayerBullet*> othersThan(PlayerBullet* b) {
        std::vector<PlayerBullet*> others;
        for (PlayerBullet* p : BulletManager::getInstance()->getPlayerBulletList())
            if (p != b) others.push_back(p);
        return others;
    }
    size_t posts(const std::string& event) const {
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), event));
    }
    // One frame: the collision pass, then the engine (the explosions' callbacks).
    void frameWithCollisions() {
        director->updateCollide();
        engine::Director::getInstance()->step(LevelManager::kStep);
    }

    LevelManager* director = nullptr;
    SpawnEnemy* wave = nullptr;
};

} // namespace battletest
