/*
 * Loads the enemies of one wave from JSON files, holds them back, and then starts, steps, pauses
 * and removes them as a group. The loaders fill one list, which the later calls walk in load
 * order; a loaded enemy is in the list but is not a child node until startSpawn adds it. The
 * destroyed flag steers the rest: held enemies carry it, startSpawn clears it, and the data, UI
 * and drawing passes skip whoever has it. The wave node can itself drift through loadMove,
 * carrying the enemies that are its children.
 */
#include "battle/SpawnEnemy.h"

#include "base/GameDefine.h"
#include "battle/BasePlane.h"
#include "battle/BonusEnemy.h"
#include "battle/BossEnemy.h"
#include "battle/EliteEnemy.h"
#include "battle/LevelManager.h"
#include "battle/NormalEnemy.h"
#include "battle/StoneEnemy.h"
#include "engine/DelayTime.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"

namespace {

// A "MoveWave" counts in steps of 50 battle units.
constexpr float kMoveUnit = 50;

} // namespace

// Shared by all waves: the normal, stone and elite loaders raise it for each enemy made, and
// removeAllEnemy does not lower it.
int SpawnEnemy::AllEnemyNum = 0;

SpawnEnemy* SpawnEnemy::create() {
    return engine::createWithInit<SpawnEnemy>();
}

// Reads an object with a "normal" list, unlike the stone, elite and bonus files, whose top level
// is the list itself. A missing list is logged and then iterates as empty, so the wave gets no
// enemy from it.
void SpawnEnemy::loadNormalEnemy(const std::string& name) {
    const std::string file = name + ".json";
    // Kept in a local because array_items() refers into this value, which must outlive the loop.
    const json11::Json data = getJsonFileData(file);
    if (!data["normal"].is_array()) engine::log("【战斗】enemy file %s has no \"normal\" list", file.c_str());
    int index = 0;
    for (const json11::Json& object : data["normal"].array_items()) {
        NormalEnemy* enemy = NormalEnemy::create(object);
        if (!enemy) continue;
        // The id advances after a successful create, so an entry that could not be made leaves no
        // gap in the numbering.
        enemy->setObjId(index++);
        ++AllEnemyNum;
        if (enemy->isCurve() || enemy->isLoopPath()) {
            // The anchor flies a copy of the path; a rush comes back to it.
            engine::Node* anchor = engine::Node::create();
            anchor->setPosition(_spawnOrigin);
            addChild(anchor);
            enemy->setPathAnchor(anchor);
        }
        holdUntilSpawn(enemy);
    }
    // The size of the whole list, not of this file alone: loading 4 normal enemies and then 3
    // stones gives 4, then 7.
    _enemyNum = static_cast<int>(_enemies.size());
}

void SpawnEnemy::loadStoneEnemy(const std::string& name) {
    int index = 0;
    for (const json11::Json& object : readList("Stone" + name + ".json")) {
        StoneEnemy* stone = StoneEnemy::create(object);
        if (!stone) continue;
        stone->setObjId(index++);
        stone->setDefaultPos(_spawnOrigin);
        ++AllEnemyNum;
        holdUntilSpawn(stone);
    }
    _enemyNum = static_cast<int>(_enemies.size());
}

// Link type 2 makes the player's plane the partner of the elite, while type 7 couples elites in
// file order. Other types get no partner here.
void SpawnEnemy::loadEliteEnemy(const std::string& name) {
    BasePlane* plane = LevelManager::getInstance()->getPlayerPlane();
    int index = 0;
    // Counts the type 7 elites, not finished pairs: it is 2 after the first complete pair.
    int pairs = 0;
    EliteEnemy* left = nullptr; // the odd elite of the pair being made
    for (const json11::Json& object : readList("Elite" + name + ".json")) {
        EliteEnemy* elite = EliteEnemy::create(object);
        if (!elite) continue;
        elite->setObjId(index++);
        // With kOwnLinkTypes (999) the elite's own type from its file decides; any other wave
        // setting overrides it for every elite of the load.
        const int link = _eliteLinkType == kOwnLinkTypes ? elite->getEliteType() : _eliteLinkType;
        if (link == 2) elite->setPartner(plane);
        if (link == 7) {
            elite->setPairIndex(++pairs);
            // The odd elite waits in left until the next one arrives, and the link is set on the
            // odd one alone. With three such elites, 1 gets 2 as partner, 2 gets none here, and 3
            // stays without a partner.
            if (pairs % 2 != 0) {
                left = elite;
            } else if (left) {
                left->setPartner(elite);
                left = nullptr;
            }
        }
        if (_eliteLinkType != kOwnLinkTypes) elite->setEliteType(_eliteLinkType);
        ++AllEnemyNum;
        holdUntilSpawn(elite);
    }
    _enemyNum = static_cast<int>(_enemies.size());
}

void SpawnEnemy::loadBonusEnemy(const std::string& name) {
    int index = 0;
    for (const json11::Json& object : readList(name + ".json")) {
        BonusEnemy* ship = BonusEnemy::create(object);
        if (!ship) continue;
        ship->setObjId(index++);
        holdUntilSpawn(ship);
    }
    // Bonus ships are not counted among the wave's enemies.
    _enemyNum = 0;
}

void SpawnEnemy::loadBossEnemy(const std::string& name) {
    const std::string file = name + ".json";
    const json11::Json data = getJsonFileData(file);
    if (!data.is_object()) {
        engine::log("【战斗】boss file %s is missing or unreadable; the wave has no boss", file.c_str());
    } else if (BossEnemy* boss = BossEnemy::create(data)) {
        // The boss has its own default position instead of the wave's spawn origin.
        boss->setDefaultPos(engine::Vec2(0, 800));
        boss->setObjId(1);
        // Loaded with its collision switch off; startSpawn does not turn it on.
        boss->setCollideSwitch(false);
        holdUntilSpawn(boss);
    }
    _enemyNum = static_cast<int>(_enemies.size());
}

json11::Json::array SpawnEnemy::readList(const std::string& file) {
    const json11::Json data = getJsonFileData(file);
    if (!data.is_array()) {
        engine::log("【战斗】enemy file %s is missing or not a list; it adds no enemy", file.c_str());
        return {};
    }
    return data.array_items();
}

// Common last step of the loaders. The list's reference keeps the autoreleased enemy alive until
// startSpawn makes it a child.
void SpawnEnemy::holdUntilSpawn(BaseEnemy* enemy) {
    // Not fighting before the wave starts: no step, no collision.
    enemy->setDestroyed(true);
    _enemies.pushBack(enemy);
}

// Moves the wave node to its low end and then swings it between low and high without end. Missing
// values are logged but do not stop the move. An axis whose flag is false gets 0 and stays still.
void SpawnEnemy::loadMove(const json11::Json& command) {
    for (const char* key : {"min", "max", "delayTime", "speed"})
        if (!command[key].is_number())
            engine::log("【战斗】\"MoveWave\" has no number \"%s\"; 0 is used", key);
    for (const char* key : {"moveX", "moveY"})
        if (!command[key].is_bool())
            engine::log("【战斗】\"MoveWave\" has no flag \"%s\"; false is used", key);
    const float low = static_cast<float>(command["min"].number_value()) * kMoveUnit;
    const float high = static_cast<float>(command["max"].number_value()) * kMoveUnit;
    const float delay = static_cast<float>(command["delayTime"].number_value());
    const float seconds = static_cast<float>(command["speed"].number_value());
    const bool moveX = command["moveX"].bool_value();
    const bool moveY = command["moveY"].bool_value();
    // Example: min -1, max 1, speed 2 and moveX alone give a first move of (-50, 0) in 2 seconds,
    // then a swing of (100, 0) in 4 seconds each way. "speed" is thus a duration, and a larger
    // value moves the wave more slowly.
    const engine::Vec2 first(moveX ? low : 0, moveY ? low : 0);
    const engine::Vec2 swing(moveX ? high - low : 0, moveY ? high - low : 0);
    auto atSpeed = [](engine::ActionInterval* action) { return engine::Speed::create(action, 1); };
    // The endless swing is started from a callback at the end of the sequence, so it begins
    // exactly where the first move stopped; MoveBy is relative, and an earlier start would shift
    // both turning points.
    runAction(atSpeed(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveBy::create(seconds, first),
        engine::CallFunc::create([this, swing, seconds, atSpeed] {
            auto* there = engine::MoveBy::create(2 * seconds, swing);
            runAction(
                atSpeed(engine::RepeatForever::create(engine::Sequence::create(there, there->reverse()))));
        }))));
}
// Meant for one call per wave: a second call would clear the flag of enemies already killed and
// start them again.
void SpawnEnemy::startSpawn() {
    for (BaseEnemy* enemy : _enemies) {
        if (!enemy->getParent()) addChild(enemy);
        enemy->setDestroyed(false);
        switch (enemy->getEnemyType()) {
        case BaseEnemy::kNormal:
            if (auto* normal = dynamic_cast<NormalEnemy*>(enemy)) {
                normal->startFly();
                normal->startFire(_fire);
            }
            break;
        case BaseEnemy::kStone:
            if (auto* stone = dynamic_cast<StoneEnemy*>(enemy)) {
                // The start position must be set before the first step, since the stone falls from
                // it and its UI update places the node there.
                stone->setStartPos(_spawnOrigin);
                stone->startFly();
            }
            break;
        case BaseEnemy::kElite:
            if (auto* elite = dynamic_cast<EliteEnemy*>(enemy)) {
                elite->startFly();
                elite->startFire();
            }
            break;
        case BaseEnemy::kBoss:
            if (auto* boss = dynamic_cast<BossEnemy*>(enemy)) boss->startFly();
            break;
        case BaseEnemy::kBonus:
            if (auto* ship = dynamic_cast<BonusEnemy*>(enemy)) ship->startFly();
            break;
        default:
            break;
        }
    }
}

// A rush request waits while the enemy still has running actions and is taken up in the first step
// that finds none.
void SpawnEnemy::updateEnemyData(float dt) {
    for (BaseEnemy* enemy : _enemies) {
        if (enemy->isDestroyed()) continue;
        enemy->updateData(dt);
        auto* normal = dynamic_cast<NormalEnemy*>(enemy);
        if (!normal || !normal->isRushRequested() || normal->getNumberOfRunningActions() != 0) continue;
        // Cleared before the attack starts, so that one request gives one rush.
        normal->setRushRequested(false);
        normal->setInfo(LevelManager::getInstance()->getPlayerPlane());
        normal->startAttack();
    }
}

void SpawnEnemy::updateEnemyUI(float dt) {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed()) enemy->updateUI(dt);
}

// Held enemies carry the flag too, so before startSpawn a loaded wave also answers true.
bool SpawnEnemy::isEnemyAllDestory() const {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed()) return false;
    return true;
}

// Turns true later than isEnemyAllDestory when an enemy stays visible for a while after its end,
// as a stone does during its "die" animation.
bool SpawnEnemy::isEnemyAllDisvisible() const {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed() || enemy->isVisible()) return false;
    return true;
}

int SpawnEnemy::getDestroyEnemyNum() const {
    int count = 0;
    for (BaseEnemy* enemy : _enemies)
        if (enemy->isDestroyed()) ++count;
    return count;
}

bool SpawnEnemy::isEliteSpawn() const {
    for (BaseEnemy* enemy : _enemies)
        if (enemy->getEnemyType() == 3) return true;
    return false;
}

engine::Vector<BaseEnemy*> SpawnEnemy::getCollideEnemyList() {
    engine::Vector<BaseEnemy*> result;
    getCollideEnemyList(result);
    return result;
}

void SpawnEnemy::getCollideEnemyList(engine::Vector<BaseEnemy*>& into) {
    into.clearKeepingStorage();
    for (BaseEnemy* enemy : _enemies)
        if (enemy->getCollideState()) into.pushBack(enemy);
}

// Pauses the wave node, which runs the drift of loadMove, and every listed enemy, including those
// not yet added as children.
void SpawnEnemy::pauseEnemy() {
    pause();
    for (BaseEnemy* enemy : _enemies)
        enemy->pause();
}

void SpawnEnemy::resumeEnemy() {
    resume();
    for (BaseEnemy* enemy : _enemies)
        enemy->resume();
}

// Drops both holds on the enemies, as children and as list entries, and ends the drift. The enemy
// counts keep their values.
void SpawnEnemy::removeAllEnemy() {
    removeAllChildren();
    _enemies.clear();
    stopAllActions();
}

void SpawnEnemy::drawAllEnemyCollideInfo(engine::DrawNode* drawNode) {
    for (BaseEnemy* enemy : _enemies)
        if (!enemy->isDestroyed()) enemy->drawCollideInfo(drawNode);
}

void SpawnEnemy::addEnemy(BaseEnemy* enemy) {
    // For waves made by hand (tests); the loaders fill the list themselves.
    if (!enemy) return;
    // Unlike a loader, this leaves the enemy's destroyed flag as it is and does not raise
    // AllEnemyNum.
    _enemies.pushBack(enemy);
    _enemyNum = static_cast<int>(_enemies.size());
}
