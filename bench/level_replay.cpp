// Map level 1 replayed headless at a fixed seed and frame time with the autopilot, from
// `startGame` on, over the built sample content: counter "realtime_ratio" is the game seconds
// played per wall second (the goal is 400 or more), over replays whose textures are loaded;
// "cold_realtime_ratio" is that of the first replay, which also reads and decodes them. The
// replay ends at the switch to the level map (`runMapView`), or after kMaxReplaySeconds of game
// time, which the counter "reached_map" (1 or 0) tells apart.
//
// levelReplayLong replays it kLongReplays times in one process, as a long autopilot run of the
// host does (one event log and one autopilot for the whole run, the stand-ins' records kept
// from one replay to the next): counter "late_to_early_ratio" is the wall time of the last
// kLongWindow replays over that of the first kLongWindow, 1 or less when nothing that grows
// with the run slows it down (the goal: at most 1.1, for the machine's noise).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Autopilot.h"
#include "BattleEventLog.h"
#include "BattleSetup.h"
#include "app/StartGame.h"
#include "app/TZController.h"
#include "base/QXSQLiteManager.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"

namespace {

constexpr double kMaxReplaySeconds = 1200;
constexpr int kLongReplays = 300;
constexpr int kLongWindow = 30;

// A writable folder of its own, empty: a first-time player.
std::string freshWritable() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "merivand-bench-level-replay";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir.string() + "/";
}

void levelReplay(benchmark::State& state) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) + "/assets/");
    files->configureWritablePath(freshWritable());
    battleharness::BattleSetup setup;
    setup.seed = 7;
    setup.safe = true;
    setup.apply();
    engine::Director* director = engine::Director::getInstance();
    const auto maxFrames = static_cast<int64_t>(kMaxReplaySeconds / setup.dt);
    double gameSeconds = 0, wallSeconds = 0;
    bool reachedMap = true;
    // One replay from startGame to the map: its game seconds and wall seconds.
    auto replay = [&](double& game, double& wall) {
        battleharness::BattleEventLog log;
        battleharness::Autopilot autopilot;
        autopilot.setEnabled(true);
        const auto start = std::chrono::steady_clock::now();
        const int mapViews = gCtrl->getMapViewCount();
        LevelManager::getInstance()->startGame(0, 1, 1);
        int64_t frame = 1;
        for (; frame <= maxFrames && gCtrl->getMapViewCount() == mapViews; ++frame) {
            engine::TextureCache::getInstance()->waitForAsyncLoads();
            director->step(setup.dt);
            log.poll(frame);
            autopilot.act(frame);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += static_cast<double>(frame - 1) * setup.dt;
        reachedMap = reachedMap && gCtrl->getMapViewCount() > mapViews;
        autopilot.setEnabled(false);
        benchmark::DoNotOptimize(log.lines().size());
    };
    // The first replay also reads and decodes every texture and sheet the battle and the map
    // use, which the game's loading screen does before its first battle: it is reported apart.
    double coldGame = 0, coldWall = 0;
    replay(coldGame, coldWall);
    for (auto _ : state)
        replay(gameSeconds, wallSeconds);
    state.counters["cold_realtime_ratio"] = coldWall > 0 ? coldGame / coldWall : 0;
    state.counters["realtime_ratio"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["reached_map"] = reachedMap ? 1 : 0;
    QXSQLiteManager::getInstance()->closeDB();
}
BENCHMARK(levelReplay)->Unit(benchmark::kMillisecond)->Iterations(3);

void levelReplayLong(benchmark::State& state) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) + "/assets/");
    files->configureWritablePath(freshWritable());
    battleharness::BattleSetup setup;
    setup.seed = 7;
    setup.safe = true;
    setup.apply();
    engine::Director* director = engine::Director::getInstance();
    const auto maxFrames = static_cast<int64_t>(kMaxReplaySeconds / setup.dt);
    std::vector<double> wall;
    bool reachedMap = true;
    for (auto _ : state) {
        battleharness::BattleEventLog log;
        battleharness::Autopilot autopilot;
        autopilot.setEnabled(true);
        wall.clear();
        int64_t frame = 1;
        for (int replay = 0; replay < kLongReplays; ++replay) {
            const auto start = std::chrono::steady_clock::now();
            const int mapViews = gCtrl->getMapViewCount();
            LevelManager::getInstance()->startGame(0, 1, 1);
            for (const int64_t last = frame + maxFrames; frame < last && gCtrl->getMapViewCount() == mapViews;
                 ++frame) {
                engine::TextureCache::getInstance()->waitForAsyncLoads();
                director->step(setup.dt);
                log.poll(frame);
                autopilot.act(frame);
            }
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            reachedMap = reachedMap && gCtrl->getMapViewCount() > mapViews;
        }
        autopilot.setEnabled(false);
        benchmark::DoNotOptimize(log.lineCount());
    }
    const double early = std::accumulate(wall.begin(), wall.begin() + kLongWindow, 0.0);
    const double late = std::accumulate(wall.end() - kLongWindow, wall.end(), 0.0);
    state.counters["late_to_early_ratio"] = early > 0 ? late / early : 0;
    state.counters["early_replay_ms"] = early * 1000 / kLongWindow;
    state.counters["late_replay_ms"] = late * 1000 / kLongWindow;
    state.counters["reached_map"] = reachedMap ? 1 : 0;
    QXSQLiteManager::getInstance()->closeDB();
}
BENCHMARK(levelReplayLong)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
