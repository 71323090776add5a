#pragma once
// The battle's test runner: a whole battle over the built sample content, played frame by
// frame on a fixed time step with input through the engine's touch input only, its event log
// polled after every frame and the battle's invariants checked after every step.
//
//   BattleRunner run;                  (as the fixture of a TEST_F)
//   setup.seed = 7;                    before the battle starts
//   startBattle(0, 1);                 LevelManager::startGame(0, 1, 1)
//   runUntil([&] { return state() == BattleState::Fighting; }, 600);
//   press("onPause");                  the front-most visible control bound to that handler
//
// The autopilot is the one the desktop host and the benchmarks use.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "BattleEventLog.h"
#include "BattleSetup.h"
#include "battle/BaseEnemy.h"
#include "battle/LevelManager.h"
#include "support/BuiltContentTest.h"

namespace battletest {

class BattleRunner : public apptest::BuiltContentTest {
protected:
    // Pools larger than this are a leak, not a battle.
    static constexpr size_t kPoolBound = 4096;

    void SetUp() override;
    void TearDown() override;

    // Applies the setup and starts map level L with that plane; frame 0 is polled.
    void startBattle(int plane = 0, int mapLevel = 1);
    // Frames: each is followed by the poll, the invariant checks and the autopilot.
    void step(int frames = 1);
    // Frames until the predicate holds (checked before each frame); false when maxFrames ran
    // out first.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    // One finger slides by (dx, dy) design points (it goes down first when it is up).
    void touchMove(float dx, float dy);
    // Touch down and up inside the front-most visible enabled control bound to that handler;
    // a failed expectation when there is none.
    bool press(const std::string& handler);
    // The save at the end of the log.
    void finish();

    BattleState state() const { return LevelManager::getInstance()->getState(); }
    int64_t frameNumber() const { return _frame; }
    battleharness::BattleEventLog& events() { return _log; }
    battleharness::Autopilot& autopilot() { return _autopilot; }
    // Why the battle broke an invariant, "" when it holds.
    static std::string invariantBroken();
    // A destroyed enemy kept in the collide list past the fighting step after its death.
    std::string deadEnemyKept();

    battleharness::BattleSetup setup;

private:
    battleharness::BattleEventLog _log;
    battleharness::Autopilot _autopilot;
    int64_t _frame = 0;
    bool _broken = false;                      // reported once
    std::vector<const BaseEnemy*> _deadInList; // compared only, never read
    bool _wasFighting = false;
};

} // namespace battletest
