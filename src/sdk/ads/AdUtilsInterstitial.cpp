/*
 * Carries an interstitial request from a page's check chain to the caller's close callback, one
 * show at a time. show() stores the callback, tests the page, marks the show as started and hands
 * the page's candidate to a bidder or adapter with this object as listener; the listener methods
 * then end the show. The showing state is kept twice, in _isShowing and in a flag on AdUtils, and
 * the two change together. init() has to come first, since the pages come from the section it
 * builds.
 */
#include "sdk/ads/AdUtilsInterstitial.h"

#include <new>
#include <utility>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdShowNotices.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthLogSender.h"

namespace ad {

namespace {
constexpr const char* kConditionsFailed = "不满足展示条件";
constexpr const char* kNothingReady = "no ready adapter";
// The event log's show type of interstitials.
constexpr int kEventLogInterstitial = 2;
} // namespace

AdUtilsInterstitial* AdUtilsInterstitial::create() {
    auto* interstitial = new (std::nothrow) AdUtilsInterstitial();
    if (interstitial) interstitial->autorelease();
    return interstitial;
}

void AdUtilsInterstitial::init(const AdUtilsReader::Section& section) {
    _section.build(AdShowType_Interstitial, section);
}

engine::Vector<AdPoolItem*> AdUtilsInterstitial::getAllPoolMap() const {
    return _section.getAllPoolMap();
}

// A page that was never disabled has no entry and counts as enabled; find() keeps the lookup from
// adding one, as operator[] would.
bool AdUtilsInterstitial::_isAdPageDisabled(const std::string& page) const {
    const auto found = _disabledPages.find(page);
    return found != _disabledPages.end() && found->second;
}

// No method of this class takes the mark back, and a show already running on the page goes on.
void AdUtilsInterstitial::disableAdPage(const std::string& page) {
    _disabledPages[page] = true;
}

// Looks at the page alone, not at whether another ad is on screen, so a true result does not
// promise that show() will start one.
bool AdUtilsInterstitial::isReady(const std::string& page) {
    if (_isAdPageDisabled(page)) {
        KorvathTool::AdLog("AdUtils[interstitial]::AdPage %s is disabled", page.c_str());
        return false;
    }
    AdPage* found = _section.page(page);
    return found && found->isReady();
}

void AdUtilsInterstitial::show(const std::string& page, const std::function<void()>& callback) {
    KorvathTool::AdLog("AdUtils[interstitial]::show");
    _closeCallback = callback;
    if (_isAdPageDisabled(page)) {
        KorvathTool::AdLog("AdUtils[interstitial]::AdPage %s is disabled", page.c_str());
        return;
    }
    AdUtils* ads = AdUtils::shared();
    if (_isShowing || ads->getAdShowing()) {
        KorvathTool::AdLog("AdUtils[interstitial]::目前游戏已经有插屏广告在展示");
        return;
    }
    // A page the configuration lacks fails as its conditions would.
    AdPage* found = _section.page(page);
    if (!found || !found->isCheckChainOK()) {
        KorvathTool::AdLog("AdUtils[interstitial]::AdPage:%s条件不满足", page.c_str());
        // Neither flag has been set yet, so the handler's clearing changes nothing here; it is
        // called for its log line and the callback.
        onIntersitialAdShowFailed(kConditionsFailed);
        return;
    }
    // Flags and page name are set before a candidate is tried, because _showInterstitial can fail
    // within this same call: with nothing ready, the failure handler clears both flags at once.
    // Set afterwards, they would stay true and block later shows.
    _isShowing = true;
    ads->setAdShowing(true);
    _currentPage = page;
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(page);
    AdWorthLogSender::getInstance()->onAdShouldShow_Interstitial();
    if (qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance())
        log->onAdShouldShow(kEventLogInterstitial, page, 0);
    _showInterstitial(found->getMaxPriceBiddable(true));
}

void AdUtilsInterstitial::_showInterstitial(const AdBiddable& candidate) {
    AdAdapter* adapter = candidate.adapter;
    if (!adapter) {
        KorvathTool::AdLog("AdUtils[interstitial]::展示插屏：无广告可展示，重新开始加载");
        onIntersitialAdShowFailed(kNothingReady);
        _section.preloadAllPool();
        return;
    }
    KorvathTool::AdLog("AdUtils[interstitial]::展示插屏：%s", adapter->getAdKey().c_str());
    _section.countPriceFails(candidate);
    // A bidder's candidate is shown by the bidder and leaves before the app-open test below; both
    // routes report to this same listener.
    if (candidate.isBidder && candidate.bidder) {
        candidate.bidder->showAd(this);
        return;
    }
    // An app-open ad covers the screen the banner sits on.
    if (adapter->getAdType() == AdType_AppOpen_Admob) AdUtils::shared()->getBanner()->_setHide();
    adapter->show(this);
}

// Empties the member before the call, so a callback that calls show() can store a new callback
// without losing it on return. A second end event for the same show then finds nothing to run.
void AdUtilsInterstitial::runCloseCallback() {
    std::function<void()> callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
}

void AdUtilsInterstitial::onIntersitialAdShown(AdAdapter* adapter) {
    KorvathTool::AdLog("AdUtils[interstitial]::ad shown: %s", adapter ? adapter->getKey().c_str() : "");
    AdShowNotices::shown(_currentPage, adapter);
}

void AdUtilsInterstitial::onIntersitialAdShowFailed(const std::string& reason) {
    KorvathTool::AdLog("AdUtils[interstitial]::load error: %s", reason.c_str());
    _isShowing = false;
    AdUtils::shared()->setAdShowing(false);
    runCloseCallback();
}

void AdUtilsInterstitial::onIntersitialAdClosed(AdAdapter* adapter) {
    KorvathTool::AdLog("AdUtils[interstitial]::ad closed: %s", adapter ? adapter->getKey().c_str() : "");
    _isShowing = false;
    AdUtils::shared()->setAdShowing(false);
    // The callback runs with the flags already clear, so it may start another show, but before the
    // reload and the click totals below: it does not yet see this show's valid click counted.
    runCloseCallback();
    KorvathTool::AdLog("AdUtils[interstitial]::Pool[%s][%s]被展示，开始重新全部加载",
                       adapter ? adapter->getPlatform().c_str() : "",
                       adapter ? adapter->getAdKey().c_str() : "");
    _section.preloadAllPool();
    AdConditionGameResume::shared()->isNativeAdShowing = false;
    if (AdShowNotices::isValidClick()) {
        KorvathFile* file = KorvathFile::getInstance();
        file->addTotalInterstitialAdValidClickNum();
        // Without an adapter the kind tests get AdType_Unknown; the overall total above has
        // counted the click already.
        const int type = adapter ? adapter->getAdType() : AdType_Unknown;
        if (AdShowNotices::isAdmobKind(type)) file->addTotalInterstitialAdValidClickNum_admob();
        if (AdShowNotices::isFacebookKind(type)) file->addTotalInterstitialAdValidClickNum_facebook();
    }
    AdShowNotices::closed();
    AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
}

void AdUtilsInterstitial::onIntersitialAdClicked(AdAdapter* adapter) {
    AdShowNotices::clickReported();
    KorvathFile* file = KorvathFile::getInstance();
    file->addTotalInterstitialAdClickNum();
    const int type = adapter ? adapter->getAdType() : AdType_Unknown;
    if (AdShowNotices::isAdmobKind(type)) file->addTotalInterstitialAdClickNum_admob();
    if (AdShowNotices::isFacebookKind(type)) file->addTotalInterstitialAdClickNum_facebook();
    AdShowNotices::clickRecorded(_currentPage);
}

} // namespace ad
