/*
 * Turns battle counts into HUD labels and bars. Loading the scene caches the two bar cells, which
 * stay null if the scene lacks them. onWaveStart stores the level id that update3s1Info later uses
 * to pick its timeline, so it has to run first for a new stage level. Both update methods reduce
 * their counts to a fraction and leave the drawing to showFraction.
 */
#include "battle/InGameView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/DataManager.h"
#include "base/PlaneConfig.h"

namespace {

// The kill bar's marker shows from this ratio on; the ratio runs from 0 to 1, so the marker
// never shows. The display is kept as it is.
constexpr float kLevelMarkerRatio = 30;

} // namespace

InGameView* InGameView::create() {
    return engine::createWithInit<InGameView>();
}

QORControlHandler InGameView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    if (std::strcmp(selectorName, "onPause") == 0) return controlHandler(&InGameView::onPause);
    return nullptr;
}

void InGameView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    _labelLevelInfo = getNode("label_levelInfo");
    _labelLevelId = getNode("label_levelId");
    _labelEnemyNum = getNode("label_enemyNum");
    _labelCoinNum = getNode("label_coinNum");
    _levelPercent = getWqCoreLayer("ccb_levelPercent");
    _3s1Percent = getWqCoreLayer("ccb_3s1Percent");
}

void InGameView::onPause(engine::Ref* sender, int controlEvent) {
    if (_onPause) _onPause(sender, controlEvent);
}

void InGameView::onWaveStart(int stageLevelId, int wave) {
    // Later waves belong to the same stage level, so the labels and opening timelines are left as
    // they are.
    if (wave != 1) return;
    _levelId = stageLevelId;
    setWqLableStr("label_levelId", std::to_string(stageLevelId));
    setWqLableStr("label_levelInfo", DataManager::getInstance()->getUsrGroup() == 1 ? "LEVEL" : "level");
    playAnimation("in");
    if (_3s1Percent)
        _3s1Percent->playAnimation(stageLevelId < PlaneConfig::getATKLevelId() ? "lv8_normal" : "normal");
    if (_levelPercent) _levelPercent->playAnimation("normal");
}

void InGameView::updateInfo(int coins, int waveKills, int waveEnemies, int kills, int stageEnemies) {
    // Two ints of up to 11 characters, the slash and the end mark need 24 bytes, so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", waveKills, waveEnemies);
    setWqLableStr("label_enemyNum", text);
    setWqLableStr("label_coinNum", std::to_string(coins));
    if (!_levelPercent) return;
    // A stage of boss or bonus waves only counts no enemies: no progress rather than 0 / 0.
    const float ratio =
        stageEnemies > 0 ? static_cast<float>(kills) / static_cast<float>(stageEnemies) : 0.0f;
    // 30 kills of 120 give 0.25. Unlike the three-choice fraction, this ratio is passed on without
    // a clamp.
    showFraction(_levelPercent, ratio, false);
    if (engine::Node* marker = _levelPercent->getNode("node_pos"))
        marker->setVisible(ratio >= kLevelMarkerRatio);
}

void InGameView::update3s1Info(int points, int threshold) {
    if (!_3s1Flag) return;
    // A threshold of zero or less gives an empty bar instead of a division by zero. 30 points of
    // 40 give 0.75, and 50 of 40 are held to 1.
    float fraction = threshold > 0 ? static_cast<float>(points) / static_cast<float>(threshold) : 0.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!_3s1Percent) return;
    showFraction(_3s1Percent, fraction, true);
    _3s1Percent->playAnimation(_levelId < PlaneConfig::getATKLevelId() ? "lv8_normal_highlight"
                                                                       : "normal_highlight");
}

void InGameView::showFraction(WqCoreLayer* bar, float fraction, bool second) {
    engine::Node* percent = bar->getNode("node_percent");
    if (!percent) return;
    percent->setScaleX(fraction);
    if (second)
        if (engine::Node* percent2 = bar->getNode("node_percent2")) percent2->setScaleX(fraction);
    // The content size is not affected by the scale set above, so the fraction is applied once
    // here. With the bar at x 10, a width of 200 and a fraction of 0.25, the marker goes to x 60.
    if (engine::Node* marker = bar->getNode("node_pos"))
        marker->setPosition(percent->getPositionX() + fraction * percent->getContentSize().width,
                            percent->getPositionY());
}

InGameViewLoader* InGameViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameViewLoader::~InGameViewLoader() = default;

engine::Node* InGameViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameView::create();
}
