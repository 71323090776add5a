#include "sdk/ads/AdUtilsVideo.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "sdk/ads/AdUtils.h"

namespace ad {

namespace {

struct OutcomeWord {
    const char* word;
    AdUtilsVideo::Outcome outcome;
};
constexpr OutcomeWord kOutcomeWords[] = {
    {"reward", AdUtilsVideo::Outcome::Reward},
    {"close", AdUtilsVideo::Outcome::Close},
    {"reward-close", AdUtilsVideo::Outcome::RewardClose},
    {"refuse", AdUtilsVideo::Outcome::Refuse},
    {"defer", AdUtilsVideo::Outcome::Defer},
};

} // namespace

AdUtilsVideo* AdUtilsVideo::create() {
    auto* video = new AdUtilsVideo();
    video->autorelease();
    return video;
}

bool AdUtilsVideo::hasVideo(const std::string& page) {
    const auto found = _ready.find(page);
    const bool ready = found != _ready.end() && found->second;
    // Screens ask every frame: the log and the reload follow a change of the answer only.
    const auto last = _lastAnswer.find(page);
    const bool changed = last == _lastAnswer.end() || last->second != ready;
    _lastAnswer[page] = ready;
    if (!ready && changed)
        engine::log("AdUtils[video]::%s has no video ready; loading every pool again", page.c_str());
    return ready;
}

void AdUtilsVideo::showVideo(const std::string& page, const std::function<void()>& reward,
                             const std::function<void()>& close) {
    if (_showing) {
        engine::log("AdUtils[video]::目前游戏已经有插屏广告在展示");
        return;
    }
    const Outcome outcome = _next;
    _next = Outcome::RewardClose;
    _reward = reward;
    _close = close;
    if (outcome == Outcome::Refuse) { // the page's conditions do not allow a video
        engine::log("AdUtils[video]::AdPage:%s条件不满足", page.c_str());
        std::function<void()> closed = std::move(_close);
        _close = nullptr;
        _reward = nullptr;
        if (closed) closed();
        return;
    }
    _showing = true;
    AdUtils::shared()->setAdShowingVideo(true);
    _page = page;
    _currentShowingPage = page;
    _deferred = outcome == Outcome::Defer;
    const unsigned number = ++_showingNumber;
    engine::log("AdUtils[video]::showing %s", page.c_str());
    if (_deferred) return;
    // The network reports after the call returns, on the engine thread.
    retain();
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([this, outcome, number] {
        if (_showing && _showingNumber == number) {
            if (outcome == Outcome::Reward || outcome == Outcome::RewardClose) onRewarded();
            if (outcome == Outcome::Reward) endShowing();
            if (outcome == Outcome::Close || outcome == Outcome::RewardClose) onClosed();
        }
        release();
    });
}

void AdUtilsVideo::onRewarded() {
    if (!_showing) return;
    std::function<void()> reward = std::move(_reward);
    _reward = nullptr;
    if (reward) reward();
}

void AdUtilsVideo::onClosed() {
    if (!_showing) return;
    std::function<void()> close = std::move(_close);
    _close = nullptr;
    endShowing();
    if (close) close();
}

void AdUtilsVideo::endShowing() {
    _showing = false;
    AdUtils::shared()->setAdShowingVideo(false);
    _deferred = false;
    _page.clear();
}

void AdUtilsVideo::setPageReady(const std::string& page, bool ready) {
    _ready[page] = ready;
}

void AdUtilsVideo::setNextOutcome(Outcome outcome) {
    _next = outcome;
}

bool AdUtilsVideo::deliverReward() {
    if (!_showing || !_deferred) return false;
    onRewarded();
    return true;
}

bool AdUtilsVideo::deliverClose() {
    if (!_showing || !_deferred) return false;
    onClosed();
    return true;
}

bool AdUtilsVideo::outcomeFromText(const std::string& text, Outcome* outcome) {
    for (const OutcomeWord& w : kOutcomeWords)
        if (text == w.word) {
            if (outcome) *outcome = w.outcome;
            return true;
        }
    return false;
}

} // namespace ad
