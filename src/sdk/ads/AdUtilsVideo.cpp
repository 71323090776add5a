/*
 * Shows one rewarded video at a time and reports its outcome through two separate callbacks, one
 * for the reward and one for the close. showVideo() checks the page, sets the showing state and
 * lets _showVideo pick a bidder or adapter, which reports back to this object as listener. Reward,
 * close and cancel each end the showing state before running their callback, so a callback may
 * start the next video. init() has to run first to build the pages.
 */
#include "sdk/ads/AdUtilsVideo.h"

#include <new>
#include <utility>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdShowNotices.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace ad {

namespace {
// The event log's show type of rewarded videos.
constexpr int kEventLogVideo = 3;

const char* keyOf(const AdAdapter* adapter) {
    return adapter ? adapter->getKey().c_str() : "";
}
} // namespace

AdUtilsVideo* AdUtilsVideo::create() {
    auto* video = new (std::nothrow) AdUtilsVideo();
    if (video) video->autorelease();
    return video;
}

void AdUtilsVideo::init(const AdUtilsReader::Section& section) {
    _section.build(AdShowType_Video, section);
}

engine::Vector<AdPoolItem*> AdUtilsVideo::getAllPoolMap() const {
    return _section.getAllPoolMap();
}

// More than a query: a false answer also starts a reload of the pools, so asking again later may
// succeed.
bool AdUtilsVideo::hasVideo(const std::string& page) {
    AdPage* found = _section.page(page);
    if (found && found->isReady()) return true;
    _section.preloadAllPool();
    return false;
}

void AdUtilsVideo::showVideo(const std::string& page, const std::function<void()>& reward,
                             const std::function<void()>& close) {
    KorvathTool::AdLog("AdUtils[video]::展示奖励视频");
    if (_isShowing) {
        KorvathTool::AdLog("AdUtils[video]::目前游戏已经有插屏广告在展示");
        return;
    }
    // Stored only after the showing test, so a refused call leaves the running video's callbacks
    // untouched and its own are never run.
    _rewardCallback = reward;
    _closeCallback = close;
    // A page the configuration lacks fails as its conditions would.
    AdPage* found = _section.page(page);
    if (!found || !found->isCheckChainOK()) {
        KorvathTool::AdLog("AdUtils[video]::AdPage:%s条件不满足", page.c_str());
        onVideoAdRewardCanceled(nullptr);
        return;
    }
    // Set before _showVideo, which can end the show within the same call when no ad is available;
    // set later, the state would stay on and refuse further videos.
    _isShowing = true;
    AdUtils::shared()->setAdShowingVideo(true);
    _currentPage = page;
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(page);
    if (qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance())
        log->onAdShouldShow(kEventLogVideo, page, 0);
    _showVideo(page);
}

void AdUtilsVideo::_showVideo(const std::string& page) {
    AdPage* found = _section.page(page);
    const AdBiddable candidate = found ? found->getMaxPriceBiddable(true) : AdBiddable();
    AdAdapter* adapter = candidate.adapter;
    if (!adapter) {
        KorvathTool::AdLog("AdUtils[video]:%s:展示视频：无广告可展示, 重新开始加载", page.c_str());
        // Runs the close callback without a reward. With a null adapter the close handler returns
        // before its own reload, which is why the reload follows here.
        onVideoAdClosed(nullptr);
        _section.preloadAllPool();
        return;
    }
    KorvathTool::AdLog("AdUtils[video]:%s:展示视频：%s", page.c_str(), adapter->getKey().c_str());
    _section.countPriceFails(candidate);
    if (candidate.isBidder && candidate.bidder)
        candidate.bidder->showVideo(this);
    else
        adapter->showVideo(this);
}

// The member is emptied before the call, so a callback that calls showVideo() can store new
// callbacks in it, and a repeated event runs nothing.
void AdUtilsVideo::runOnce(std::function<void()>& callback) {
    std::function<void()> once = std::move(callback);
    callback = nullptr;
    if (once) once();
}

void AdUtilsVideo::endShowing() {
    _isShowing = false;
    AdUtils::shared()->setAdShowingVideo(false);
}

void AdUtilsVideo::onVideoAdShown(AdAdapter* adapter) {
    KorvathTool::AdLog("AdUtils[video]::展示奖励视频:%s", keyOf(adapter));
    AdShowNotices::shown(_currentPage, adapter);
}

// The reward runs even without an adapter; only the log line and the reload need one. The close
// callback stays stored for the close or cancel event.
void AdUtilsVideo::onVideoAdRewardGot(AdAdapter* adapter) {
    endShowing();
    runOnce(_rewardCallback);
    if (!adapter) return;
    KorvathTool::AdLog("AdUtils[video]::Pool[%s][%s]展示完毕获得奖励，开始重新全部加载",
                       adapter->getPlatform().c_str(), adapter->getAdKey().c_str());
    _section.preloadAllPool();
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter* adapter) {
    endShowing();
    runOnce(_closeCallback);
    AdConditionGameResume::shared()->isNativeAdShowing = false;
    if (AdShowNotices::isValidClick()) KorvathFile::getInstance()->addTotalInterstitialAdValidClickNum();
    AdShowNotices::closed();
    if (!adapter) return;
    KorvathTool::AdLog("AdUtils[video]::Pool[%s][%s]展示完毕，开始重新全部加载",
                       adapter->getPlatform().c_str(), adapter->getAdKey().c_str());
    _section.preloadAllPool();
}

// Runs the close callback but starts no reload, and leaves out the click check and notices of a
// normal close.
void AdUtilsVideo::onVideoAdRewardCanceled(AdAdapter* adapter) {
    endShowing();
    runOnce(_closeCallback);
    KorvathTool::AdLog("AdUtils[video]::奖励视频被取消%s", keyOf(adapter));
}

void AdUtilsVideo::onVideoAdClicked(AdAdapter* adapter) {
    AdShowNotices::clickReported();
    if (adapter) KorvathTool::AdLog("AdUtils[video]::奖励视频被点击:%s", adapter->getKey().c_str());
    AdShowNotices::clickRecorded(_currentPage);
}

} // namespace ad
