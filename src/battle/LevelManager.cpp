#include "battle/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/BulletManager.h"
#include "battle/DropManager.h"
#include "battle/GamePauseView.h"
#include "battle/GameReviveView.h"
#include "battle/InGameView.h"
#include "battle/ItemManager.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/QX_ShotManager.h"
#include "battle/SkillLaunchManager.h"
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
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TransformActions.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr int kWaveLayerZ = 300;
constexpr int kPlayerLayerZ = 700;
constexpr int kPopupZ = 998;
constexpr int kTopZ = 999;
constexpr int kBossHpActionTag = 1;
constexpr float kPlaneEnterY = -0.8f;
constexpr float kPlaneFightY = -0.257f;
constexpr float kPlaneEnterSeconds = 1.485f;
constexpr float kFirstStepDelay = 2.0f;
constexpr float kVibrateSeconds = 0.2f;

void postMusic(const std::string& event) {
    // Without a sound layer (it failed to start) the battle runs silent.
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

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
    static LevelManager* instance = [] {
        auto* director = new LevelManager(); // lives as long as the process
        director->init();
        return director;
    }();
    return instance;
}

int LevelManager::getThreshold(int n) {
    return static_cast<int>((1.0 + 1.6 * n) * 10.0);
}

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

void LevelManager::setPlane(BasePlane* plane) {
    if (plane == _plane) return;
    if (_plane) _plane->removeDestroyObserver(this);
    _plane = plane;
    if (_plane) _plane->addDestroyObserver(this);
}

void LevelManager::onNodeDestroyed(engine::Node* node) {
    if (node == _plane) _plane = nullptr;
    if (node == _battleScene) forgetBattleScene();
}

void LevelManager::forgetBattleScene() {
    // Everything below lives in the battle scene; none of it may be read once the scene goes.
    if (_battleScene) _battleScene->removeDestroyObserver(this);
    _battleScene = nullptr;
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

SpawnEnemy* LevelManager::findWave(int wave) const {
    auto it = _waves.find(wave);
    return it == _waves.end() ? nullptr : it->second;
}

void LevelManager::addWave(int wave, SpawnEnemy* spawn) {
    if (spawn) _waves.emplace(wave, spawn);
}

// --- battle start ---------------------------------------------------------------------------

void LevelManager::startGame(int plane, int mapLevel, int firstWave) {
    endGame();
    _planeType = plane;
    _mapLevel = mapLevel;
    _firstWave = firstWave;
    ++_startCount;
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

    _stageLevelId = stageLevelId;
    _waveIndex = firstWave - 1;
    _showWaveIndex = firstWave - 1;

    initBackGround();
    initUI();
    loadPlayer(plane);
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

    float transitionSeconds = 0;
    if (engine::Node* loading = loadScene("loading")) {
        loading->setName("loading");
        _battleScene->addChild(loading, kTopZ);
        transitionSeconds = play(dynamic_cast<WqCoreLayer*>(loading), "anim_out");
    }

    DataManager* data = DataManager::getInstance();
    if (stageLevelId == 5 && data->getLevelPassNum(5) == 0 && !data->getUnlock3s1Tech()) {
        data->setUnlock3s1Tech(true);
        _battleScene->scheduleOnce(
            [this](float) {
                auto* tutorial = dynamic_cast<inGameSelectTechView*>(loadScene("inGame_3s1_tech"));
                if (!tutorial || !_battleScene) {
                    startAction(); // without the tutorial the battle still starts
                    return;
                }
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
    startNextWave();
    if (!_battleScene) return;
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
    player->_hpReduceCallBack = [this](float damage) { onHpReduce(damage); };
    player->_hpAddCallBack = [this](float amount) { onHpAdd(amount); };
    player->_superCallBack = [this] {
        if (_superTimer) _superTimer->setPercentage(100);
        play(_superBar, "normal");
    };
    player->_coinCallBack = [this] {
        if (_inGameView && _plane)
            _inGameView->update3s1Info(_plane->getExp() - getSpentPoints(_3s1Num), getThreshold(_3s1Num));
    };
    layer->addChild(player);
    setPlane(player);
}

void LevelManager::onHpReduce(float) {
    // Without the Java side's vibration method nothing happens; the helper logs the lookup.
    engine::JniHelper::callStaticVoidMethod(engine::AndroidBridge::kHelperClass, "vibrate", "(F)V",
                                            kVibrateSeconds);
}

void LevelManager::onHpAdd(float) {}

void LevelManager::initBackGround() {
    if (!_battleScene) return;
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

    engine::Node* layer = _battleScene->getChildByName("waveLayer");
    if (!layer) {
        layer = engine::Node::create();
        layer->setPosition(visibleCentre());
        layer->setName("waveLayer");
        _battleScene->addChild(layer, kWaveLayerZ);
    }
    for (engine::Sprite* s : {groundA, groundB, mask1, mask2})
        layer->addChild(s);

    const float k = engine::Director::getInstance()->getVisibleSize().width / 640.0f;
    const float h = k * groundB->getContentSize().height;
    // Both are durations in seconds, read at every battle start.
    const float ground = PlaneConfig::getGroundMoveSpd();
    const float maskSeconds = PlaneConfig::getMaskMoveSpd();
    const engine::Vec2 top(0, h);
    const engine::Vec2 step(0, 4 * k - h);

    groundA->setPosition(0, 0);
    groundB->setPosition(top);
    mask1->setPosition(0, 0);
    mask2->setPosition(top);

    auto scroll = [&] {
        return engine::RepeatForever::create(engine::Sequence::create(
            engine::Place::create(top), engine::MoveBy::create(2 * ground, step * 2)));
    };
    groundA->runAction(engine::Sequence::create(engine::MoveBy::create(ground, step), scroll()));
    groundB->runAction(scroll());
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
    if (_topBar) {
        _topBar->setVisible(false);
        _battleScene->addChild(_topBar, kTopZ);
    }
}

void LevelManager::endGame() {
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
    if (_drawNode) _drawNode->clear();
    BulletManager* bullets = BulletManager::getInstance();
    ItemManager* items = ItemManager::getInstance();
    switch (_state) {
    case BattleState::Fighting: {
        updateCollide();
        if (!_plane) return;
        _plane->updateData(kStep);
        _plane->updateUI(kStep);
        if (_superTimer) _superTimer->setPercentage(_superTimer->getPercentage() - kSuperStep);
        updateInGameView();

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
    case BattleState::Win:
        if (_plane) PlaneCollideEngine::getInstance()->doHitPlayerWithCoinItem(_plane, items->getItemList());
        bullets->updateBulletsData(kStep);
        bullets->updateBulletsUI(kStep);
        items->updateCoinData(kStep);
        items->updateCoinUI(kStep);
        return;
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
    BulletManager* bullets = BulletManager::getInstance();
    const engine::Vector<PlayerBullet*> playerBullets = bullets->getPlayerBulletList();
    const engine::Vector<PlayerBullet*> laserBullets = bullets->getPlayerLaserBulletList();
    const engine::Vector<EnemyBullet*> enemyBullets = bullets->getEnemyBulletList();
    SpawnEnemy* wave = findWave(_waveIndex);
    _collideEnemies = wave ? wave->getCollideEnemyList() : engine::Vector<BaseEnemy*>();

    PlaneCollideEngine* engine = PlaneCollideEngine::getInstance();
    // Without a plane (its scene file did not read) only the bullets meet.
    if (_plane) engine->doHitPlayerWithItem(_plane, ItemManager::getInstance()->getItemList());
    engine->doHitPlayerBulletWithEnemy(playerBullets, _collideEnemies);
    engine->doHitPlayerBulletWithEnemy(laserBullets, _collideEnemies);
    engine->doHitPlayerBulletWithEnemyBullet(playerBullets, enemyBullets);
    // Once the last wave is cleared nothing can hurt the plane.
    const bool lastWaveCleared = _waveIndex == _waveNum && (!wave || wave->isEnemyAllDestory());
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

bool LevelManager::isNextWave() {
    SpawnEnemy* wave = findWave(_waveIndex);
    return wave && !wave->isEnemyAllDestory();
}

void LevelManager::updateInGameView() {
    SpawnEnemy* wave = findWave(_waveIndex);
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

void LevelManager::onBefore3s1View() {
    if (_state == BattleState::Win || !_inGameView) return;
    const int n = ++_3s1Num;
    char key[32];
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
    _inGameView->update3s1Info(points - getSpentPoints(n), getThreshold(n));
    ItemInfo info;
    info.id = 1;
    info.type = ItemType::Trigger3s1;
    DropManager::getInstance()->dropItem(info, itemDropPos());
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

void LevelManager::onAfter3s1View() {
    play(_inGameView, _bossWave ? "boss_in" : "3s1_out");
    resume();
    _state = BattleState::Fighting;
    if (_plane) _plane->doAfterSelectSkill();
}

// --- death and revive -----------------------------------------------------------------------

void LevelManager::onDead() {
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
    SpawnEnemy* wave = findWave(_waveIndex);
    play(_inGameView, wave && wave->isBossWave() ? "boss_in" : "in");
    if (_plane) _plane->onRevive();
}

// --- pause and the background ---------------------------------------------------------------

void LevelManager::onPauseButton() {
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

void LevelManager::pause() {
    engine::log("qx_test pause");
    _state = BattleState::Pause;
    if (SpawnEnemy* wave = findWave(_waveIndex)) wave->pauseEnemy();
    if (_battleScene) _battleScene->pause();
}

void LevelManager::resume() {
    engine::log("qx_test resume");
    _state = BattleState::Fighting;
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
    if (_state != BattleState::Fighting || !_battleScene) return;
    auto* overlay = dynamic_cast<WqCoreLayer*>(loadScene("outGame_ADbackgame"));
    if (!overlay) return; // nothing to wait behind: the battle runs on
    _battleScene->pause();
    for (int wave : {_waveIndex, _waveIndex + 1})
        if (SpawnEnemy* spawn = findWave(wave)) spawn->pauseEnemy();
    const float d = overlay->playAnimation("ready");
    _battleScene->addChild(overlay, kPopupZ);
    overlay->scheduleOnce(
        [this, overlay](float) {
            if (_battleScene) _battleScene->resume();
            for (int wave : {_waveIndex, _waveIndex + 1})
                if (SpawnEnemy* spawn = findWave(wave)) spawn->resumeEnemy();
            overlay->removeFromParent();
        },
        d, "ad_back");
}

void LevelManager::reduceBossHp(float hp, float maxHp) {
    WqCoreLayer* bar = _inGameView ? _inGameView->getWqCoreLayer("ccb_bossHp") : nullptr;
    if (!bar || maxHp <= 0) return;
    const float r = std::max(hp, 0.0f) / maxHp;
    engine::Node* red = bar->getNode("hp_red");
    if (!red) return;
    red->setScaleX(r);
    if (engine::Node* exp = bar->getNode("hp_exp"))
        exp->setPosition(red->getPositionX() + r * red->getContentSize().width, red->getPositionY());
    if (engine::Node* yellow = bar->getNode("hp_yellow")) {
        yellow->stopActionByTag(kBossHpActionTag);
        engine::Action* follow = engine::ScaleTo::create(1.0f, r, 1.0f);
        follow->setTag(kBossHpActionTag);
        yellow->runAction(follow);
    }
}

// --- level files, waves and results: entries of their own flows -----------------------------

void LevelManager::loadLevel(int, int) {}
void LevelManager::handleLoadWave(int, const json11::Json&) {}
void LevelManager::startNextWave() {}
void LevelManager::showWave() {}
float LevelManager::showWaveInfoView() {
    return 0;
}
void LevelManager::delayShowWave() {}
void LevelManager::onWaveStart() {}
void LevelManager::onWaveEnd() {}
void LevelManager::GameWin() {}
void LevelManager::onStageWin_g2() {}
void LevelManager::onGameWin_g2() {}
void LevelManager::onGameFail_g2() {
    engine::log("【战斗】onGameFail_g2 stage level %d", _stageLevelId);
}
void LevelManager::onStageStart_g2() {}
void LevelManager::onHandleStageViewState(WqCoreLayer*, int) {}
int LevelManager::getRandomEquip_g2() {
    return 0;
}
