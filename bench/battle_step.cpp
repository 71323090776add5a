// One fighting step of a crowded battle, over the built sample content: 60 enemies, 800 bullets
// (600 of the player's, 200 of the enemies', a quarter of those shootable) and 50 pickups.
//
// Here: the collision part, the director's `updateCollide` (pickups, bullets against enemies,
// beams, bullets against enemy bullets, the plane against enemy bullets and enemies); the goal
// is 0.5 ms for the whole step. Counter "grid_ratio": the grid's bullet-against-enemy pass
// against a brute-force check of every bullet against every enemy, same rules, same data, in
// the same run, interleaved (the goal is 5 or more); "same_contacts" is 1 when both found the
// same hits. Also: allocations per step and the pool sizes after the run.
//
// What bounds the ratio, measured in the same run: "pairs_ratio", all bullet-enemy pairs against
// the pairs the grid's cells hold (what the grid alone saves); "shapes_us", every bullet's
// collide state and shape, which both passes take; "effects_us", the hits of the pass applied
// alone (damage, timelines, sounds), the same on both sides. "grid_ratio_ceiling" is the ratio
// the grid would reach if placing the bullets in cells and walking the cells cost nothing: the
// reference's time over the shared work plus the grid's pairs at the reference's cost per pair.
//
// Hits change the world (a bullet that hits is spent, a shot-down bullet too): after every
// pass the spent bullets are made whole again, untimed, so each pass sees the same world.
//
// battleStepWhole: the whole fighting step, the director's `update` (the waves, pickups, the
// plane's weapons, bullets, guns, then the collision part, the plane), goal 0.5 ms; before each
// step, untimed, the crowd is put back where it stood (the bullets the plane fires on the way
// are the battle's own and fly on). Its argument is the crowd's bullets in percent of the one
// above (50, 100, 200: 300/100, 600/200, 1200/400 player/enemy bullets; the enemies and pickups
// stay). Counters: allocations per step after a warm-up (goal 1 or fewer), the pools after the
// run, the median and the fast (tenth percentile) step in the thread's processor time, and
// "scaling_2x", the fast step over the half crowd's measured before it in the same run (goal 2.1
// or less: the step grows linearly with the crowd).
//
// Without the built sample content the benchmark stops at once with one line naming what could
// not be read.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BattleSetup.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/ItemManager.h"
#include "battle/LevelManager.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/SpawnEnemy.h"
#include "engine/engine.h"
#include "soundengine/Harness.h"

// Allocations are counted by replacing the global operator new; GCC takes the replaced pair's
// malloc and free for a mismatch wherever it inlines a standard allocator.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kEnemies = 60;
constexpr int kPlayerBullets = 600;
constexpr int kEnemyBullets = 200;
constexpr int kPickups = 50;
constexpr int kReachingEvery = 40;
constexpr int kWaveIndex = 1000;
// Steps of the whole step before its allocations count: pools and lists reach their sizes.
constexpr int kWarmUpSteps = 30;

// The crowd cannot be built without the sample content: one line and out, rather than a
// builder waiting for bullets that never come.
[[noreturn]] void missingContent(const char* what) {
    std::fprintf(stderr,
                 "bench_battle_step: %s could not be read from %s/assets; build the sample content first\n",
                 what, MERIVAND_BINARY_DIR);
    std::exit(1);
}

std::string freshWritable() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "merivand-bench-battle-step";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir.string() + "/";
}

// The crowded battle: a started battle whose current wave holds the enemies, with the bullets
// and pickups in their managers. The enemies are plain ones with the sample scenes' parts:
// they take hits without dying, so every pass meets the same enemies.
class World {
public:
    // The crowd's bullets in percent of the standard crowd.
    explicit World(int crowdPercent = 100) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) + "/assets/");
        files->configureWritablePath(freshWritable());
        battleharness::BattleSetup setup;
        setup.seed = 3;
        setup.safe = true;
        setup.apply();
        director = LevelManager::getInstance();
        director->startGame(0, 1, 1);
        engine::Director::getInstance()->step(setup.dt);
        if (!director->getPlayerPlane() || !director->getPlayerPlane()->getCcbNode())
            missingContent("host_1_0");
        if (engine::Scene* scene = director->getBattleScene()) scene->unschedule("level::update");
        director->setState(BattleState::Fighting);
        plane = director->getPlayerPlane();
        if (plane) {
            plane->stopAllActions();
            plane->setLogicPos(engine::Vec2(0, -560));
            plane->setPosition(plane->getLogicPos());
        }

        wave = SpawnEnemy::create();
        if (engine::Scene* scene = director->getBattleScene())
            if (engine::Node* layer = scene->getChildByName("waveLayer")) layer->addChild(wave);
        // A wave index of its own, past the level's waves, is the current wave.
        director->setWaveIndex(kWaveIndex);
        director->addWave(kWaveIndex, wave);
        // Six columns of ten rows over the upper screen, 100 apart: no bullet touches two.
        const char* scenes[] = {"enemy_1", "enemy_3", "enemy_5", "enemy_19"};
        for (int i = 0; i < kEnemies; ++i) {
            BaseEnemy* enemy = BaseEnemy::create();
            enemy->initEnemyObject(i + 1, scenes[i % 4]);
            if (!enemy->getCcbNode()) missingContent(scenes[i % 4]);
            enemy->initEnemy();
            enemy->setEnemyType(BaseEnemy::kNormal);
            enemy->setDefaultPos(engine::Vec2(-250 + 100 * (i % 6), -300 + 100 * (i / 6)));
            wave->addChild(enemy);
            wave->addEnemy(enemy);
        }

        // A snapshot as a running battle has it: most bullets in flight between the enemies, one
        // in forty reaching an enemy in this step. 600 bullets alive at 1200 a second cross the
        // screen in about 2/3 s: some 900 are fired a second, so at most about 14 can reach an
        // enemy in a step of 0.015 s (a bullet that reaches one is spent).
        BulletManager* bullets = BulletManager::getInstance();
        const PlaneCollideEngine::CollidePass pass;
        const int playerCount = kPlayerBullets * crowdPercent / 100;
        const int enemyCount = kEnemyBullets * crowdPercent / 100;
        for (int i = 0; i < playerCount; ++i) {
            PlayerBullet* bullet = PlayerBullet::create();
            const int id = bullets->addPlayerBullet(bullet);
            const bool reaching = i % kReachingEvery == 0;
            do {
                const engine::Vec2 at(engine::random(-320.0f, 320.0f), engine::random(-440.0f, 640.0f));
                bullet->Shot(0, id, "bullet_1", at, 0, 1200, 0, 0, 1, 1, 0, -1, 0, 0);
                if (!bullet->getCcbNode()) missingContent("bullet_1");
            } while (touchesAnEnemy(bullet) != reaching);
            bullet->setDamageInfo(false, 10, 0, 0, 0.5f, 10, 0.5f);
            playerBullets.push_back(bullet);
        }
        for (int i = 0; i < enemyCount; ++i) {
            EnemyBullet* bullet = EnemyBullet::create();
            bullets->addEnemyBullet(bullet);
            bullet->shot("enemy_bullet_1",
                         engine::Vec2(engine::random(-320.0f, 320.0f), engine::random(-400.0f, 640.0f)), -300,
                         180);
            if (!bullet->getCcbNode()) missingContent("enemy_bullet_1");
            bullet->setMarked(i % 4 == 0);
            enemyBullets.push_back(bullet);
        }
        ItemManager* items = ItemManager::getInstance();
        for (int i = 0; i < kPickups; ++i) {
            Item* item = Item::createWithData(1, ItemType::Coin, "inGame_bonus_coin", 300);
            if (!item || !item->getCcbNode()) missingContent("inGame_bonus_coin");
            items->addItem(item);
            item->setLogicPos(engine::Vec2(engine::random(-300.0f, 300.0f), engine::random(0.0f, 600.0f)));
            item->setPosition(item->getLogicPos());
            pickups.push_back(item);
        }
    }
    ~World() {
        BulletManager::getInstance()->removeAllBullets();
        ItemManager::getInstance()->removeAllItems();
        QXSQLiteManager::getInstance()->closeDB();
    }

    bool touchesAnEnemy(PlayerBullet* bullet) const {
        PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
        const PlaneCollideEngine::Shape shape = collide->getShape(bullet);
        for (BaseEnemy* enemy : wave->getEnemyList())
            for (const PlaneCollideEngine::Shape& part : collide->getPartShapes(enemy))
                if (collide->isCollide(shape, part)) return true;
        return false;
    }

    // The spent bullets whole again, and the hits of the last pass forgotten. The sound
    // engine's stand-in keeps a record of every call for the tests; it is emptied here so that
    // its growth is not measured.
    void restore() {
        soundengine::harness::clearCalls();
        soundengine::harness::clearPosts();
        // What a frame's end does after the step: what the step made and nothing keeps goes.
        engine::AutoreleasePool::getInstance()->clear();
        for (PlayerBullet* bullet : playerBullets) {
            if (bullet->getHitIds().empty() && !bullet->isDestroyed()) continue;
            bullet->unschedule("visible_delay");
            bullet->setVisible(true);
            bullet->setDestroyed(false);
            bullet->setHitIds({});
        }
        for (EnemyBullet* bullet : enemyBullets) {
            if (!bullet->isDestroyed()) continue;
            bullet->unschedule("visible_delay");
            bullet->setVisible(true);
            bullet->setDestroyed(false);
        }
    }
    // Which enemies each player bullet hit in the last pass.
    std::vector<std::vector<int>> contacts() const {
        std::vector<std::vector<int>> hits;
        for (PlayerBullet* bullet : playerBullets)
            hits.push_back(bullet->getHitIds());
        return hits;
    }

    LevelManager* director = nullptr;
    BasePlane* plane = nullptr;
    SpawnEnemy* wave = nullptr;
    std::vector<PlayerBullet*> playerBullets;
    std::vector<EnemyBullet*> enemyBullets;
    std::vector<Item*> pickups;
};

// The bullet-enemy pairs the grid's cells hold, the bullets and enemies placed as the pass does.
long gridPairs(const engine::Vector<PlayerBullet*>& bullets, const engine::Vector<BaseEnemy*>& enemies) {
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    const auto& grid = collide->getGrid();
    long pairs = 0;
    for (int cell = 0; cell < PlaneCollideEngine::kCells; ++cell) {
        long inCell = 0;
        for (BaseEnemy* enemy : enemies) {
            if (!enemy->getCollideState()) continue;
            const engine::Vec2 p = enemy->getCollidePos();
            const float half = PlaneCollideEngine::kEnemyBox / 2;
            inCell += engine::Rect(p.x - half, p.y - half, 2 * half, 2 * half).intersectsRect(grid[cell]);
        }
        long bulletsInCell = 0;
        for (PlayerBullet* bullet : bullets) {
            if (!bullet->getCollideState()) continue;
            const engine::Vec2 p = collide->pointOf(collide->getShape(bullet), bullet);
            bulletsInCell += bullet->isLazer() || grid[cell].containsPoint(p);
        }
        pairs += inCell * bulletsInCell;
    }
    return pairs;
}

// The reference: every bullet against every enemy, with the grid pass's rules and its shortcuts
// (shapes taken once per pass, the parts of the pass, the collide state asked in full once, the
// flags fetched ahead), so that the two differ only by the grid.
void bruteForcePass(const engine::Vector<PlayerBullet*>& bullets, const engine::Vector<BaseEnemy*>& enemies) {
    using Shape = PlaneCollideEngine::Shape;
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    auto stillCollides = [](QX_Object* o) { return o->getCollideSwitch() && !o->isDestroyed(); };
    struct Enemy {
        BaseEnemy* enemy;
        bool collides;
        Shape shape;
        const std::vector<Shape>* parts;
    };
    std::vector<Enemy> all;
    for (BaseEnemy* enemy : enemies) {
        const bool collides = enemy->getCollideState();
        all.push_back(Enemy{enemy, collides, collides ? collide->getShape(enemy) : Shape(), nullptr});
    }
    std::vector<int> hitIds;
    const bool severalEnemies = enemies.size() > 1;
    for (size_t i = 0; i < bullets.size(); ++i) {
        // The bullets' flags fetched a few ahead, as the grid's cells do.
        if (i + 4 < bullets.size()) bullets.at(i + 4)->prefetchWalk();
        PlayerBullet* bullet = bullets.at(i);
        if (!bullet->getCollideState()) continue;
        const Shape shape = collide->getShape(bullet);
        hitIds.clear();
        const std::vector<int>& before = bullet->getHitIds();
        auto hitBefore = [&before](int id) {
            return std::find(before.begin(), before.end(), id) != before.end();
        };
        for (Enemy& entry : all) {
            BaseEnemy* enemy = entry.enemy;
            if (!entry.collides || !stillCollides(enemy)) continue;
            const int id = enemy->getObjId();
            if (bullet->isPenetrate() && hitBefore(id)) continue;
            if (bullet->isEjection() && severalEnemies && hitBefore(id)) continue;
            if (bullet->isLazer() && bullet->getLazerSource() == enemy) continue;
            bool touched = false;
            if (entry.shape.type != CollideType::Compound) {
                touched = collide->isCollide(shape, entry.shape);
            } else {
                if (!entry.parts) entry.parts = &collide->getPartShapes(enemy);
                for (const Shape& part : *entry.parts)
                    if ((touched = collide->isCollide(shape, part))) break;
            }
            if (!touched) continue;
            hitIds.push_back(id);
            collide->doHitBulletWithEnemy(bullet, enemy);
            if (!bullet->isMultiHit()) break;
        }
        if (!hitIds.empty()) bullet->doCollideWithEnemy(hitIds);
    }
}

// The thread's processor time: on a shared machine it tells the work of a step from the waits
// of a busy machine better than the wall clock.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void battleStepCollisions(benchmark::State& state) {
    World world;
    PlaneCollideEngine* collide = PlaneCollideEngine::getInstance();
    BulletManager* bullets = BulletManager::getInstance();
    double gridSeconds = 0, bruteSeconds = 0, shapeSeconds = 0, effectSeconds = 0;
    long stepAllocations = 0, steps = 0, contactCount = 0;
    bool sameContacts = true;
    // What the grid alone saves, on the world every pass starts from.
    double pairsRatio = 0;
    {
        const engine::Vector<PlayerBullet*> playerBullets = bullets->getPlayerBulletList();
        const engine::Vector<BaseEnemy*> enemies = world.wave->getCollideEnemyList();
        const long pairs = gridPairs(playerBullets, enemies);
        if (pairs) pairsRatio = static_cast<double>(playerBullets.size() * enemies.size()) / pairs;
    }
    for (auto _ : state) {
        // The whole collision part of a step, as the director runs it.
        world.restore();
        long before = allocations.load();
        auto start = std::chrono::steady_clock::now();
        world.director->updateCollide();
        state.SetIterationTime(seconds(start));
        stepAllocations += allocations.load() - before;
        ++steps;

        // The bullet-against-enemy pass alone, through the grid and against every enemy, in one
        // collision pass whose parts are built beforehand for both.
        world.restore();
        const engine::Vector<PlayerBullet*> playerBullets = bullets->getPlayerBulletList();
        const engine::Vector<BaseEnemy*> enemies = world.wave->getCollideEnemyList();
        const PlaneCollideEngine::CollidePass pass;
        for (BaseEnemy* enemy : enemies)
            collide->getPartShapes(enemy);
        start = std::chrono::steady_clock::now();
        collide->doHitPlayerBulletWithEnemy(playerBullets, enemies);
        gridSeconds += seconds(start);
        const auto gridContacts = world.contacts();
        world.restore();
        start = std::chrono::steady_clock::now();
        bruteForcePass(playerBullets, enemies);
        bruteSeconds += seconds(start);
        const auto bruteContacts = world.contacts();
        sameContacts = sameContacts && gridContacts == bruteContacts;

        // The work both passes share: the bullets' shapes, and the same hits applied alone.
        world.restore();
        start = std::chrono::steady_clock::now();
        int shaped = 0;
        for (PlayerBullet* bullet : playerBullets)
            if (bullet->getCollideState()) shaped += collide->getShape(bullet).type == CollideType::Rect;
        shapeSeconds += seconds(start);
        benchmark::DoNotOptimize(shaped);
        start = std::chrono::steady_clock::now();
        std::vector<int> hitIds;
        for (size_t i = 0; i < gridContacts.size(); ++i) {
            if (gridContacts[i].empty()) continue;
            PlayerBullet* bullet = playerBullets.at(i);
            hitIds.clear();
            for (int id : gridContacts[i]) {
                hitIds.push_back(id);
                collide->doHitBulletWithEnemy(bullet, collide->getEnemyById(enemies, id));
            }
            bullet->doCollideWithEnemy(hitIds);
        }
        effectSeconds += seconds(start);
        for (const auto& hits : gridContacts)
            contactCount += static_cast<long>(hits.size());
    }
    state.counters["grid_ratio"] = gridSeconds > 0 ? bruteSeconds / gridSeconds : 0;
    state.counters["grid_us"] = steps ? gridSeconds / static_cast<double>(steps) * 1e6 : 0;
    state.counters["brute_us"] = steps ? bruteSeconds / static_cast<double>(steps) * 1e6 : 0;
    state.counters["same_contacts"] = sameContacts ? 1 : 0;
    state.counters["pairs_ratio"] = pairsRatio;
    const double perStep = steps ? 1e6 / static_cast<double>(steps) : 0;
    const double shapes = shapeSeconds * perStep, effects = effectSeconds * perStep,
                 brute = bruteSeconds * perStep;
    state.counters["shapes_us"] = shapes;
    state.counters["effects_us"] = effects;
    const double shared = shapes + effects;
    const double ceilingTime = pairsRatio > 0 ? shared + (brute - shared) / pairsRatio : 0;
    state.counters["grid_ratio_ceiling"] = ceilingTime > 0 ? brute / ceilingTime : 0;
    state.counters["contacts"] = steps ? static_cast<double>(contactCount) / static_cast<double>(steps) : 0;
    state.counters["allocs_per_step"] =
        steps ? static_cast<double>(stepAllocations) / static_cast<double>(steps) : 0;
    state.counters["player_bullets"] = static_cast<double>(bullets->getPlayerBulletList().size());
    state.counters["enemy_bullets"] = static_cast<double>(bullets->getEnemyBulletList().size());
    state.counters["pickups"] = static_cast<double>(ItemManager::getInstance()->getItemList().size());
}
BENCHMARK(battleStepCollisions)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

// --- the whole fighting step ----------------------------------------------------------------

// Where the crowd stood: every step starts from there again.
class Places {
public:
    explicit Places(World& world) : _world(world) {
        for (PlayerBullet* bullet : world.playerBullets)
            _playerBullets.push_back(bullet->getLogicPos());
        for (EnemyBullet* bullet : world.enemyBullets)
            _enemyBullets.push_back(bullet->getLogicPos());
        for (Item* item : world.pickups)
            _pickups.push_back(item->getLogicPos());
        if (world.plane) _plane = world.plane->getLogicPos();
    }
    void putBack() {
        _world.restore();
        for (size_t i = 0; i < _playerBullets.size(); ++i)
            place(_world.playerBullets[i], _playerBullets[i]);
        for (size_t i = 0; i < _enemyBullets.size(); ++i)
            place(_world.enemyBullets[i], _enemyBullets[i]);
        for (size_t i = 0; i < _pickups.size(); ++i) {
            Item* item = _world.pickups[i];
            item->setInfo(_pickups[i], _pickups[i]); // on the field again, not flying
            place(item, _pickups[i]);
        }
        if (BasePlane* plane = _world.plane) {
            place(plane, _plane);
            plane->setExp(0); // the coins taken never open a draw
        }
    }

private:
    static void place(QX_Object* object, const engine::Vec2& at) {
        object->setLogicPos(at);
        object->setPosition(at);
    }

    World& _world;
    std::vector<engine::Vec2> _playerBullets, _enemyBullets, _pickups;
    engine::Vec2 _plane;
};

// The fast whole step (the tenth percentile) of each crowd measured so far in this run, by its
// percent.
std::map<int, double>& fastSteps() {
    static std::map<int, double> medians;
    return medians;
}

void battleStepWhole(benchmark::State& state) {
    const int crowdPercent = static_cast<int>(state.range(0));
    World world(crowdPercent);
    Places places(world);
    BulletManager* bullets = BulletManager::getInstance();
    long stepAllocations = 0, steps = 0, countedSteps = 0, spentPlayer = 0, shotDown = 0;
    size_t firstPlayerPool = 0;
    bool fighting = true;
    std::vector<double> stepSeconds;
    stepSeconds.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        places.putBack();
        const long before = allocations.load();
        const double cpuStart = threadSeconds();
        const auto start = std::chrono::steady_clock::now();
        world.director->update(1.0f / 60.0f);
        const double taken = seconds(start);
        const double cpuTaken = threadSeconds() - cpuStart;
        const long allocated = allocations.load() - before;
        state.SetIterationTime(taken);
        stepSeconds.push_back(cpuTaken);
        if (steps >= kWarmUpSteps) {
            stepAllocations += allocated;
            ++countedSteps;
        }
        for (PlayerBullet* bullet : world.playerBullets)
            spentPlayer += bullet->isDestroyed();
        for (EnemyBullet* bullet : world.enemyBullets)
            shotDown += bullet->isDestroyed();
        fighting = fighting && world.director->getState() == BattleState::Fighting;
        if (++steps == 60) firstPlayerPool = bullets->getPlayerBulletList().size();
    }
    state.counters["allocs_per_step"] =
        countedSteps ? static_cast<double>(stepAllocations) / static_cast<double>(countedSteps) : 0;
    // The pools after the first second and at the end: they must not keep growing.
    state.counters["player_bullets_1s"] = static_cast<double>(firstPlayerPool);
    state.counters["player_bullets"] = static_cast<double>(bullets->getPlayerBulletList().size());
    state.counters["enemy_bullets"] = static_cast<double>(bullets->getEnemyBulletList().size());
    state.counters["pickups"] = static_cast<double>(ItemManager::getInstance()->getAllItems().size());
    state.counters["fighting"] = fighting ? 1 : 0;
    // The hits a step applies: the crowd's bullets spent on enemies and on enemy bullets, and the
    // enemy bullets shot down. Bullets meeting bullets grow with both crowds, so with the square
    // of the crowd.
    const double perStep = steps ? 1.0 / static_cast<double>(steps) : 0;
    state.counters["spent_player_bullets"] = static_cast<double>(spentPlayer) * perStep;
    state.counters["shot_down"] = static_cast<double>(shotDown) * perStep;
    if (!stepSeconds.empty()) {
        std::sort(stepSeconds.begin(), stepSeconds.end());
        state.counters["median_cpu_us"] = stepSeconds[stepSeconds.size() / 2] * 1e6;
        // The fast end of the steps compares crowds: the waits of a busy machine only add.
        const double fast = stepSeconds[stepSeconds.size() / 10];
        state.counters["fast_cpu_us"] = fast * 1e6;
        fastSteps()[crowdPercent] = fast;
        auto half = fastSteps().find(crowdPercent / 2);
        if (half != fastSteps().end() && half->second > 0) state.counters["scaling_2x"] = fast / half->second;
    }
}
BENCHMARK(battleStepWhole)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300)
    ->ArgName("crowd_percent")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200);

} // namespace
