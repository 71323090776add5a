#pragma once
// The SDK's user-behaviour recorder: counters and small texts about this run of the app and the
// running level, and three uploads built from them and the SDK's stored facts: the user record
// (act 501), the out-of-game record (act 502) and the in-level record (act 503). They go out
// only while the SDK's user-behaviour switch is on and the game level type is 6; the switch is
// off unless someone turns it on, so by default the recorder counts and sends nothing.
// Engine thread only.

#include <functional>
#include <map>
#include <string>

#include "engine/Math.h"

class KorvathRelaunch;

class UserBehaviorData {
public:
    static constexpr int kSendLevelType = 6;
    // Out-of-game and in-level records are kept for players up to this level.
    static constexpr int kTrackedMaxLevel = 10;

    // Created on the first call, never freed.
    static UserBehaviorData* getInstance();

    // The user record, the out-of-game record (forced at start-up: it decides whether this run
    // tracks them) and the in-level record.
    void sendUserInfo();
    void sendGameOutInfo(bool force);
    void sendPlayLevelInfo();

    // The first start-button time wins; clicks count only before it.
    void setStartButtonTimeMsec(int milliseconds);
    int getSrartButtonTimeMsec() const { return _startButtonTimeMsec; }
    void addClickNumBeforeStartButton();
    int getClickNumBeforeStartButton() const { return _clickNumBeforeStartButton; }
    // The position, and the milliseconds on the "ClickSkipAnimTime" stopwatch.
    void setSkipStartAnimPosition(int position);
    int getSkipStartAnimPosition() const { return _skipStartAnimPosition; }
    int getSkipStartAnimTimeMsec() const { return _skipStartAnimTimeMsec; }
    void setSkipStartAnimTimeMsec(int milliseconds) { _skipStartAnimTimeMsec = milliseconds; }

    void resetCurShootStepNum() { _shootStepNum = 0; }
    int getCurShootStepNum() const { return _shootStepNum; }
    void addCurShootStepNum() { ++_shootStepNum; }
    void resetCurClickSwapNum() { _clickSwapNum = 0; }
    int getCurClickSwapNum() const { return _clickSwapNum; }
    void addCurClickSwapNum() { ++_clickSwapNum; }
    void resetCurShootCollisionNum() { _collisionNum = 0; }
    int getCurShootCollisionNum() const { return _collisionNum; }
    void setCurShootCollisionNum(int count) { _collisionNum = count; }
    void resetCurShootExplodeNum() { _explodeNum = 0; }
    int getCurShootExplodeNum() const { return _explodeNum; }
    void setCurShootExplodeNum(int count) { _explodeNum = count; }
    void resetCurShootDropNum() { _dropNum = 0; }
    int getCurShootDropNum() const { return _dropNum; }
    void setCurShootDropNum(int count) { _dropNum = count; }
    void resetCurContinueShootNum() { _continueShootNum = 0; }
    int getCurContinueShootNum() const { return _continueShootNum; }
    void setCurContinueShootNum(int count) { _continueShootNum = count; }
    void resetCurShootScoreNum() { _shootScoreNum = 0; }
    int getCurShootScoreNum() const { return _shootScoreNum; }
    void setCurShootScoreNum(int score) { _shootScoreNum = score; }
    // 0 playing, 1 finished, 2 failed, 3 quit.
    void resetCurGameState() { _gameState = 0; }
    int getCurGameState() const { return _gameState; }
    void setCurGameState(int state) { _gameState = state; }
    int getCurPlayLevelTimeSec() const { return _playLevelTimeSec; }
    void setCurPlayLevelTimeSec(int seconds) { _playLevelTimeSec = seconds; }
    int getCurLevelStar() const { return _levelStar; }
    void setCurLevelStar(int stars) { _levelStar = stars; }
    int getCurShootBubbleNum() const { return _shootBubbleNum; }
    void setCurShootBubbleNum(int count) { _shootBubbleNum = count; }
    int getCurRemainShootBubbleNum() const { return _remainShootBubbleNum; }
    void setCurRemainShootBubbleNum(int count) { _remainShootBubbleNum = count; }
    int getGameLevelType() const { return _gameLevelType; }
    void setGameLevelType(int type) { _gameLevelType = type; }

    // The move times of the step, each "%d" followed by ",".
    void addCurMoveTimeMsecString(int milliseconds);
    void resetCurMoveTimeMsecString() { _moveTimes.clear(); }
    std::string getCurMoveTimeMsecString() const { return _moveTimes; }

    // The corners of the area touched in the step; a reset puts the minimum far out.
    void resetCurAreaVer2();
    void setCurAreaVec2(const engine::Vec2& point);
    engine::Vec2 getCurAreaMinVec2() const { return _areaMin; }
    engine::Vec2 getCurAreaMaxVec2() const { return _areaMax; }

    // The step texts of a level play, kept under level + 10000 x play number; the getter ends
    // the text with "@".
    void addLevelInfoForShootStep(int level, int playNumber, const std::string& text);
    std::string getLevelInfoForShootStep(int level, int playNumber);

    bool isGameOutTracked() const { return _gameOutTracked; }

private:
    friend class ::KorvathRelaunch;
    UserBehaviorData();
    static void forget();
    static UserBehaviorData* _instance;

    bool canSend() const;
    static void send(int act, const char* logPrefix, const std::string& json,
                     const std::function<void(const std::string&)>& onReply);
    static int secondDayFlag(int now, int firstLaunch);

    bool _gameOutTracked = false;
    int _startButtonTimeMsec = -1;
    int _clickNumBeforeStartButton = 0;
    int _skipStartAnimPosition = 0;
    int _skipStartAnimTimeMsec = 0;
    int _shootStepNum = 0;
    int _clickSwapNum = 0;
    int _collisionNum = 0;
    int _explodeNum = 0;
    int _dropNum = 0;
    int _continueShootNum = 0;
    int _shootScoreNum = 0;
    int _gameState = 0;
    int _playLevelTimeSec = 0;
    int _levelStar = 0;
    int _shootBubbleNum = 0;
    int _remainShootBubbleNum = 0;
    int _gameLevelType = kSendLevelType;
    std::string _moveTimes;
    engine::Vec2 _areaMin;
    engine::Vec2 _areaMax;
    std::map<int, std::string> _stepLogs;
};
