#pragma once
// The battle director. Until the battle itself is built, a start replaces the running scene
// with an empty battle scene (named "battle") and keeps what it was asked, so the way into a
// battle can be followed.

class LevelManager {
public:
    // Created on the first call, never freed.
    static LevelManager* getInstance();

    // Plane 0 to 4, map level 1 or more, stage 1 to 4 within the map level. Ends any previous
    // battle and replaces the running scene with a new battle scene.
    void startGame(int plane, int mapLevel, int stage);
    // Ends the running battle (none: nothing happens).
    void endGame();

    // The application's transitions: the background is only logged; on return a running
    // battle is paused behind its resume screen.
    void onAppEnterBackground();
    void onAppEnterForeground();

    // The stage level a start plays: map level L is stage levels 4L - 3 to 4L.
    static int stageLevelOf(int mapLevel, int stage);

    // What the last start was asked, and how many starts there were.
    int getStartCount() const { return _startCount; }
    int getPlane() const { return _plane; }
    int getMapLevel() const { return _mapLevel; }
    int getStage() const { return _stage; }
    int getStageLevel() const { return _stageLevel; }
    bool isInBattle() const { return _inBattle; }

private:
    LevelManager() = default;

    int _startCount = 0;
    int _plane = -1;
    int _mapLevel = 0;
    int _stage = 0;
    int _stageLevel = 0;
    bool _inBattle = false;
};
