#pragma once
// The battle HUD: the stage level, the kills of the wave, the coins, the stage's kill progress,
// the three-choice progress, the pause button and (as members the director uses by name) the
// boss HP bar "ccb_bossHp", the super bar "ccb_sBar" and the drop point "node_item".
//
// Each progress bar is a cell with a "node_percent" (scaled in x to the fraction) and a
// "node_pos" marker at its end; the three-choice bar also has "node_percent2".

#include <functional>

#include "ui/WqCoreLayer.h"

class InGameView : public WqCoreLayer {
public:
    static InGameView* create();

    // Binds "onPause" and nothing else.
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The pause button: runs the pause callback.
    void onPause(engine::Ref* sender, int controlEvent);
    // A stage level begins (wave 1; any other wave changes nothing): the level labels, "in" and
    // the bars' opening timelines.
    void onWaveStart(int stageLevelId, int wave);
    void onWaveEnd() {}
    // The wave's kills out of its enemies, the coins, and the stage's kill progress.
    void updateInfo(int coins, int waveKills, int waveEnemies, int kills, int stageEnemies);
    // The three-choice progress, points out of the threshold, held to 0..1; frozen while the
    // three-choice flag is clear.
    void update3s1Info(int points, int threshold);

    // While clear, the three-choice progress is frozen and no draw opens.
    bool get3s1Flag() const { return _3s1Flag; }
    void set3s1Flag(bool on) { _3s1Flag = on; }
    int getLevelId() const { return _levelId; }

    // Set by the battle director.
    std::function<void(engine::Ref* sender, int controlEvent)> _onPause = [](engine::Ref*, int) {};

private:
    // Where a bar's marker goes: the fraction's end of its "node_percent".
    static void showFraction(WqCoreLayer* bar, float fraction, bool second);

    bool _3s1Flag = true;
    int _levelId = 1;
    engine::Node* _labelLevelInfo = nullptr; // the node tree holds the members
    engine::Node* _labelLevelId = nullptr;
    engine::Node* _labelEnemyNum = nullptr;
    engine::Node* _labelCoinNum = nullptr;
    WqCoreLayer* _levelPercent = nullptr;
    WqCoreLayer* _3s1Percent = nullptr;
};

class InGameViewLoader : public LayerLoader {
public:
    static InGameViewLoader* loader();
    ~InGameViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
