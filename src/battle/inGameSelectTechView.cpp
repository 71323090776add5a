/*
 * Runs the overlay as a chain of timed steps. Loading looks up the four buttons and disables them,
 * and entering plays the first timeline. From then on a press goes through playStep, which raises
 * the busy flag and schedules a follow-up for the moment the timeline ends. A middle step's
 * follow-up calls unlock to open the next button; the last one calls the completion callback.
 */
#include "battle/inGameSelectTechView.h"

#include <cstring>

#include "engine/Control.h"
#include "sound/QorWise.h"

inGameSelectTechView* inGameSelectTechView::create() {
    return engine::createWithInit<inGameSelectTechView>();
}

QORControlHandler inGameSelectTechView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                      const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    using Handler = void (inGameSelectTechView::*)(engine::Ref*, int);
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"OnShowAnim2", &inGameSelectTechView::OnShowAnim2},
        {"OnShowAnim3", &inGameSelectTechView::OnShowAnim3},
        {"OnShowAnim4", &inGameSelectTechView::OnShowAnim4},
        {"OnShowAnimOut", &inGameSelectTechView::OnShowAnimOut},
    };
    for (const auto& entry : kHandlers)
        if (std::strcmp(selectorName, entry.first) == 0) return controlHandler(entry.second);
    return nullptr;
}

void inGameSelectTechView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // The cast gives null for a node that is not a control, so each later use of a button tests it
    // first.
    _btnNext1 = dynamic_cast<engine::Control*>(getNode("btn_next_1"));
    _btnNext2 = dynamic_cast<engine::Control*>(getNode("btn_next_2"));
    _btnConfirm = dynamic_cast<engine::Control*>(getNode("btn_confirm"));
    _btnStart = dynamic_cast<engine::Control*>(getNode("btn_start"));
    for (engine::Control* button : {_btnNext1, _btnNext2, _btnConfirm, _btnStart})
        if (button) button->setEnabled(false);
}

void inGameSelectTechView::onEnter() {
    WqCoreLayer::onEnter();
    // The value returned is the delay after which the first button opens. This timeline runs
    // outside playStep, so isBusy() is false while it plays.
    const float d = playAnimation("anim_1");
    scheduleOnce(
        [this](float) {
            if (_btnNext1) _btnNext1->setEnabled(true);
        },
        d, "delayAnim1");
}

void inGameSelectTechView::unlock(engine::Control* button) {
    // The flag is lowered even when the button is null.
    if (button) button->setEnabled(true);
    _busy = false;
}

void inGameSelectTechView::playStep(const char* timeline, const char* key,
                                    const std::function<void(float)>& then) {
    // A press during a running step is dropped, not queued. The pressed button stays enabled, so
    // this flag alone stops a second press from restarting the timeline.
    if (_busy) return;
    _busy = true;
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("btn_level", true, nullptr);
    scheduleOnce(then, playAnimation(timeline), key);
}

void inGameSelectTechView::OnShowAnim2(engine::Ref*, int) {
    playStep("anim_2", "delayAnim2", [this](float) { unlock(_btnNext2); });
}

void inGameSelectTechView::OnShowAnim3(engine::Ref*, int) {
    playStep("anim_3", "delayAnim3", [this](float) { unlock(_btnConfirm); });
}

void inGameSelectTechView::OnShowAnim4(engine::Ref*, int) {
    playStep("anim_4", "delayAnim4", [this](float) { unlock(_btnStart); });
}

void inGameSelectTechView::OnShowAnimOut(engine::Ref*, int) {
    // The busy flag stays: the overlay's last step is over for good.
    playStep("anim_out", "delayStartGame", [this](float dt) {
        // The default callback is a lambda that does nothing, so this test fails only after an
        // empty function was assigned.
        if (_onComplete) _onComplete(dt);
    });
}

inGameSelectTechViewLoader* inGameSelectTechViewLoader::loader() {
    auto* loader = new (std::nothrow) inGameSelectTechViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

inGameSelectTechViewLoader::~inGameSelectTechViewLoader() = default;

engine::Node* inGameSelectTechViewLoader::createNode(engine::Node*, QORReader*) {
    return inGameSelectTechView::create();
}
