/*
 * Steps a battle on a fixed time step and fails the test at the first frame that breaks one of its
 * rules. Each step runs a frame, polls the event log, checks the battle's state and then lets the
 * autopilot act, so its input counts for the next frame. The check for dead enemies compares two
 * frames in a row and keeps its memory in the fixture. The battle lives in singletons, which is
 * why the teardown has to put them back.
 */
#include "BattleRunner.h"

#include <algorithm>
#include <cmath>

#include "BattleDump.h"
#include "numbertext/NumberText.h"
#include "BattleInput.h"
#include "base/PlaneConfig.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/ItemManager.h"
#include "engine/engine.h"

namespace battletest {

namespace {

// Rejects infinities as well as NaN.
bool finite(const engine::Vec2& at) {
    return std::isfinite(at.x) && std::isfinite(at.y);
}

} // namespace

void BattleRunner::SetUp() {
    BuiltContentTest::SetUp();
    battleharness::BattleInput::reset();
}

// Input stops before the battle is taken down, and the base fixture goes last. What is reset here
// would otherwise carry over into the next test.
void BattleRunner::TearDown() {
    _autopilot.setEnabled(false);
    battleharness::BattleInput::reset();
    PlaneConfig::setPlaneSafe(false);
    LevelManager::getInstance()->setState(BattleState::None);
    engine::Director::getInstance()->reset();
    BuiltContentTest::TearDown();
}

// The setup is applied before the game starts, so later changes to it have no effect, except for
// the time step, which is read again at each frame.
void BattleRunner::startBattle(int plane, int mapLevel) {
    setup.apply();
    LevelManager::getInstance()->startGame(plane, mapLevel, 1);
    _frame = 0;
    _log.poll(_frame);
}

void BattleRunner::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        frame(setup.dt);
        ++_frame;
        _log.poll(_frame);
        std::string broken = invariantBroken();
        // Skipped when an invariant is already broken. The dead list is then a frame old, which
        // does not matter because only the first break is reported.
        if (broken.empty()) broken = deadEnemyKept();
        if (!broken.empty() && !_broken) {
            _broken = true;
            ADD_FAILURE() << "frame " << _frame << ": " << broken << "\n"
                          << battleharness::battleJson().dump();
        }
        _autopilot.act(_frame);
    }
}

bool BattleRunner::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // A predicate that first holds after the last frame still counts. With maxFrames 3 it is asked
    // up to four times.
    return done();
}

void BattleRunner::touchMove(float dx, float dy) {
    // The finger starts at mid-width, a fifth of the visible height from the origin (256 of 1280),
    // and stays down, so repeated calls continue one slide.
    if (!battleharness::BattleInput::isTouching()) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        battleharness::BattleInput::touchDown(
            engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height * 0.2f));
    }
    battleharness::BattleInput::touchMove(dx, dy);
}

bool BattleRunner::press(const std::string& handler) {
    std::string why;
    const bool pressed = battleharness::BattleInput::press(handler, &why);
    // Records a failure but lets the test go on; callers that depend on the press must look at the
    // result.
    EXPECT_TRUE(pressed) << "frame " << _frame << ": " << why;
    return pressed;
}

void BattleRunner::finish() {
    _log.finish(_frame);
}

std::string BattleRunner::deadEnemyKept() {
    // The list is the one the last fighting step's collision pass built: an enemy that step
    // destroyed stays in it until the next one rebuilds it, and no longer.
    LevelManager* director = LevelManager::getInstance();
    const bool fighting = director->getState() == BattleState::Fighting;
    std::vector<const BaseEnemy*> dead;
    for (BaseEnemy* enemy : director->getCollideEnemyList())
        if (enemy->isDestroyed()) dead.push_back(enemy);
    std::string broken;
    // Both frames must be fighting ones, because the list is not rebuilt otherwise. An enemy first
    // seen dead after frame 10 is allowed there, and reported if it is still listed after a
    // fighting frame 11.
    if (fighting && _wasFighting)
        for (const BaseEnemy* enemy : dead)
            if (std::find(_deadInList.begin(), _deadInList.end(), enemy) != _deadInList.end())
                broken = "a destroyed enemy is still in the collide list after a fighting step";
    _deadInList = std::move(dead);
    _wasFighting = fighting;
    return broken;
}

std::string BattleRunner::invariantBroken() {
    LevelManager* director = LevelManager::getInstance();
    const int state = static_cast<int>(director->getState());
    if (state < 0 || state > 6) return "state " + std::to_string(state) + " is not 0 to 6";
    if (BasePlane* plane = director->getPlayerPlane()) {
        if (!finite(plane->getLogicPos())) return "the plane's position is not a number";
        // Written as a negated range so that a NaN, which fails both comparisons, is reported too.
        if (!(plane->getHp() >= 0 && plane->getHp() <= plane->getMaxHp()))
            return "the plane's HP " + numbertext::fixed(plane->getHp()) + " is outside 0 to " +
                   numbertext::fixed(plane->getMaxHp());
    }
    for (BaseEnemy* enemy : director->getCollideEnemyList())
        if (!finite(enemy->getLogicPos())) return "an enemy's position is not a number";
    BulletManager* bullets = BulletManager::getInstance();
    const size_t pools[] = {bullets->getPlayerBulletList().size(), bullets->getPlayerLaserBulletList().size(),
                            bullets->getEnemyBulletList().size(),
                            ItemManager::getInstance()->getItemList().size()};
    // Each pool is held to the bound by itself, not their sum: 4096 objects pass, 4097 do not.
    for (size_t size : pools)
        if (size > kPoolBound) return "a pool holds " + std::to_string(size) + " objects";
    return "";
}

} // namespace battletest
