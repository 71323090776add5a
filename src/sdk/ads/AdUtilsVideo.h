#pragma once
// Rewarded videos on named pages ("Game_revive_reward", "buyEnergy", "video_freeGem",
// "video_blueLoot", "video_purpleLoot").
//
// showVideo(page, reward, close):
// - while a video is being shown it logs "AdUtils[video]::目前游戏已经有插屏广告在展示" and runs
//   neither callback;
// - otherwise it keeps the two callbacks (replacing an earlier showing's) and, when the page's
//   conditions allow a video, shows one; when they do not it logs
//   "AdUtils[video]::AdPage:%s条件不满足" and runs the close callback at once.
// During a showing the reward callback runs when the network reports the reward, the close
// callback when it reports the video closed or the reward cancelled; each runs at most once per
// showing, on the engine thread.
//
// Until the ad networks' mediation exists, a scripted source plays the network: per page a
// video is ready or not (none is, at first); each showing ends as the next outcome says (a
// reward then a close, unless told otherwise for the next showing), delivered on the engine
// thread's next frame, or waits until a test or the host delivers the reports.

#include <functional>
#include <map>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdPoolItem.h"

namespace ad {

class AdUtilsVideo : public engine::Ref {
public:
    // How the scripted network ends a showing.
    enum class Outcome {
        Reward,      // the reward alone
        Close,       // closed before the reward
        RewardClose, // the reward, then the close
        Refuse,      // the page's conditions do not allow a video
        Defer,       // nothing until deliverReward / deliverClose
    };

    static AdUtilsVideo* create();
    // The "videos" section; the scripted source reads nothing of it.
    void init(const std::map<std::string, json11::Json>&) {}

    // True when a video for the page is ready; when none is, every pool loads again (logged and
    // done once each time the page's answer turns to none, not on every ask).
    bool hasVideo(const std::string& page);
    void showVideo(const std::string& page, const std::function<void()>& reward,
                   const std::function<void()>& close);
    bool isShowing() const { return _showing; }
    void setShowing(bool showing) { _showing = showing; }
    const std::string& getShowingPage() const { return _page; }
    // The page of the last video shown, "Unknown" before the first.
    const std::string& getCurrentShowingPageName() const { return _currentShowingPage; }

    // Every pool item of the section, highest value first (none until the section is read).
    engine::Vector<AdPoolItem*> getAllPoolMap() const { return {}; }

    // The network's reports for the running showing (engine thread).
    void onRewarded();
    void onClosed();

    // --- the scripted network ----------------------------------------------------------------
    void setPageReady(const std::string& page, bool ready);
    // For the next showing only; later ones give a reward then a close.
    void setNextOutcome(Outcome outcome);
    // Reports for a waiting showing; false when no showing waits for it.
    bool deliverReward();
    bool deliverClose();
    // Outcome from its script word: "reward", "close", "reward-close", "refuse", "defer".
    static bool outcomeFromText(const std::string& text, Outcome* outcome);

private:
    AdUtilsVideo() = default;
    void endShowing();

    std::map<std::string, bool> _ready;
    std::map<std::string, bool> _lastAnswer; // per page, what hasVideo answered last
    Outcome _next = Outcome::RewardClose;
    bool _showing = false;
    bool _deferred = false;
    std::string _page;
    std::string _currentShowingPage = "Unknown";
    std::function<void()> _reward;
    std::function<void()> _close;
    unsigned _showingNumber = 0;
};

} // namespace ad
