/*
 * Turns the stored energy count and start time into the cell's two texts and its state timeline.
 * Each refresh takes one frame of results from cells::energyFrame, writes back the points that
 * frame found due, and shows the texts of that same frame, so the saved and the shown numbers
 * agree. Entering the scene runs the first refresh, and a press on the button takes a separate
 * path that loads the gift popup.
 */
#include "screens/EnergyCellView.h"

#include <cstring>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "base/PlaneConfig.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "screens/ResourceCellRules.h"
#include "screens/TopBarView.h"
#include "ui/WqClassLoader.h"

EnergyCellView* EnergyCellView::create() {
    return engine::createWithInit<EnergyCellView>();
}

void EnergyCellView::onEnter() {
    WqCoreLayer::onEnter();
    updateLabel();
}

QORControlHandler EnergyCellView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClickBtn") == 0)
        return controlHandler(&EnergyCellView::onClickBtn);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EnergyCellView::updateLabel() {
    DataManager* data = DataManager::getInstance();
    const cells::EnergyFrame frame = cells::energyFrame(data->getEnergyNum(), data->getEnergyStartTime(),
                                                        GameClock::now(), PlaneConfig::getEnergyCost());
    // With no point due nothing is written, so a plain refresh costs no economy step.
    if (frame.points > 0) {
        // The points and the moved start are saved together.
        EconomyStep::apply([&] {
            data->addEnergyNum(frame.points);
            data->setEnergyStartTime(static_cast<int>(frame.newStart));
        });
    }
    // A state timeline is started when the state changes, not restarted every frame.
    const int state = frame.full ? 1 : 2;
    // _shownState starts at 0, which matches neither state, so the first refresh plays one of the
    // two timelines.
    if (state != _shownState) {
        _shownState = state;
        playAnimation(frame.full ? "full" : "refill");
    }
    setWqLableStr("label_time", frame.timeText);
    setWqLableStr("label_energy", frame.energyText);
    TopBarView::lastPlayTime = frame.lastPlayTime;
}

void EnergyCellView::onClickBtn(engine::Ref*, int) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Without a running scene nothing could hold the popup, so it is not even loaded.
    engine::Node* gift = running ? loadFromCCB("outGame_buyEnergy", nullptr) : nullptr;
    if (!gift) {
        engine::log("EnergyCellView: outGame_buyEnergy cannot be opened");
        return;
    }
    running->addChild(gift);
}

EnergyCellViewLoader* EnergyCellViewLoader::loader() {
    auto* loader = new (std::nothrow) EnergyCellViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EnergyCellViewLoader::~EnergyCellViewLoader() = default;

engine::Node* EnergyCellViewLoader::createNode(engine::Node*, QORReader*) {
    return EnergyCellView::create();
}
