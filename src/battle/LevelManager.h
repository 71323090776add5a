#pragma once
// The battle director: one process-wide object that starts a battle, owns the battle scene and
// the player's plane for that battle, drives every battle object through a fixed step of
// 0.015 s, opens the three-choice skill draw when enough experience points are gathered, and
// handles death, revive, pause and the return from the background.
//
// A battle is one map level L, played as the stage levels 4L - 3 to 4L in the same scene.
// The director never outlives what it points at: the plane and every node of the battle are
// forgotten when the battle scene is freed (a later start or a screen switch replaces it).
//
// Engine thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "battle/StepList.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
class ProgressTimer;
class Scene;
} // namespace engine

class BaseEnemy;
class BasePlane;
class EnemyBullet;
class Item;
class PlayerBullet;
class InGameView;
class SpawnEnemy;
class WqCoreLayer;

// The director's state.
enum class BattleState : int32_t {
    None = 0,      // not started
    Fighting = 1,  // fighting
    Select3s1 = 2, // the three-choice view is open
    Pause = 3,     // paused
    Dead = 4,      // the revive offer is shown
    Win = 5,       // coin collection and result
    Fail = 6,      // lost
};

class LevelManager : public engine::Ref, public engine::NodeDestroyObserver {
public:
    // The battle's fixed step, whatever the frame time.
    static constexpr float kStep = 0.015f;
    // What the super timer loses in every fighting step: a full bar lasts 8 s of fighting.
    static constexpr float kSuperStep = 0.1875f;
    // The experience points a draw below stage level 5 shows right after its skill drop: the
    // n-th draw (from 1) shows the points past the first n entries out of entry n.
    static const std::vector<int> exp3s1List;
    // The equipment a first clear from stage level 9 on draws from.
    static const std::vector<int> equipList_g2;

    // Created on the first call, never freed.
    static LevelManager* getInstance();
    bool init() { return true; }

    // The n-th draw (from 0) needs more than t(n) points past the S(n) the earlier draws spent.
    static int getThreshold(int n);
    static int getSpentPoints(int n);

    // Plane 0 to 4, map level 1 or more, first wave 1 or more: ends any previous battle and
    // replaces the running scene with a new battle scene (named "battle").
    void startGame(int plane, int mapLevel, int firstWave);
    // Resets the per-battle state; the state itself stays.
    void endGame();
    // The battle step; the argument is ignored.
    void update(float dt);
    void updateCollide();
    void updateSpawnEnemy(float dt);
    bool isNextWave();

    void onBefore3s1View();
    void onAfter3s1View();
    void onDead();
    void onRevive();
    void pause();
    // Back to the state the pause interrupted (fighting, or a won, dead or failed battle).
    void resume();
    // The pause button: nothing while the three-choice view is open or the battle is paused.
    void onPauseButton();
    void onPuase();
    void onResume();

    // The application's transitions: the background is only logged; on return a fighting
    // battle waits behind a short overlay.
    void onAppEnterBackground();
    void onAppEnterForeground();

    // The boss's HP bar.
    void reduceBossHp(float hp, float maxHp);

    void initBackGround();
    void loadPlayer(int plane);
    void initUI();
    void updateInGameView();
    // The plane's damage (it vibrates the phone for 0.2 s) and heal reactions.
    void onHpReduce(float damage);
    void onHpAdd(float amount);

    // Level files and waves.
    void loadLevel(int stageLevelId, int firstWave);
    void handleLoadWave(int wave, const json11::Json& waveObject);
    void startNextWave();
    void showWave();
    float showWaveInfoView();
    void delayShowWave();
    void onWaveStart();
    void onWaveEnd();
    // The wave count the start view shows and the stage pays in gems.
    static int shownWaveCount(int usrGroup, int stageLevelId, int waveCount);
    // The level file could not be played (missing, unreadable, no "waves").
    bool isLevelUnreadable() const { return _levelUnreadable; }

    // Stage and level results.
    void GameWin();
    void GameFail() { onGameFail_g2(); }
    void onStageWin_g2();
    void onGameWin_g2();
    void onGameFail_g2();
    void onStageStart_g2();
    void onHandleStageViewState(WqCoreLayer* stageMap, int stageLevelId);
    int getRandomEquip_g2();
    // The plane's coins and bonus coins of the stage level.
    int stageCoins() const;

    // The current battle.
    BattleState getState() const { return _state; }
    void setState(BattleState state) { _state = state; }
    BasePlane* getPlayerPlane() const { return _plane; }
    engine::Scene* getBattleScene() const { return _battleScene; }
    InGameView* getInGameView() const { return _inGameView; }
    engine::Node* getTopBar() const { return _topBar; }
    engine::Node* getNumberView() const { return _numberView; }
    WqCoreLayer* getSuperBar() const { return _superBar; }
    engine::ProgressTimer* getSuperTimer() const { return _superTimer; }
    // The wave of that number, none when the stage has no such wave.
    SpawnEnemy* findWave(int wave) const;
    void addWave(int wave, SpawnEnemy* spawn);
    const engine::Vector<BaseEnemy*>& getCollideEnemyList() const { return _collideEnemies; }
    int get3s1Num() const { return _3s1Num; }
    bool isBossWave() const { return _bossWave; }
    void setBossWave(bool on) { _bossWave = on; }
    int getStageLevelId() const { return _stageLevelId; }
    int getWaveIndex() const { return _waveIndex; }
    void setWaveIndex(int wave) { _waveIndex = wave; }
    int getWaveNum() const { return _waveNum; }
    void setWaveNum(int count) { _waveNum = count; }
    int getDeadNum() const { return _deadNum; }
    // Waves started in this battle, and the wave counter and count the start view shows.
    int getWaveStartNum() const { return _waveStartNum; }
    int getShowWaveIndex() const { return _showWaveIndex; }
    int getShowWaveNum() const { return _showWaveNum; }
    // What the results read, as the wave sequence leaves it.
    void setStageLevelId(int id) { _stageLevelId = id; }
    void setWaveStartNum(int count) { _waveStartNum = count; }
    void setShowWaveIndex(int wave) { _showWaveIndex = wave; }
    void setShowWaveNum(int count) { _showWaveNum = count; }

    // What the last start was asked, and how many starts there were.
    int getStartCount() const { return _startCount; }
    int getPlane() const { return _planeType; }
    int getMapLevel() const { return _mapLevel; }
    int getStage() const { return _firstWave; }
    int getStageLevel() const { return _stageLevelId; }

    void onNodeDestroyed(engine::Node* node) override;

private:
    LevelManager() = default;
    void setPlane(BasePlane* plane);
    void forgetBattleScene();
    // The start action: the plane flies in, the first wave starts, the step runs 2 s later.
    void startAction();
    // The drops a draw makes once its progress bar has opened.
    void dropTrigger(int n);
    void dropSkill(int n);
    void open3s1View();
    // The HUD's progress after a draw below stage level 5.
    void update3s1InfoBelowATK(int n);
    // The wave shows and spawns; the battle state is not touched.
    void startWaveSpawn(SpawnEnemy* wave);
    // The results' steps: the fly-out after a win, the stage card, the stage map before the
    // next stage level, the level result.
    void flyOutAfterWin();
    void showStageCard();
    void onStageMap(int stageLevelId);
    void showLevelResult();
    engine::Vec2 itemDropPos() const;
    engine::Vec2 visibleCentre() const;
    // The battle scene's "waveLayer" (ground and waves), made when missing; a battle scene
    // must exist.
    engine::Node* waveLayer();

    BattleState _state = BattleState::None;
    BattleState _pausedFrom = BattleState::Fighting; // what the resume returns to
    BasePlane* _plane = nullptr;                     // the battle scene holds it
    engine::Vector<BaseEnemy*> _collideEnemies;
    // The lists of a collision pass, kept for the next step's.
    StepList<PlayerBullet> _stepPlayerBullets;
    StepList<PlayerBullet> _stepLaserBullets;
    StepList<EnemyBullet> _stepEnemyBullets;
    StepList<Item> _stepItems;
    std::map<int, SpawnEnemy*> _waves;     // the battle scene holds them
    engine::Scene* _battleScene = nullptr; // the director holds it while it runs
    int _3s1Num = 0;
    bool _bossWave = false;
    int _stageLevelId = 0;
    int _waveIndex = 0;
    int _waveNum = 0;
    int _waveStartNum = 0;
    int _showWaveIndex = 0;
    int _showWaveNum = 0;
    int _deadNum = 0;
    engine::DrawNode* _drawNode = nullptr; // the nodes below are held by the battle scene
    engine::Node* _numberView = nullptr;
    engine::Node* _topBar = nullptr;
    WqCoreLayer* _superBar = nullptr;
    engine::ProgressTimer* _superTimer = nullptr;
    InGameView* _inGameView = nullptr;
    std::vector<json11::Json> _waveList;
    bool _levelUnreadable = false;

    int _startCount = 0;
    int _planeType = -1;
    int _mapLevel = 0;
    int _firstWave = 0;
};
