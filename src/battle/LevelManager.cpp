/*
 * Runs a battle from the building of its scene to the result. startGame sets up background, HUD,
 * plane and waves and leads to startAction, directly or after a tutorial; startAction starts the
 * first wave and schedules update. Each step of update acts according to _state. A cleared wave
 * leads to startNextWave and, past the last wave, to GameWin, which goes on to the next of four
 * stages or ends the map level. Scene objects are kept as plain pointers that forgetBattleScene
 * clears, so delayed callbacks check them again.
 */
#include "battle/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/EconomyStep.h"
#include "base/PlaneConfig.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/DropManager.h"
#include "battle/GamePauseView.h"
#include "battle/GameStageWinView.h"
#include "battle/GameWinView.h"
#include "battle/LevelReward.h"
#include "battle/GameReviveView.h"
#include "battle/InGameStartView.h"
#include "battle/InGameView.h"
#include "battle/ItemManager.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/QX_ShotManager.h"
#include "battle/SkillLaunchManager.h"
#include "battle/SkillManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/WeaponManager.h"
#include "battle/inGameSelectTechView.h"
#include "engine/ActionEase.h"
#include "engine/AndroidBridge.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/InstantActions.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TransformActions.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace {

// Draw order in the battle scene, higher on top: background and waves at 300, the plane at 700,
// pop-ups at 998, HUD and result views at 999. ItemManager's itemLayer, at 600, falls between the
// waves and the plane.
constexpr int kWaveLayerZ = 300;
constexpr int kPlayerLayerZ = 700;
constexpr int kPopupZ = 998;
constexpr int kTopZ = 999;
constexpr int kBossHpActionTag = 1;
// Fractions of the visible height, measured from the player layer's origin. At a height of 1000
// the plane waits at y -800, below the bottom edge at -500, and glides up to -257.
constexpr float kPlaneEnterY = -0.8f;
constexpr float kPlaneFightY = -0.257f;
constexpr float kPlaneEnterSeconds = 1.485f;
// The first update comes this long after scheduling; the plane's entry flight of 1.485 seconds is
// over by then.
constexpr float kFirstStepDelay = 2.0f;
constexpr float kVibrateSeconds = 0.2f;

void postMusic(const std::string& event) {
    // Without a sound layer (it failed to start) the battle runs silent.
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// Answers the timeline's length in seconds, or 0 without a layer, so a caller that schedules its
// next step after the animation goes on without waiting when a scene is absent.
float play(WqCoreLayer* layer, const std::string& timeline) {
    return layer ? layer->playAnimation(timeline) : 0.0f;
}

// A node read from a scene file with no owner, or none (logged).
engine::Node* loadScene(const char* name) {
    engine::Node* node = loadFromCCB(name, nullptr);
    if (!node) engine::log("【战斗】%s could not be read", name);
    return node;
}

std::vector<qx::AnalyticsEquip> analyticsItems(const engine::Vector<Equip*>& items) {
    std::vector<qx::AnalyticsEquip> result;
    for (Equip* item : items)
        result.push_back({item->equipId, item->level, item->rarity});
    return result;
}

} // namespace

const std::vector<int> LevelManager::exp3s1List = {10, 15, 25, 30, 30, 40, 50, 60, 70, 80, 999};

LevelManager* LevelManager::getInstance() {
    // init runs inside the static's initializer, so nothing called from it may come back to
    // getInstance: re-entering the initialization of a local static is undefined.
    static LevelManager* instance = [] {
        auto* director = new LevelManager(); // lives as long as the process
        director->init();
        return director;
    }();
    return instance;
}

// Points needed for a draw, with n counted from 0; it grows by 16 a draw: 10, 26, 42.
int LevelManager::getThreshold(int n) {
    return static_cast<int>((1.0 + 1.6 * n) * 10.0);
}

// Sum of the first n thresholds. Taking it off the plane's total exp gives the progress towards
// the next draw: after two draws 10 + 26 = 36 are spent, so 50 points count as 14 of 42.
int LevelManager::getSpentPoints(int n) {
    int spent = 0;
    for (int i = 0; i < n; ++i)
        spent += getThreshold(i);
    return spent;
}

engine::Vec2 LevelManager::visibleCentre() const {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    return {size.width * 0.5f - origin.x, size.height * 0.5f - origin.y};
}

// The destroy observer moves along with the pointer, so onNodeDestroyed can clear _plane when its
// node goes. Passing the plane that is already set changes nothing and does not register twice.
void LevelManager::setPlane(BasePlane* plane) {
    if (plane == _plane) return;
    if (_plane) _plane->removeDestroyObserver(this);
    _plane = plane;
    if (_plane) _plane->addDestroyObserver(this);
}

// Runs when a watched node goes away. The null checks in the delayed callbacks rely on the
// pointers being cleared here.
void LevelManager::onNodeDestroyed(engine::Node* node) {
    if (node == _plane) _plane = nullptr;
    if (node == _battleScene) forgetBattleScene();
}

void LevelManager::forgetBattleScene() {
    // Everything below lives in the battle scene; none of it may be read once the scene goes.
    if (_battleScene) _battleScene->removeDestroyObserver(this);
    _battleScene = nullptr;
    // setPlane is used rather than a plain assignment, so that the observer is also taken off a
    // plane that is still alive.
    setPlane(nullptr);
    _waves.clear();
    _collideEnemies.clear();
    _drawNode = nullptr;
    _numberView = nullptr;
    _topBar = nullptr;
    _superBar = nullptr;
    _superTimer = nullptr;
    _inGameView = nullptr;
}

// Found by name or made on first use, so the background and the waves of successive stages share
// one layer. It needs a battle scene; the callers check for one.
engine::Node* LevelManager::waveLayer() {
    engine::Node* layer = _battleScene->getChildByName("waveLayer");
    if (!layer) {
        layer = engine::Node::create();
        layer->setPosition(visibleCentre());
        layer->setName("waveLayer");
        _battleScene->addChild(layer, kWaveLayerZ);
    }
    return layer;
}

// Waves are numbered from 1. A number without an entry, such as 0 before the first start or one
// past the last wave, gives null, and callers have to expect that.
SpawnEnemy* LevelManager::findWave(int wave) const {
    auto it = _waves.find(wave);
    return it == _waves.end() ? nullptr : it->second;
}

// emplace keeps an existing entry, so _waves has to be emptied before another stage is loaded
// under the same numbers; endGame and onStageStart_g2 do this.
void LevelManager::addWave(int wave, SpawnEnemy* spawn) {
    if (spawn) _waves.emplace(wave, spawn);
}

// --- battle start ---------------------------------------------------------------------------

void LevelManager::startGame(int plane, int mapLevel, int firstWave) {
    // Comes first because it sets the counters back and clears the managers; the wave index set
    // further down would be lost if it ran later.
    endGame();
    _planeType = plane;
    _mapLevel = mapLevel;
    _firstWave = firstWave;
    ++_startCount;
    // A map level spans four stage levels and starts with its first: map level 1 gives 1, 2 gives
    // 5 and 3 gives 9.
    const int stageLevelId = 4 * mapLevel - 3;
    engine::log("【战斗】startGame plane %d, map level %d, stage %d: stage level %d", plane, mapLevel,
                firstWave, stageLevelId);

    forgetBattleScene();
    engine::Scene* scene = engine::Scene::create();
    scene->setName("battle");
    _battleScene = scene;
    _battleScene->addDestroyObserver(this);
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);

    EquipManager* equips = EquipManager::getInstance();
    const engine::Vector<Equip*> equipped = equips->getUsrEquippedListFromDB();
    qx::QXAnalytics::getInstance()->onLevelStart(stageLevelId, 1, 1, analyticsItems(equipped));
    const int mainGunId = equips->getMainWeaponId();
    DropManager::getInstance()->onLevelStart(stageLevelId, mainGunId);
    PlaneCollideEngine::getInstance()->onLevelStart(stageLevelId);
    postMusic("BGM_IG1");

    // The stage level must be set before initBackGround, which picks its pictures by it. The wave
    // indexes stand one below the first wave, since startNextWave raises them before use.
    _stageLevelId = stageLevelId;
    _waveIndex = firstWave - 1;
    _showWaveIndex = firstWave - 1;

    initBackGround();
    initUI();
    loadPlayer(plane);
    // Only for stage levels below the ATK level. The argument is the main gun's id counted from
    // 101, so gun 101 passes 0.
    if (_plane && stageLevelId < PlaneConfig::getATKLevelId()) _plane->initSuperWeapon(mainGunId - 101);

    loadLevel(stageLevelId, firstWave);
    SkillLaunchManager::getInstance()->onLevelStart(_plane);

    const float height = director->getVisibleSize().height;
    if (engine::Node* jetIn = loadScene("inGame_jet_in")) {
        jetIn->setName("inGame_jet_in");
        _battleScene->addChild(jetIn, kWaveLayerZ);
        play(dynamic_cast<WqCoreLayer*>(jetIn), "loop");
    }
    if (_plane) _plane->setPosition(0, kPlaneEnterY * height);

    // Stays 0 when the loading scene is absent, so the tutorial below is then scheduled without a
    // wait.
    float transitionSeconds = 0;
    if (engine::Node* loading = loadScene("loading")) {
        loading->setName("loading");
        _battleScene->addChild(loading, kTopZ);
        transitionSeconds = play(dynamic_cast<WqCoreLayer*>(loading), "anim_out");
    }

    DataManager* data = DataManager::getInstance();
    // Map level 2 opens with the tutorial once, and only while its first stage is unpassed. The
    // flag is set before the view is loaded, so a later start goes straight into battle even if
    // the view could not be read this time.
    if (stageLevelId == 5 && data->getLevelPassNum(5) == 0 && !data->getUnlock3s1Tech()) {
        data->setUnlock3s1Tech(true);
        _battleScene->scheduleOnce(
            [this](float) {
                auto* tutorial = dynamic_cast<inGameSelectTechView*>(loadScene("inGame_3s1_tech"));
                if (!tutorial || !_battleScene) {
                    startAction(); // without the tutorial the battle still starts
                    return;
                }
                // startAction is reached by one route only: from here, from the fallback above or
                // at the end of startGame. A second call would raise the wave index twice.
                tutorial->_onComplete = [this](float) { startAction(); };
                _battleScene->addChild(tutorial, kPopupZ);
            },
            transitionSeconds, "delay3s1tech");
        return;
    }
    startAction();
}

void LevelManager::startAction() {
    if (!_battleScene) return;
    if (auto* jetIn = dynamic_cast<WqCoreLayer*>(_battleScene->getChildByName("inGame_jet_in")))
        jetIn->playAnimation("initial");
    if (_plane) {
        const float height = engine::Director::getInstance()->getVisibleSize().height;
        _plane->runAction(engine::EaseExponentialOut::create(
            engine::MoveTo::create(kPlaneEnterSeconds, engine::Vec2(0, kPlaneFightY * height))));
    }
    // An unreadable level leaves for the map from inside this call, which is why the scene is
    // checked again before update is scheduled on it.
    startNextWave();
    if (!_battleScene) return;
    // showStageCard and showLevelResult stop the stepping by this key, and onStageStart_g2
    // schedules it again, so the key has to be the same in all of them.
    _battleScene->schedule([this](float dt) { update(dt); }, 0.0f, engine::kRepeatForever, kFirstStepDelay,
                           "level::update");
}

void LevelManager::loadPlayer(int plane) {
    if (!_battleScene) return;
    engine::Node* layer = engine::Node::create();
    layer->setName("playerLayer");
    layer->setPosition(visibleCentre());
    _battleScene->addChild(layer, kPlayerLayerZ);

    BasePlane* player = BasePlane::createWithData(plane, "host_1_0", 200, 200, 200, plane + 1);
    if (!player) {
        engine::log("【战斗】the plane could not be made");
        return;
    }
    player->initWeapon();
    // The callbacks capture this, which lives as long as the process, and read the HUD and plane
    // members when they are called, since those may have become null by then.
    player->_hpReduceCallBack = [this](float damage) { onHpReduce(damage); };
    player->_hpAddCallBack = [this](float amount) { onHpAdd(amount); };
    // Refills the ring; while fighting, update drains it again by kSuperStep a step.
    player->_superCallBack = [this] {
        if (_superTimer) _superTimer->setPercentage(100);
        play(_superBar, "normal");
    };
    // The plane's exp is a running total, so the points spent on earlier draws are taken off for
    // display: with one draw done, 30 exp show as 20 of 26.
    player->_coinCallBack = [this] {
        if (_inGameView && _plane)
            _inGameView->update3s1Info(_plane->getExp() - getSpentPoints(_3s1Num), getThreshold(_3s1Num));
    };
    layer->addChild(player);
    setPlane(player);
}

// The amount of damage is not looked at: any loss asks for the same vibration time. "(F)V" is the
// Java signature, one float and no result, and has to match the method called.
void LevelManager::onHpReduce(float) {
    // Without the Java side's vibration method nothing happens; the helper logs the lookup.
    engine::JniHelper::callStaticVoidMethod(engine::AndroidBridge::kHelperClass, "vibrate", "(F)V",
                                            kVibrateSeconds);
}

void LevelManager::onHpAdd(float) {}

void LevelManager::initBackGround() {
    if (!_battleScene) return;
    // A missing picture yields an empty sprite instead of null, so the layout and the actions
    // below need no checks.
    auto sprite = [](const std::string& picture) {
        engine::Sprite* s = engine::Sprite::create(picture);
        if (s) return s;
        engine::log("【战斗】background picture %s is missing", picture.c_str());
        return engine::Sprite::create();
    };
    engine::Sprite* groundA = sprite(PlaneConfig::getMap1(_stageLevelId));
    engine::Sprite* groundB = sprite(PlaneConfig::getMap2(_stageLevelId));
    engine::Sprite* mask1 = sprite(PlaneConfig::getMapMask());
    engine::Sprite* mask2 = sprite(PlaneConfig::getMapMask());

    engine::Node* layer = waveLayer();
    for (engine::Sprite* s : {groundA, groundB, mask1, mask2})
        layer->addChild(s);

    const float k = engine::Director::getInstance()->getVisibleSize().width / 640.0f;
    const float h = k * groundB->getContentSize().height;
    // Both are durations in seconds, read at every battle start.
    const float ground = PlaneConfig::getGroundMoveSpd();
    const float maskSeconds = PlaneConfig::getMaskMoveSpd();
    const engine::Vec2 top(0, h);
    // With a width of 640 and a picture 1280 high, k is 1, h is 1280 and the step is (0, -1276):
    // the two grounds overlap by 4 units instead of meeting edge to edge.
    const engine::Vec2 step(0, 4 * k - h);

    groundA->setPosition(0, 0);
    groundB->setPosition(top);
    mask1->setPosition(0, 0);
    mask2->setPosition(top);

    // Each call builds new actions, so the two sprites do not share one. A cycle starts at the top
    // and covers two steps in twice the time, which keeps the speed of groundA's first single
    // step.
    auto scroll = [&] {
        return engine::RepeatForever::create(engine::Sequence::create(
            engine::Place::create(top), engine::MoveBy::create(2 * ground, step * 2)));
    };
    // groundA starts at the centre, moves one step and only then loops from the top, while groundB
    // loops from the beginning. With the numbers above, groundA returns to 1280 just as groundB
    // stands at 4, so the two take turns.
    groundA->runAction(engine::Sequence::create(engine::MoveBy::create(ground, step), scroll()));
    groundB->runAction(scroll());
    // Each mask slides down by h and jumps back to its start. When mask1 returns to 0 it takes the
    // place mask2 has just reached, so the picture at the centre stays the same.
    for (engine::Sprite* mask : {mask1, mask2}) {
        const engine::Vec2 start = mask->getPosition();
        mask->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Place::create(start), engine::MoveBy::create(maskSeconds, engine::Vec2(0, -h)))));
    }
}

void LevelManager::initUI() {
    if (!_battleScene) return;
    _numberView = loadScene("inGame_number");
    if (_numberView) _battleScene->addChild(_numberView, kTopZ);

    // The HUD is optional, but much hangs on it: without it there is no super timer, no draw node
    // and, since update asks for _inGameView, no three-choice draw.
    _inGameView = dynamic_cast<InGameView*>(loadScene("inGame_UI_topbar"));
    if (_inGameView) {
        _inGameView->_onPause = [this](engine::Ref*, int) { onPauseButton(); };

        engine::ProgressTimer* timer = nullptr;
        if (engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("ingame_maxtime_2.png")) {
            timer = engine::ProgressTimer::create(bar);
            timer->setType(engine::ProgressTimer::Type::RADIAL);
            timer->setPercentage(100);
            timer->setMidpoint(engine::Vec2(0.5f, 0.5f));
            timer->setBarChangeRate(engine::Vec2(1, 1));
        }
        _superBar = _inGameView->getWqCoreLayer("ccb_sBar");
        engine::Node* holder = _superBar ? _superBar->getNode("node_sbar") : nullptr;
        // _superTimer is set only when the timer has found a parent. Without one, nothing here
        // would hold the node, and the pointer could not be relied on.
        if (timer && holder) {
            holder->addChild(timer);
            _superTimer = timer;
        } else {
            engine::log("【战斗】the super timer has no place on the HUD");
        }
        _battleScene->addChild(_inGameView, kTopZ);

        _drawNode = engine::DrawNode::create(2.0f);
        _drawNode->setPosition(visibleCentre());
        _inGameView->addChild(_drawNode);
    }

    _topBar = loadScene("topbar");
    // Hidden while the plane lives: onDead shows it, and onRevive and onGameFail_g2 hide it again.
    if (_topBar) {
        _topBar->setVisible(false);
        _battleScene->addChild(_topBar, kTopZ);
    }
}

// Clears what a map level adds up. The counts of draws, deaths and started waves go back to 0 here
// and not in onStageStart_g2, so they carry on through the four stages.
void LevelManager::endGame() {
    _pausedFrom = BattleState::Fighting;
    _3s1Num = 0;
    _bossWave = false;
    _waveIndex = 0;
    _waveStartNum = 0;
    _deadNum = 0;
    BaseEnemy::destroyEnemy = 0;
    BaseEnemy::destroyWaveEnemy = 0;
    SpawnEnemy::AllEnemyNum = 0;
    // The waves themselves go with the old battle scene.
    _waves.clear();
    _collideEnemies.clear();
    WeaponManager::getInstance()->clear();
    BulletManager::getInstance()->removeAllBullets();
    ItemManager::getInstance()->removeAllItems();
    QX_ShotManager::getInstance()->RemoveAllShot();
}

// --- the battle step ------------------------------------------------------------------------

void LevelManager::update(float) {
    // The frame time passed in is ignored. The battle advances by the fixed kStep a call, so its
    // pace follows the number of calls.
    if (_drawNode) _drawNode->clear();
    BulletManager* bullets = BulletManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    switch (_state) {
    case BattleState::Fighting: {
        // Hits are settled first, on the positions left by the previous step; the plane and the
        // others move afterwards.
        updateCollide();
        if (!_plane) return;
        _plane->updateData(kStep);
        _plane->updateUI(kStep);
        if (_superTimer) _superTimer->setPercentage(_superTimer->getPercentage() - kSuperStep);
        updateInGameView();

        // Strictly more than the threshold is needed, so the first draw opens at 11 points, not at
        // 10. A boss wave or a closed 3s1 flag holds it back. The check stands before the death
        // check and ends the step, so a plane destroyed in the same step is dealt with in a later
        // one.
        const int points = _plane->getExp();
        if (points - getSpentPoints(_3s1Num) > getThreshold(_3s1Num) && !_bossWave && _inGameView &&
            _inGameView->get3s1Flag()) {
            onBefore3s1View();
            return;
        }
        if (_plane->isDestroyed()) {
            onDead();
            return;
        }
        updateSpawnEnemy(kStep);
        items->updateItemsData(kStep);
        WeaponManager::getInstance()->updateWeaponData(kStep);
        bullets->updateBulletsData(kStep);
        QX_ShotManager::getInstance()->UpdateShots(kStep);
        bullets->updateBulletsUI(kStep);
        items->updateItemsUI(kStep);

        SpawnEnemy* wave = findWave(_waveIndex);
        if (PlaneConfig::getShowCollide() && _drawNode) {
            _plane->drawCollideInfo(_drawNode);
            items->drawAllItemCollideInfo(_drawNode);
            WeaponManager::getInstance()->drawWeaponShotPoint(_drawNode);
            bullets->drawAllBulletCollideInfo(_drawNode);
            if (wave) wave->drawAllEnemyCollideInfo(_drawNode);
        }
        // A wave ends once its enemies are out of sight, not at the moment they are destroyed.
        // _collideEnemies is emptied before removeAllEnemy so that it does not keep pointing at
        // enemies that are gone, and the clean-up precedes startNextWave, which moves _waveIndex
        // on.
        if (wave && wave->isEnemyAllDisvisible()) {
            _collideEnemies.clear();
            wave->removeAllEnemy();
            bullets->resetAllTrackNode();
            onWaveEnd();
            startNextWave();
        }
        return;
    }
    case BattleState::Select3s1:
    case BattleState::Pause:
        return;
    // The pickups sent off by flyOutAfterWin are moved and collected here until the result stops
    // update. Enemies and the plane's own update are left out.
    case BattleState::Win:
        if (_plane) PlaneCollideEngine::getInstance()->doHitPlayerWithCoinItem(_plane, items->getItemList());
        bullets->updateBulletsData(kStep);
        bullets->updateBulletsUI(kStep);
        items->updateCoinData(kStep);
        items->updateCoinUI(kStep);
        return;
    // Enemies and bullets go on moving in a lost or waiting battle, but nothing collides, and
    // neither the plane nor the pickups are stepped.
    case BattleState::None:
    case BattleState::Dead:
    case BattleState::Fail:
        updateSpawnEnemy(kStep);
        bullets->updateBulletsData(kStep);
        bullets->updateBulletsUI(kStep);
        return;
    }
}

void LevelManager::updateCollide() {
    const PlaneCollideEngine::CollidePass pass; // the enemies' parts are built once for the step
    BulletManager* bullets = BulletManager::getInstance();
    // Normal and laser bullets need a step list each, because both lists are in use at once until
    // this function ends.
    StepList<PlayerBullet>::Use playerUse(_stepPlayerBullets), laserUse(_stepLaserBullets);
    StepList<EnemyBullet>::Use enemyUse(_stepEnemyBullets);
    const engine::Vector<PlayerBullet*>& playerBullets = bullets->getPlayerBulletList(playerUse.list());
    const engine::Vector<PlayerBullet*>& laserBullets = bullets->getPlayerLaserBulletList(laserUse.list());
    const engine::Vector<EnemyBullet*>& enemyBullets = bullets->getEnemyBulletList(enemyUse.list());
    SpawnEnemy* wave = findWave(_waveIndex);
    if (wave)
        wave->getCollideEnemyList(_collideEnemies);
    else
        _collideEnemies.clear();

    PlaneCollideEngine* engine = PlaneCollideEngine::getInstance();
    // Without a plane (its scene file did not read) only the bullets meet.
    if (_plane) {
        StepList<Item>::Use itemUse(_stepItems);
        engine->doHitPlayerWithItem(_plane, ItemManager::getInstance()->getItemList(itemUse.list()));
    }
    engine->doHitPlayerBulletWithEnemy(playerBullets, _collideEnemies);
    engine->doHitPlayerBulletWithEnemy(laserBullets, _collideEnemies);
    engine->doHitPlayerBulletWithEnemyBullet(playerBullets, enemyBullets);
    // Once the last wave is cleared nothing can hurt the plane.
    const bool lastWaveCleared = _waveIndex == _waveNum && (!wave || wave->isEnemyAllDestory());
    // With 5 waves this spares the plane only at _waveIndex 5, once no enemy of that wave is left;
    // bullets still in flight then do nothing to it. Pickups were handled above and are still
    // collected.
    if (_plane && !lastWaveCleared) {
        engine->doHitPlayerWithEnemyBullet(_plane, enemyBullets);
        engine->doHitPlayerWithEnemy(_plane, _collideEnemies);
    }
}

void LevelManager::updateSpawnEnemy(float dt) {
    SpawnEnemy* wave = findWave(_waveIndex);
    if (!wave || wave->isEnemyAllDestory()) return;
    wave->updateEnemyData(dt);
    wave->updateEnemyUI(dt);
}

// Tells whether the current wave still has an enemy that is not destroyed; the following wave is
// not looked at.
bool LevelManager::isNextWave() {
    SpawnEnemy* wave = findWave(_waveIndex);
    return wave && !wave->isEnemyAllDestory();
}

void LevelManager::updateInGameView() {
    SpawnEnemy* wave = findWave(_waveIndex);
    // Without a current wave, as before the first start, the HUD keeps the figures it has.
    if (!wave || !_inGameView) return;
    const int coins = _plane ? _plane->getCoin() + _plane->getBonusCoin() : 0;
    _inGameView->updateInfo(coins, BaseEnemy::destroyWaveEnemy, wave->getAllEnemyNum(),
                            BaseEnemy::destroyEnemy, SpawnEnemy::AllEnemyNum);
}

// --- the three-choice draw ------------------------------------------------------------------

engine::Vec2 LevelManager::itemDropPos() const {
    engine::Node* node = _inGameView ? _inGameView->getNode("node_item") : nullptr;
    return node ? node->getPosition() : engine::Vec2();
}

// Starts draw n. The number goes up at once, so progress counts towards the next threshold from
// here on, and the 3s1 flag stays closed until the drop, which keeps update from opening another
// draw meanwhile. From the ATK stage level on, a trigger drops that leads to the choice view;
// below it, a fixed skill drops.
void LevelManager::onBefore3s1View() {
    if (_state == BattleState::Win || !_inGameView) return;
    const int n = ++_3s1Num;
    char key[32];
    // One key for each draw, such as delayDropItem_3, keeps the timers of different draws apart.
    std::snprintf(key, sizeof key, "delayDropItem_%d", n);
    WqCoreLayer* bar = _inGameView->getWqCoreLayer("ccb_3s1Percent");
    if (_stageLevelId >= PlaneConfig::getATKLevelId()) {
        const float d = play(bar, "open");
        _inGameView->set3s1Flag(false);
        _inGameView->scheduleOnce([this, n](float) { dropTrigger(n); }, d, key);
    } else {
        const float d = play(bar, "lv8_open");
        _inGameView->set3s1Flag(false);
        if (_battleScene) _battleScene->scheduleOnce([this, n](float) { dropSkill(n); }, d, key);
    }
}

void LevelManager::dropTrigger(int n) {
    if (!_inGameView) return;
    _inGameView->set3s1Flag(true);
    const int points = _plane ? _plane->getExp() : 0;
    // n already includes the draw just made, so the bar shows the way to the next one: for n = 1,
    // a total of 12 points gives 2 of 26.
    _inGameView->update3s1Info(points - getSpentPoints(n), getThreshold(n));
    ItemInfo info;
    info.id = 1;
    info.type = ItemType::Trigger3s1;
    DropManager::getInstance()->dropItem(info, itemDropPos());
    // The choice view is not opened here. The plane is left with the callback, and open3s1View
    // follows when the plane calls it.
    if (_plane) _plane->_selectSkillCallBack = [this] { open3s1View(); };
}

void LevelManager::update3s1InfoBelowATK(int n) {
    const int points = _plane ? _plane->getExp() : 0;
    // The list covers the first draws; later ones show the thresholds every refresh uses.
    if (n >= 1 && n <= static_cast<int>(exp3s1List.size())) {
        int spent = 0;
        for (int i = 0; i < n; ++i)
            spent += exp3s1List[i];
        _inGameView->update3s1Info(points - spent, exp3s1List[n - 1]);
    } else {
        _inGameView->update3s1Info(points - getSpentPoints(n), getThreshold(n));
    }
}

void LevelManager::dropSkill(int n) {
    if (!_inGameView) return;
    _inGameView->set3s1Flag(true);
    update3s1InfoBelowATK(n);
    // Draws count from 1 and drop entries from 0, so the first draw asks for entry 0. The flag was
    // opened before this, so a negative answer costs only this drop and later draws can still
    // open.
    const int skillId = DropManager::getInstance()->get3s1DropId(n - 1);
    if (skillId < 0) {
        // The stage's fixed drops (by main gun) have no entry for this draw.
        engine::log("【战斗】no fixed skill drop %d for stage level %d; nothing drops", n - 1, _stageLevelId);
        return;
    }
    ItemInfo info;
    info.id = skillId;
    info.type = ItemType::Skill;
    DropManager::getInstance()->dropItem(info, itemDropPos());
}

void LevelManager::open3s1View() {
    if (!_inGameView) return;
    _inGameView->playAnimation("3s1_in");
    pause();
    // Scheduled on the HUD and not on the battle scene, which pause has just stopped. Select3s1 is
    // set inside the callback because pause has written Pause into _state; with either value
    // onPauseButton refuses.
    _inGameView->scheduleOnce(
        [this](float) {
            _state = BattleState::Select3s1;
            if (_plane) _plane->doBeforeSelectSkill();
            qx::QXAnalytics::getInstance()->enter3S1View();
            engine::Node* view = loadScene("v3_inGame_3s1");
            if (view && _battleScene) _battleScene->addChild(view, kPopupZ);
        },
        0.0f, "delayShow3s1View");
}

// resume brings back the state saved by pause, and Fighting is then set outright, so the battle
// goes on whatever was saved. During a boss wave the HUD returns in its boss form.
void LevelManager::onAfter3s1View() {
    play(_inGameView, _bossWave ? "boss_in" : "3s1_out");
    resume();
    _state = BattleState::Fighting;
    if (_plane) _plane->doAfterSelectSkill();
}

// --- death and revive -----------------------------------------------------------------------

void LevelManager::onDead() {
    // The first two counted deaths get a revive offer and the third goes straight to GameFail. The
    // state becomes Dead before a view is shown, so update does not come here again while the
    // offer is open.
    qx::QXAnalytics::getInstance()->onPlayerDie();
    BulletManager::getInstance()->resetAllTrackNode();
    _state = BattleState::Dead;
    play(_inGameView, "off");
    if (_topBar) _topBar->setVisible(true);
    ++_deadNum;
    if (_deadNum > 2) {
        GameFail();
        return;
    }
    auto* view = dynamic_cast<GameReviveView*>(loadScene("outGame_save"));
    if (!view || !_battleScene) {
        engine::log("【战斗】no revive offer; the battle is lost");
        GameFail();
        return;
    }
    view->setName("outGame_save");
    _battleScene->addChild(view, kPopupZ);
    view->show(_deadNum, DataManager::getInstance()->getCoinNum());
    view->_onGiveUp = [view] {
        // The removal may free the view and this callback with it: nothing captured after it.
        view->removeFromParent();
        LevelManager::getInstance()->GameFail();
    };
    // The view's offer number replaces the death count, so the next death counts on from what the
    // view reports.
    view->_onRevive = [this, view] {
        _deadNum = view->getOfferNum();
        onRevive();
    };
}

void LevelManager::onRevive() {
    qx::QXAnalytics::getInstance()->onPlayerRevive();
    postMusic("BGM_IG1");
    _state = BattleState::Fighting;
    if (_topBar) _topBar->setVisible(false);
    // onDead played the HUD off; it comes back in the form that fits the current wave.
    SpawnEnemy* wave = findWave(_waveIndex);
    play(_inGameView, wave && wave->isBossWave() ? "boss_in" : "in");
    if (_plane) _plane->onRevive();
}

// --- pause and the background ---------------------------------------------------------------

void LevelManager::onPauseButton() {
    // Refused during a draw or an existing pause, so that neither gets a pause view on top. Other
    // states can be paused, and resume restores them.
    if (_state == BattleState::Select3s1 || _state == BattleState::Pause) return;
    onPuase();
}

void LevelManager::onPuase() {
    engine::log("qx_test onPuase");
    qx::QXAnalytics::getInstance()->onPause();
    pause();
    auto* view = dynamic_cast<GamePauseView*>(loadScene("outGame_pause"));
    if (!view || !_battleScene) return;
    view->setLevel(_stageLevelId);
    view->_onResume = [this] { onResume(); };
    _battleScene->addChild(view, kTopZ);
}

// A repeated call keeps the state saved first: Pause itself is never stored in _pausedFrom, or
// resume would bring the battle back into Pause.
void LevelManager::pause() {
    engine::log("qx_test pause");
    // A won, dead or failed battle paused from the HUD goes back to that state, not to fighting.
    if (_state != BattleState::Pause) _pausedFrom = _state;
    _state = BattleState::Pause;
    if (SpawnEnemy* wave = findWave(_waveIndex)) wave->pauseEnemy();
    if (_battleScene) _battleScene->pause();
}

void LevelManager::resume() {
    engine::log("qx_test resume");
    _state = _pausedFrom;
    // Back to the default, so a resume without a pause before it leads to fighting.
    _pausedFrom = BattleState::Fighting;
    if (SpawnEnemy* wave = findWave(_waveIndex)) wave->resumeEnemy();
    if (_battleScene) _battleScene->resume();
}

void LevelManager::onResume() {
    engine::log("qx_test onResume");
    qx::QXAnalytics::getInstance()->onResume();
    resume();
}

void LevelManager::onAppEnterBackground() {
    engine::log("qx_test 后台");
}

void LevelManager::onAppEnterForeground() {
    engine::log("qx_test 前台");
    // Only a running fight is held on return; a battle that is paused, in a draw or decided stays
    // as it is.
    if (_state != BattleState::Fighting || !_battleScene) return;
    auto* overlay = dynamic_cast<WqCoreLayer*>(loadScene("outGame_ADbackgame"));
    if (!overlay) return; // nothing to wait behind: the battle runs on
    // _state remains Fighting during the wait, so onPauseButton is still accepted; the callback
    // below has to look for such a pause before it lets things go on.
    _battleScene->pause();
    for (int wave : {_waveIndex, _waveIndex + 1})
        if (SpawnEnemy* spawn = findWave(wave)) spawn->pauseEnemy();
    const float d = overlay->playAnimation("ready");
    _battleScene->addChild(overlay, kPopupZ);
    // The timer hangs on the overlay because the battle scene has just been paused. The wave
    // numbers are worked out again when it fires.
    overlay->scheduleOnce(
        [this, overlay](float) {
            // Paused behind the overlay: the scene and the current wave wait for the resume.
            const bool paused = _state == BattleState::Pause;
            if (_battleScene && !paused) _battleScene->resume();
            for (int wave : {_waveIndex, _waveIndex + 1})
                if (SpawnEnemy* spawn = findWave(wave); spawn && !(paused && wave == _waveIndex))
                    spawn->resumeEnemy();
            // This comes last, since the removal may free the overlay and this callback with it.
            overlay->removeFromParent();
        },
        d, "ad_back");
}

// The red bar jumps to the new share and the yellow one follows within a second. For 250 of 1000
// the share is 0.25. Health below 0 counts as 0, and a maxHp of 0 or less is turned away before
// the division.
void LevelManager::reduceBossHp(float hp, float maxHp) {
    WqCoreLayer* bar = _inGameView ? _inGameView->getWqCoreLayer("ccb_bossHp") : nullptr;
    if (!bar || maxHp <= 0) return;
    const float r = std::max(hp, 0.0f) / maxHp;
    engine::Node* red = bar->getNode("hp_red");
    if (!red) return;
    red->setScaleX(r);
    // Placed at the end of the red bar: with the bar at x 10, a width of 400 and a share of 0.25
    // it lands at 110.
    if (engine::Node* exp = bar->getNode("hp_exp"))
        exp->setPosition(red->getPositionX() + r * red->getContentSize().width, red->getPositionY());
    if (engine::Node* yellow = bar->getNode("hp_yellow")) {
        // A follow still running from an earlier hit is stopped by its tag, or two scale actions
        // would pull at the bar together.
        yellow->stopActionByTag(kBossHpActionTag);
        engine::Action* follow = engine::ScaleTo::create(1.0f, r, 1.0f);
        follow->setTag(kBossHpActionTag);
        yellow->runAction(follow);
    }
}

// --- level files and waves -----------------------------------------------------------------

int LevelManager::shownWaveCount(int usrGroup, int stageLevelId, int waveCount) {
    // The bonus wave of these files is not counted as a wave of its own.
    if (usrGroup == 1 && (waveCount == 31 || waveCount == 21)) return waveCount - 1;
    // In the other groups this concerns stage levels 10, 14, 18 and so on: the second stage of a
    // map level, from the third map level on.
    if (usrGroup != 1 && stageLevelId % 4 == 2 && stageLevelId > 8) return waveCount - 1;
    return waveCount;
}

void LevelManager::loadLevel(int stageLevelId, int firstWave) {
    const int group = DataManager::getInstance()->getUsrGroup();
    char name[48];
    // Group 2 reads its own files and any other group the v3g1 ones: stage level 5 in group 1
    // gives Level5_v3g1.json.
    std::snprintf(name, sizeof name, group == 2 ? "Level%d_v3g2.json" : "Level%d_v3g1.json", stageLevelId);
    const json11::Json level = getJsonFileData(name);
    // Cleared before the file is judged, so that an unreadable one does not leave the waves of the
    // previous stage behind.
    _waveList.clear();
    _waveNum = 0;
    _showWaveNum = 0;
    _levelUnreadable = !level["waves"].is_array();
    if (_levelUnreadable) {
        // Nothing to play; the first wave start leads back to the map, not to a won stage.
        engine::log("【战斗】level file %s is missing, unreadable or has no \"waves\"", name);
        return;
    }
    _waveList = level["waves"].array_items();
    _waveNum = static_cast<int>(_waveList.size());
    _showWaveNum = shownWaveCount(group, stageLevelId, _waveNum);
    // A first wave past the end loads nothing. startNextWave then finds _waveIndex above _waveNum,
    // and the stage counts as won.
    if (firstWave - 1 >= _waveNum) return;
    // Waves before firstWave are loaded as well, so the numbers match the order of the file,
    // starting from 1.
    for (int k = 1; k <= _waveNum; ++k)
        handleLoadWave(k, _waveList[k - 1]);
}

// Fills one SpawnEnemy from the commands of a wave object. A wave can combine several commands;
// names not handled below are ignored.
void LevelManager::handleLoadWave(int wave, const json11::Json& waveObject) {
    engine::Node* holder = engine::Node::create();
    SpawnEnemy* spawn = SpawnEnemy::create();
    // The object's members come out in bytewise key order; the wave's enemy count is the one
    // the last loader sets.
    for (const auto& [command, value] : waveObject.object_items()) {
        // In that order BONUS comes first, then Boss, BulletAutoRelease, MoveWave, SpawnEnemy and
        // SpawnRock. A wave with Boss and SpawnEnemy therefore loads the boss first and ends with
        // the count of the normal enemies. A command without "nameData" gets an empty name.
        const std::string nameData = value["nameData"].string_value();
        if (command == "SpawnEnemy") {
            spawn->loadNormalEnemy(nameData);
        } else if (command == "SpawnRock") {
            spawn->loadStoneEnemy(nameData);
        } else if (command == "BulletAutoRelease") {
            if (!value["type"].is_number())
                engine::log("【战斗】wave %d: \"BulletAutoRelease\" has no \"type\"; 0 is used", wave);
            spawn->setEliteLinkType(value["type"].int_value());
            spawn->loadEliteEnemy(nameData);
        } else if (command == "Boss") {
            spawn->setBossWave(true);
            spawn->loadBossEnemy(nameData);
        } else if (command == "MoveWave") {
            spawn->loadMove(value);
        } else if (command == "BONUS") {
            spawn->setBonusWave(true);
            spawn->loadBonusEnemy(nameData);
        }
    }
    holder->addChild(spawn);
    // All waves are loaded up front, so each stays hidden until startWaveSpawn shows it.
    spawn->setVisible(false);
    addWave(wave, spawn);

    if (_battleScene) waveLayer()->addChild(holder);
}

// Moves on by one wave and decides what follows. With 3 waves, index 3 is still played and 4 means
// the stage is won. A level without readable waves has _waveNum 0 and reaches the lower part on
// its first call.
void LevelManager::startNextWave() {
    _collideEnemies.clear();
    ++_waveIndex;
    ++_showWaveIndex;
    ++_waveStartNum;
    BaseEnemy::destroyWaveEnemy = 0;
    DropManager::getInstance()->onWaveStart(_stageLevelId, _waveIndex);
    if (_waveIndex <= _waveNum) {
        showWave();
        return;
    }
    if (_levelUnreadable) {
        // A stage without a level file is not won: no reward, no pass.
        engine::log("【战斗】stage level %d has no waves to play; back to the map", _stageLevelId);
        ScreenRoutes::runMapView();
        return;
    }
    GameWin();
}

void LevelManager::showWave() {
    _state = BattleState::Fighting;
    const float delay = showWaveInfoView();
    if (delay < 0 || !_battleScene) return; // the start view starts the wave
    _battleScene->scheduleOnce([this](float) { delayShowWave(); }, delay, "delayShowWave");
}

// Announces the wave and answers the seconds until it starts, or -1 when the start view's
// _onContinue will start it, so that showWave does not start it a second time.
float LevelManager::showWaveInfoView() {
    SpawnEnemy* wave = findWave(_waveIndex);
    if (wave && wave->isBossWave())
        postMusic("BGM_IG_boss1");
    else if (wave && wave->isEliteSpawn())
        postMusic("BGM_IG_elite");

    if (wave && wave->isBonusWave()) {
        // Takes back the increment made in startNextWave, so a bonus wave does not raise the shown
        // wave number.
        --_showWaveIndex;
        return play(dynamic_cast<WqCoreLayer*>(_numberView), "wave_bonus");
    }
    // Later waves follow after a fixed three seconds; only the first one gets the start view.
    if (_waveIndex != 1) return 3.0f;

    auto* view = dynamic_cast<InGameStartView*>(loadScene("inGame_start"));
    if (!view || !_battleScene) return 0; // without the start view the wave starts at once
    // The plane holds its fire until the delayed callback below calls startShot.
    if (_plane) _plane->stopShot();
    view->_onContinue = [this, view](engine::Ref*, int) {
        const float d = view->playAnimation("normal_out");
        if (!_battleScene) return;
        // The timer is on the battle scene, so removing the view inside it does not free the
        // callback that is running.
        _battleScene->scheduleOnce(
            [this, view](float) {
                view->removeFromParent();
                delayShowWave();
                if (_plane) _plane->startShot();
            },
            d, "delayShowWave2");
    };
    _battleScene->addChild(view, kPopupZ);
    char text[32];
    std::snprintf(text, sizeof text, "LEVEL %d", _stageLevelId);
    view->setWqLableStr("label_level", text);
    std::snprintf(text, sizeof text, "%d WAVES", _showWaveNum);
    view->setWqLableStr("label_waveNormal", text);
    view->playAnimation("normal");
    // The mark shows until the stage level has been passed once.
    view->setWqNodeVisible("sprite_new", DataManager::getInstance()->getLevelPassNum(_stageLevelId) == 0);
    return -1;
}

void LevelManager::startWaveSpawn(SpawnEnemy* wave) {
    // The state is left as it is: a death, a pause or a draw while the wave was announced keeps
    // its own state (the revive restores fighting).
    wave->setVisible(true);
    wave->startSpawn();
    // Enemies entering the stage resume with it: a held battle (paused, or waiting behind the
    // return-from-background overlay) keeps them still until it goes on.
    if (_battleScene && _battleScene->getScheduler()->isTargetPaused(_battleScene)) wave->pauseEnemy();
    updateInGameView();
}

// A boss wave goes through a chain, each part waiting for the animation before it: HUD out,
// warning, spawn. Other waves spawn at once. Without a warning scene its length is 0, and the boss
// follows right after the HUD.
void LevelManager::delayShowWave() {
    SpawnEnemy* wave = findWave(_waveIndex);
    onWaveStart();
    if (!wave) return;
    // With a HUD the timers hang on it and not on the battle scene, which may be held when they
    // fire; startWaveSpawn checks for that.
    engine::Node* holder = _inGameView ? static_cast<engine::Node*>(_inGameView) : _battleScene;
    if (wave->isBossWave() && holder) {
        // Set before the warning rather than at the spawn, so that update opens no draw while the
        // boss is announced. It stays set until the next stage or battle begins.
        _bossWave = true;
        const float d = play(_inGameView, "out");
        holder->scheduleOnce(
            [this, wave, holder](float) {
                float d2 = 0;
                if (engine::Node* warning = loadScene("inGame_boss_warning")) {
                    holder->addChild(warning);
                    d2 = play(dynamic_cast<WqCoreLayer*>(warning), "anim_in");
                }
                holder->scheduleOnce(
                    [this, wave](float) {
                        startWaveSpawn(wave);
                        play(_inGameView, "boss_in");
                    },
                    d2, "inBoss");
            },
            d, "bossWarning");
    } else {
        if (wave->isBossWave()) _bossWave = true;
        startWaveSpawn(wave);
    }
    // The count is handed over at once, even while a boss is still being announced.
    ItemManager::getInstance()->setWaveEnemyNum(wave->getAllEnemyNum());
}

void LevelManager::onWaveStart() {
    qx::QXAnalytics::getInstance()->onWaveStart();
    if (_inGameView) _inGameView->onWaveStart(_stageLevelId, _waveIndex);
}

void LevelManager::onWaveEnd() {
    qx::QXAnalytics::getInstance()->onWaveEnd();
}

// --- stage and level results ----------------------------------------------------------------

namespace {

// The plane flies off after 2.0 seconds and takes 1.5, so the level result at 3.5 comes as the
// flight ends, and the stage card at 3.0 half a second earlier.
constexpr float kWinMoveDelay = 2.0f;
constexpr float kFlyOutSeconds = 1.5f;
constexpr float kFlyOutY = 1500;
constexpr float kStageWinDelay = 3.0f;
constexpr float kGameWinDelay = 3.5f;
constexpr float kNextStageLead = 0.5f;
constexpr float kChestY = 300;
constexpr float kChestSeconds = 1.3f;
constexpr float kRewardFlyDelay = 1.16f;
constexpr int kFirstEquipStage = 9;
constexpr const char* kStageReason = "游戏阶段胜利";
constexpr const char* kFirstClearReason = "游戏首通奖励";
constexpr const char* kFailReason = "游戏失败";

// The three design rewards of a result, drawn in the order amount 1, amount 2, type 3, amount 3.
struct DesignDraw {
    // An amount3 of 0 means that there is no third design.
    int type1 = 0, type2 = 0, type3 = 0;
    int amount1 = 0, amount2 = 0, amount3 = 0;
};

// The first two types come from the player's data and the third is random, so it can equal one of
// them; creditDesigns then adds both amounts to the same type.
DesignDraw drawDesigns(bool third) {
    DataManager* data = DataManager::getInstance();
    DesignDraw draw;
    draw.type1 = static_cast<int>(data->getDesignMinId());
    draw.type2 = static_cast<int>(data->getDesignMinSecondId());
    draw.amount1 = engine::random(5, 7);
    draw.amount2 = engine::random(5, 7);
    if (third) {
        draw.type3 = engine::random(1, 5);
        draw.amount3 = engine::random(3, 5);
    }
    return draw;
}

void creditDesigns(const DesignDraw& draw) {
    DataManager* data = DataManager::getInstance();
    data->addDesignNum(static_cast<WeaponType>(draw.type1), draw.amount1);
    data->addDesignNum(static_cast<WeaponType>(draw.type2), draw.amount2);
    if (draw.amount3 != 0) data->addDesignNum(static_cast<WeaponType>(draw.type3), draw.amount3);
}

// Coins, gems and designs of a result as one change of the player's wealth.
void creditResult(int coins, int gems, const DesignDraw& draw) {
    DataManager* data = DataManager::getInstance();
    // A step that answers false is only logged; the result and its analytics go on regardless.
    if (!EconomyStep::apply([&] {
            data->addCoinNum(coins);
            data->addGemNum(gems);
            creditDesigns(draw);
        }))
        engine::log("【战斗】the result's rewards could not be saved");
}

// The analytics of a won stage or map level.
void reportWin(int stageLevelId, int coins, int gems, const DesignDraw& draw) {
    qx::QXAnalytics* analytics = qx::QXAnalytics::getInstance();
    std::map<int, int> designs;
    designs.emplace(draw.type1, draw.amount1);
    designs.emplace(draw.type2, draw.amount2); // equal types: the first pair stays
    analytics->onGetDesign(designs);
    analytics->onGetRes_Coin(coins, kStageReason);
    analytics->onGetRes_Gem(gems, kStageReason);
    analytics->onLevelWin(stageLevelId, 0, coins);
}

WqCoreLayer* childCell(WqCoreLayer* view, const std::string& name) {
    return view ? view->getWqCoreLayer(name) : nullptr;
}

} // namespace

const std::vector<int> LevelManager::equipList_g2 = {101, 102, 103, 104, 105, 106, 201, 202, 203, 204,
                                                     301, 302, 303, 304, 401, 402, 501, 502, 503};

int LevelManager::getRandomEquip_g2() {
    // Indexes 0 to 18 for the 19 entries. Each call draws afresh, so an id can come up again.
    return equipList_g2[engine::random(0, static_cast<int>(equipList_g2.size()) - 1)];
}

// onStageStart_g2 sets both counts back to 0, so a stage pays out only its own coins. Without a
// plane there are none.
int LevelManager::stageCoins() const {
    return _plane ? _plane->getCoin() + _plane->getBonusCoin() : 0;
}

void LevelManager::GameWin() {
    // The first three stages of a map level lead on to the next one; a stage level divisible by 4,
    // such as 4 or 8, ends it.
    if (_stageLevelId % 4 != 0)
        onStageWin_g2();
    else
        onGameWin_g2();
}

// Has to run while update is still scheduled, because the Win branch there carries the pickups to
// the plane and collects them.
void LevelManager::flyOutAfterWin() {
    _state = BattleState::Win;
    if (_plane) {
        ItemManager::getInstance()->doAllItemFlyToObject(_plane);
        _plane->stopShot();
    }
    if (!_battleScene) return;
    _battleScene->scheduleOnce(
        [this](float) {
            postMusic("main_flay_out");
            if (_plane) _plane->runAction(engine::MoveBy::create(kFlyOutSeconds, engine::Vec2(0, kFlyOutY)));
        },
        kWinMoveDelay, "win_move");
}

void LevelManager::onStageWin_g2() {
    play(_inGameView, "out");
    flyOutAfterWin();
    if (!_battleScene) return;
    _battleScene->scheduleOnce([this](float) { showStageCard(); }, kStageWinDelay, "stagewin");
}

void LevelManager::showStageCard() {
    if (!_battleScene) return;
    // From here the battle stands still behind the card; onStageStart_g2 schedules update again
    // for the next stage.
    _battleScene->unschedule("level::update");
    const int s = _stageLevelId;
    // The rewards are worked out and credited before the card is loaded, so they depend neither on
    // its file nor on the player pressing on. The gems equal the shown wave count: 20 waves give
    // 20.
    const int coins = stageCoins();
    const int gems = _showWaveNum;
    const DesignDraw draw = drawDesigns(true);
    creditResult(coins, gems, draw);
    reportWin(s, coins, gems, draw);

    auto* card = dynamic_cast<GameStageWinView*>(loadScene("inGame_stage_win"));
    if (!card) {
        // Without the card the battle goes on to the next stage level at once.
        onStageMap(s);
        return;
    }
    card->initView(s, gems, coins, draw.type1, draw.type2, draw.type3, draw.amount1, draw.amount2,
                   draw.amount3);
    _battleScene->addChild(card, kTopZ);
    card->_onContinue = [this, card] {
        const float d = card->playAnimation("out");
        if (!_battleScene) return;
        const int level = _stageLevelId;
        _battleScene->scheduleOnce(
            [this, card, level](float) {
                card->removeFromParent();
                onStageMap(level);
            },
            d, "delayLevel");
    };
}

void LevelManager::onStageMap(int s) {
    if (!_battleScene) return;
    auto* map = dynamic_cast<WqCoreLayer*>(loadScene("inGame_stage_map"));
    float e = 0;
    if (map) {
        // Only the first three stages of a map level come this way, giving level1 to level3;
        // showLevelResult plays level4 itself.
        e = map->playAnimation("level" + std::to_string(s % 4));
        _battleScene->addChild(map, kTopZ);
    }
    // Must run before addLevelPass: it reads the pass count of s to recognise a first clear, and
    // with the pass already added the first-clear reward would not be given.
    onHandleStageViewState(map, s);
    DataManager::getInstance()->addLevelPass(s);
    // The next stage starts half a second before the map animation ends: 2.0 seconds give a delay
    // of 1.5, and a missing map gives 0.
    _battleScene->scheduleOnce(
        [this, map](float) {
            if (map) map->removeFromParent();
            onStageStart_g2();
        },
        std::max(e - kNextStageLead, 0.0f), "delayNextStage");
}

// Prepares the next stage in the same scene with the same plane. Exp, draws and deaths carry over,
// while coins, waves and kill counts start again.
void LevelManager::onStageStart_g2() {
    BulletManager::getInstance()->removeAllBullets();
    if (_plane) {
        const engine::Vec2 start(0, kPlaneFightY * engine::Director::getInstance()->getVisibleSize().height);
        _plane->setMovePos(engine::Vec2(0, 0));
        _plane->setPosition(start);
        // The fly-out moved the node upwards by an action, so the node's position and the logic
        // position are both put back to the same point.
        _plane->setLogicPos(start);
        _plane->setCoin(0);
        _plane->setBonusCoin(0);
    }
    _waves.clear();
    _collideEnemies.clear();
    // At 0, startNextWave begins with wave 1. The stage level is raised right after, before
    // loadLevel and the other calls below read it.
    _waveIndex = 0;
    ++_stageLevelId;
    _showWaveIndex = 0;
    BaseEnemy::destroyEnemy = 0;
    BaseEnemy::destroyWaveEnemy = 0;
    SpawnEnemy::AllEnemyNum = 0;
    _bossWave = false;

    loadLevel(_stageLevelId, 1);
    // The win took the HUD's strip (and its pause button) away; the next stage brings it back.
    play(_inGameView, "in");
    if (_inGameView) {
        const int points = _plane ? _plane->getExp() : 0;
        _inGameView->update3s1Info(points - getSpentPoints(_3s1Num), getThreshold(_3s1Num));
    }
    updateInGameView();

    const engine::Vector<Equip*> equipped = EquipManager::getInstance()->getUsrEquippedListFromDB();
    qx::QXAnalytics::getInstance()->onLevelStart(_stageLevelId, 1, 1, analyticsItems(equipped));
    PlaneCollideEngine::getInstance()->onLevelStart(_stageLevelId);

    startNextWave();
    // As in startAction, an unreadable level may have led away to the map.
    if (!_battleScene) return;
    _battleScene->schedule([this](float dt) { update(dt); }, 0.0f, engine::kRepeatForever, kFirstStepDelay,
                           "level::update");
}

void LevelManager::onGameWin_g2() {
    play(_inGameView, _bossWave ? "boss_out" : "out");
    const int s = _stageLevelId;
    DropManager* drops = DropManager::getInstance();
    if (drops->isLootLevel(s)) {
        postMusic("equip_loot_add");
        const int t = drops->getLootType(s);
        DataManager* data = DataManager::getInstance();
        // Type 0 gives a blue key and type 1 a purple one. Any other type gives no key, though a
        // chest scene is still looked for under its number.
        if (t == 0)
            EconomyStep::apply([data] { data->addBlueKeyNum(1); });
        else if (t == 1)
            EconomyStep::apply([data] { data->addPurpleKeyNum(1); });
        // The chest joins the plane's own layer, so the plane's position serves as its target
        // unchanged. It arrives after 1.3 seconds, before the plane flies off at 2.0.
        engine::Node* layer = _battleScene ? _battleScene->getChildByName("playerLayer") : nullptr;
        auto* chest =
            dynamic_cast<WqCoreLayer*>(loadScene(("inGame_bonus_chest_" + std::to_string(t)).c_str()));
        if (chest && layer) {
            chest->setPosition(0, kChestY);
            layer->addChild(chest);
            const engine::Vec2 target = _plane ? _plane->getPosition() : engine::Vec2();
            chest->runAction(engine::Sequence::create(
                engine::EaseExponentialIn::create(engine::MoveTo::create(kChestSeconds, target)),
                engine::CallFunc::create([chest] { chest->playAnimation("got"); })));
        }
    }
    flyOutAfterWin();
    if (!_battleScene) return;
    _battleScene->scheduleOnce([this](float) { showLevelResult(); }, kGameWinDelay, "win_g2");
}

void LevelManager::showLevelResult() {
    if (!_battleScene) return;
    _battleScene->unschedule("level::update");
    const int s = _stageLevelId;
    const int coins = stageCoins();
    const int gems = _showWaveNum;
    // _waveStartNum runs on over the stages of the map level, so this is more than the last
    // stage's share: a count of 20 gives 700.
    const int exp = 35 * _waveStartNum;
    GameWinView* view = GameWinView::Layer();
    if (view) _battleScene->addChild(view, kTopZ);
    // Drawn and credited whether or not the view could be made.
    const DesignDraw draw = drawDesigns(true);
    if (view)
        view->showWin_g2(s, BaseEnemy::destroyEnemy, exp, gems, coins, draw.type1, draw.type2, draw.type3,
                         draw.amount1, draw.amount2, draw.amount3);
    // Credited here, once: the map's reward popup only shows them.
    creditResult(coins, gems, draw);
    reportWin(s, coins, gems, draw);
    if (!view) return;
    // As in onStageMap, the stage map is set up before the pass is added, for the sake of the
    // first-clear check. The view goes on after the level4 animation, or with a delay of 0 when
    // there is no map.
    view->_onContinue = [this, view, s] {
        auto* map = dynamic_cast<WqCoreLayer*>(loadScene("inGame_stage_map"));
        onHandleStageViewState(map, s);
        DataManager::getInstance()->addLevelPass(s);
        float e = 0;
        if (map) {
            e = map->playAnimation("level4");
            view->addChild(map, kTopZ);
        }
        view->scheduleOnce([view](float) { view->onContinue(); }, e, "delayNextStage");
    };
}

// update stays scheduled here: in the Fail state enemies and bullets go on moving behind the view.
void LevelManager::onGameFail_g2() {
    engine::log("【战斗】onGameFail_g2 stage level %d", _stageLevelId);
    play(_inGameView, "off");
    _state = BattleState::Fail;
    if (_topBar) _topBar->setVisible(false);

    const int s = _stageLevelId;
    // A quarter for each stage of the map level already won: stage level 5 gives 0, 6 gives 25, 7
    // gives 50 and 8 gives 75.
    const double progress = s % 4 == 0 ? 75.0 : 25.0 * (s % 4 - 1);
    // Nothing negative even before the first wave has been shown or started.
    const int gems = std::max(_showWaveIndex == 1 ? 1 : _showWaveIndex - 1, 0);
    // The wave in which the battle was lost does not count, except that the first still gives 10:
    // one started wave gives 10, four give 105, and none is lifted from -35 to 0. The gems above
    // follow the same pattern with 1, 3 and 0.
    const int exp = std::max(_waveStartNum == 1 ? 10 : 35 * _waveStartNum - 35, 0);
    const int coins = stageCoins();
    // A lost battle draws two designs; type3 and amount3 stay 0, and creditDesigns leaves the
    // third out.
    const DesignDraw draw = drawDesigns(false);

    if (GameWinView* view = GameWinView::Layer()) {
        if (_battleScene) _battleScene->addChild(view, kTopZ);
        view->showLose(s, progress, BaseEnemy::destroyEnemy, gems, exp, coins);
        view->setDesignInfo(draw.type1, draw.type2, 1, draw.amount1, draw.amount2, 0);
    }
    // Saved at the result, once: the map's reward popup only shows the coins and gems.
    creditResult(coins, gems, draw);
    qx::QXAnalytics* analytics = qx::QXAnalytics::getInstance();
    analytics->onGetRes_Coin(coins, kFailReason);
    analytics->onGetRes_Gem(gems, kFailReason);
    analytics->onLevelFail(s, coins);
}

// Sets up the stage map and pays the first-clear reward. A null stageMap is allowed: childCell
// passes the null on, and only the display is skipped, not the reward.
void LevelManager::onHandleStageViewState(WqCoreLayer* stageMap, int s) {
    // The position within the map level and the map level's first stage: 6 gives 2 and 5, 8 gives
    // 4 and 5.
    const int p = s % 4 == 0 ? 4 : s % 4;
    const int f = s - p + 1;
    engine::log("qx_ stageStartLevel: %d", f);
    DataManager* data = DataManager::getInstance();
    const int r = data->getLevelPassNum(s);
    WqCoreLayer* rewards = childCell(stageMap, "ccb_rewards");
    if (r != 0 && rewards) rewards->setVisible(false);

    for (int k = 1; k <= 4; ++k) {
        WqCoreLayer* chest = childCell(stageMap, "ccb_chest" + std::to_string(k));
        if (!chest) continue;
        // The first three chests are green; the fourth is blue on the first map level and purple
        // later. A stage passed before loops, the one just won for the first time opens, and the
        // others keep their initial pose.
        const char* colour = k < 4 ? "green" : s <= 4 ? "blue" : "purple";
        const char* pose = data->getLevelPassNum(f + k - 1) > 0 ? "loop" : k == p ? "open" : "initial";
        chest->playAnimation(std::string(pose) + "_" + colour);
    }
    // Rows go by position, columns by marker: after the second stage, marker 1 is on, 2 is
    // selected and 3 is off.
    static const char* const markers[4][3] = {
        {"select", "off", "off"}, {"on", "select", "off"}, {"on", "on", "select"}, {"on", "on", "on"}};
    for (int k = 1; k <= 3; ++k)
        if (WqCoreLayer* marker = childCell(stageMap, "ccb_level" + std::to_string(k)))
            marker->playAnimation(markers[p - 1][k - 1]);

    if (r != 0) {
        if (rewards) rewards->playAnimation("v3_none");
        return;
    }

    // The first clear: coins, gems and from stage level 9 on new items, as one change.
    const int coins = WinCalCoin(s, false);
    const int gems = WinCalGem(s, false);
    // From stage level 9 on there are 2 or 3 items, and 4 to 6 for the last stage of a map level.
    // Below that, n stays 1 with no items, which picks v3_anim_1 at the end.
    int n = 1;
    std::vector<int> items;
    if (s >= kFirstEquipStage) {
        n = p == 4 ? engine::random(4, 6) : engine::random(2, 3);
        for (int i = 0; i < n; ++i)
            items.push_back(getRandomEquip_g2());
    }
    const bool saved = EconomyStep::apply([&] {
        data->addCoinNum(coins);
        data->addGemNum(gems);
        for (int id : items)
            EquipManager::getInstance()->addEquip(id, 1, 1);
    });
    if (!saved) engine::log("【战斗】the first clear of stage level %d could not be saved", s);
    qx::QXAnalytics* analytics = qx::QXAnalytics::getInstance();
    analytics->onGetRes_Coin(coins, kFirstClearReason);
    analytics->onGetRes_Gem(gems, kFirstClearReason);
    // The item list counts from 0 and the picture nodes from 1, so the first item goes to
    // img_weapon1.
    for (size_t i = 0; i < items.size(); ++i)
        if (rewards)
            rewards->setWqSpriteFrame("img_weapon" + std::to_string(i + 1),
                                      SkillManager::getInstance()->getWeaponIcon(items[i]));
    if (!rewards) return;
    // The number of items picks the animation: five items play v3_anim_5. The timer hangs on the
    // rewards cell, the same node its callback uses.
    rewards->scheduleOnce([rewards, n](float) { rewards->playAnimation("v3_anim_" + std::to_string(n)); },
                          kRewardFlyDelay, "delayFly");
}
