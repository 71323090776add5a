#pragma once
// The level result screen after a won or lost map level: kills, the done percentage counted up,
// the picked gems, coins and experience and three design rewards. Its embedded player-level
// cell adds the experience ("cf1"), and only once that has finished can the player continue;
// leaving raises the pending unlocks and switches to the map, whose reward popup shows what
// the battle credited. The screen goes with the battle scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/WqCoreLayer.h"

// Whether leaving this result makes the talent system's unlock pending: never once it is
// unlocked; after level 4 always; otherwise after a defeat.
bool isTalentSystemUnlock(int levelId, bool win);
// Whether leaving this result makes the shop and equipment unlocks pending: level 8 passed
// exactly once.
bool isEquipSystemUnlock(int levelId);

class GameWinView : public WqCoreLayer {
public:
    // The count-up's repeating callback fires kCountUpRepeat + 1 times.
    static constexpr unsigned kCountUpRepeat = 36;
    static constexpr float kSkipTimeScale = 3.0f;

    static GameWinView* create();
    ~GameWinView() override;
    // Reads "outGame_win" with no owner; none when it cannot be read.
    static GameWinView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    QORCallFuncHandler onResolveQORCCCallFuncSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The result of a won battle.
    void showWin_g2(int levelId, int kills, int exp, int gems, int coins, int type1, int type2, int type3,
                    int amount1, int amount2, int amount3);
    // The result of a lost battle; the director follows it with setDesignInfo.
    void showLose(int levelId, double donePercent, int kills, int gems, int exp, int coins);
    // A third design of the kind of the first or second goes to that cell (the first when both).
    void setDesignInfo(int type1, int type2, int type3, int amount1, int amount2, int amount3);
    // The map-level variant of the win result.
    void showWin(int levelId, bool entryFlag, int kills, int winCoins, int winGems, int pickedGems, int exp,
                 int pickedCoins);

    // The percentage a level's result shows; 100 without a row.
    static double getUsrLevelPercent(int levelId);

    void onContinue(engine::Ref* sender, int controlEvent);
    void onSkip(engine::Ref* sender, int controlEvent);
    // Leaves the battle for the map.
    void onContinue();
    // The timeline's experience step ("cf1") and count-up ("numberAdd").
    void _bind_callFunc_cf1();
    void _bind_callFunc_cf2();

    bool isWin() const { return _win; }
    int getLevelId() const { return _levelId; }
    int getExp() const { return _exp; }
    int getCoins() const { return _coins; }
    int getGems() const { return _gems; }
    int getDesignType(int i) const { return i >= 1 && i <= 3 ? _designTypes[i - 1] : 0; }
    int getTargetPercent() const { return _targetPercent; }

    // Set by the battle director after a win.
    std::function<void()> _onContinue = [] {};

private:
    void fillCommon(int kills);
    void setAmount(const char* cell, int value);
    void countUpStep();

    int _ticks = 0;
    bool _win = false;
    int _levelId = 0;
    bool _entryFlag = false;
    int _exp = 0;
    int _coins = 0;
    int _gems = 0;
    int _designTypes[3] = {0, 0, 0};
    int _targetPercent = 0;
    bool _continuePressed = false;
    int _countStep = 1;
    // The level cell may finish after a level-up popup that outlives this screen.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class GameWinViewLoader : public LayerLoader {
public:
    static GameWinViewLoader* loader();
    ~GameWinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
