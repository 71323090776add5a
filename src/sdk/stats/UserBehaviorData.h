#pragma once
// The user-behaviour recorder: per-step counters of the current shot step and the step log of
// each level play. Until its uploads are built, the three sends are only logged.

#include <map>
#include <string>

#include "engine/Math.h"

class KorvathRelaunch;

class UserBehaviorData {
public:
    // Created on the first call, never freed.
    static UserBehaviorData* getInstance();

    // The user record, the out-of-game record and the in-level record.
    void sendUserInfo();
    void sendGameOutInfo(bool isStart);
    void sendPlayLevelInfo();

    void resetCurShootStepNum() { _shootStepNum = 0; }
    void addCurShootStepNum() { ++_shootStepNum; }
    int getCurShootStepNum() const { return _shootStepNum; }
    void resetCurClickSwapNum() { _clickSwapNum = 0; }
    void addCurClickSwapNum() { ++_clickSwapNum; }
    int getCurClickSwapNum() const { return _clickSwapNum; }
    void resetCurShootCollisionNum() { _collisionNum = 0; }
    void addCurShootCollisionNum() { ++_collisionNum; }
    int getCurShootCollisionNum() const { return _collisionNum; }
    void resetCurShootExplodeNum() { _explodeNum = 0; }
    void addCurShootExplodeNum() { ++_explodeNum; }
    int getCurShootExplodeNum() const { return _explodeNum; }
    void resetCurShootDropNum() { _dropNum = 0; }
    void addCurShootDropNum() { ++_dropNum; }
    int getCurShootDropNum() const { return _dropNum; }
    void resetCurContinueShootNum() { _continueShootNum = 0; }
    void addCurContinueShootNum() { ++_continueShootNum; }
    int getCurContinueShootNum() const { return _continueShootNum; }
    void resetCurShootScoreNum() { _shootScoreNum = 0; }
    int getCurShootScoreNum() const { return _shootScoreNum; }

    // The move times of the step, each "%d" followed by ",".
    void addCurMoveTimeMsec(int milliseconds);
    const std::string& getCurMoveTimeMsecString() const { return _moveTimes; }
    void resetCurMoveTimeMsecString() { _moveTimes.clear(); }

    // The corners of the area touched in the step.
    void setCurArea(const engine::Vec2& min, const engine::Vec2& max);
    engine::Vec2 getCurAreaMinVec2() const { return _areaMin; }
    engine::Vec2 getCurAreaMaxVec2() const { return _areaMax; }
    void resetCurAreaVer2();

    void setCurLevelStar(int stars) { _levelStar = stars; }
    // 0 playing, 1 finished, 2 failed, 3 quit.
    void setCurGameState(int state) { _gameState = state; }
    int getCurGameState() const { return _gameState; }
    void setCurPlayLevelTimeSec(int seconds) { _playLevelTimeSec = seconds; }
    int getCurPlayLevelTimeSec() const { return _playLevelTimeSec; }

    // Appends to the step log kept under level + play number x 10000.
    void addLevelInfoForShootStep(int level, int playNumber, const std::string& text);
    std::string getLevelInfoForShootStep(int level, int playNumber) const;

private:
    friend class ::KorvathRelaunch;
    UserBehaviorData();
    static void forget();
    static UserBehaviorData* _instance;

    int _shootStepNum = 0;
    int _clickSwapNum = 0;
    int _collisionNum = 0;
    int _explodeNum = 0;
    int _dropNum = 0;
    int _continueShootNum = 0;
    int _shootScoreNum = 0;
    std::string _moveTimes;
    engine::Vec2 _areaMin, _areaMax;
    int _levelStar = 0;
    int _gameState = 0;
    int _playLevelTimeSec = 0;
    std::map<int, std::string> _stepLogs;
};
