/*
 * Carries one ad from request to close: requests go out through AdPlatformUtils by key, and the
 * answers come back as the sdkCallback methods, which set _state and tell whoever registered.
 * preload arms a timeout timer on the engine's scheduler; a load report cancels it, and if none
 * comes the timer's handler marks the load as failed. The failure time and the load minute kept by
 * these reports decide later whether the ad may be loaded again and whether it is still ready.
 * Shows, clicks and closes also go to the worth log, the statistics or the banner, depending on
 * the event.
 */
#include "sdk/ads/AdAdapter.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapterBanner.h"
#include "sdk/ads/AdAdapterKorvath.h"
#include "sdk/ads/AdBannerShowListener.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "sdk/ads/AdPreloadListener.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdVideoShowListener.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/KorvathAdStatistics.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthUtils.h"

namespace ad {

namespace {

// The scheduler finds a timer by name and target together, so adapters can share these names while
// the two timers of one adapter stay apart.
constexpr const char* kTimeoutTimer = "AdAdapter_requestTimeOutCheck";
constexpr const char* kDelayTimer = "AdAdapter_requestDelayCheck";

// Indexed by the State value, so the order must follow that enum.
constexpr const char* kStateTexts[] = {"Initing",    "Inited",  "Loading", "LoadingDelayed", "LoadSuccessed",
                                       "LoadFailed", "Showing", "Expired", "Closed"};

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Picks the types that create builds as AdAdapterBanner. A banner type left out of the table would
// get the plain adapter, whose showBanner, show, hide and pause hooks for banners are empty.
bool isBannerClass(AdType type) {
    static constexpr AdType kBannerClassTypes[] = {
        AdType_Banner_Admob,    AdType_Banner_Facebook, AdType_Banner_Facebook_Bid, AdType_Banner_Smaato,
        AdType_Banner_Applovin, AdType_Banner_Pangle,   AdType_Banner_Pangle_Bid};
    for (AdType t : kBannerClassTypes)
        if (t == type) return true;
    return false;
}

// The types that load only for a known country with a positive eCPM: the Smaato banner and the
// Pangle placements that are not bidders.
bool needsCountryAndEcpm(AdType type) {
    return type == AdType_Banner_Smaato || type == AdType_Interstitial_Pangel ||
           type == AdType_Video_Pangle || type == AdType_Banner_Pangle;
}

// The analytics name of an ad type, from the event log's table ("" for a type without one).
std::string adTypeAnalyticsName(AdType type) {
    qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance();
    return log ? log->getAdTypeName(type) : std::string();
}

// The click's statistics notices: the event log's record, then the VIP report's count.
void reportClickToStatistics(const std::string& adKey) {
    // Either instance may be null; a missing one drops only its own notice.
    if (qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance())
        log->onAdClicked(adKey);
    if (KorvathAdStatistics* statistics = KorvathAdStatistics::getInstance()) statistics->sendAdVipUser();
}

} // namespace

AdAdapter* AdAdapter::create(AdType adType, const std::string& key, const std::string& adKey,
                             const std::string& platform) {
    AdAdapter* adapter = nullptr;
    if (adType == AdType_Native_Korvath)
        adapter = new (std::nothrow) AdAdapterKorvath();
    else if (isBannerClass(adType))
        adapter = new (std::nothrow) AdAdapterBanner();
    else
        adapter = new (std::nothrow) AdAdapter();
    if (!adapter) return nullptr;
    adapter->autorelease();
    // Called after construction because init is virtual: from the base constructor a subclass's
    // override would not run.
    adapter->init(adType, key, adKey, platform);
    return adapter;
}

AdAdapter::AdAdapter() {
    KorvathTool::AdLog("AdAdapter");
}

AdAdapter::~AdAdapter() {
    // The timers' functions hold a bare pointer to this adapter, so they must be gone before it
    // is.
    scheduler()->unscheduleAllForTarget(this);
}

bool AdAdapter::init(AdType adType, const std::string& key, const std::string& adKey,
                     const std::string& platform) {
    _adType = adType;
    _key = key;
    _adKey = adKey;
    _platform = platform;
    _state = State_Inited;
    _lastFailTime = 0;
    // The in-house type is announced to its own controller, every other type to the platform side.
    // The two calls take the key and the ad key in opposite order, and as both are strings the
    // compiler would not notice a swap.
    if (adType == AdType_Native_Korvath)
        KorvathAdController::getInstance()->addAdInit(_key, _adKey);
    else
        AdPlatformUtils::init(_adKey, _key, adType);
    return true;
}

std::string AdAdapter::stateString(int state) {
    if (state < 0 || state >= static_cast<int>(sizeof(kStateTexts) / sizeof(kStateTexts[0]))) return "";
    return kStateTexts[state];
}

std::string AdAdapter::getStateString() const {
    return stateString(_state);
}

// Types outside needsCountryAndEcpm pass at once and leave no log line. For the others both
// conditions are looked up anew on each call, so the answer can change once a country or an eCPM
// arrives.
bool AdAdapter::isEcmpAndCountryReady() const {
    if (!needsCountryAndEcpm(_adType)) return true;
    AdWorthUtils* worth = AdWorthUtils::getInstance();
    const bool ready = !worth->country.empty() && worth->getEcpmForAdKey(_adKey) > 0;
    KorvathTool::AdLog(ready ? "AdAdapter[%s]::%s isCanLoad:true" : "AdAdapter[%s]::%s isCanLoad:false",
                       getAdshowTypeString(_adType).c_str(), _key.c_str());
    return ready;
}

// Two tests in one: the eCPM test for every type, then the cool-down for Facebook types only. An
// adapter that has never failed has _lastFailTime 0, which makes the elapsed time huge and lets it
// pass.
bool AdAdapter::isCanLoad() {
    const bool ecpmReady = isEcmpAndCountryReady();
    KorvathTool::AdLog("Checking:失败冷却 %s", _key.c_str());
    if (!isAdTypeFacebookAd(_adType)) return ecpmReady;
    const int now = KorvathTool::getCurTimeSec();
    KorvathTool::AdLog("Facebook失败冷却判断：%s [%d --> %d]", _key.c_str(), now, _lastFailTime);
    const int64_t elapsed = static_cast<int64_t>(now) - _lastFailTime;
    // Strictly more than 60 seconds: after a failure at second 1000, a load is refused at 1060 and
    // allowed again at 1061.
    if (elapsed > kFacebookCoolDownSeconds) return ecpmReady;
    KorvathTool::AdLog("Facebook失败冷却未完成：%s [%d --> %d]", _key.c_str(), static_cast<int>(elapsed),
                       kFacebookCoolDownSeconds);
    return false;
}

// Besides answering, this moves the state to Expired. A load minute of 0 means nothing was loaded
// yet. Both times are cut to whole minutes: an ad loaded in minute 100 is good through minute 119
// and expires in minute 120.
bool AdAdapter::isExpired() {
    if (_loadedMinute != 0 && KorvathTool::getCurTimeSec() / 60 - _loadedMinute > kExpiryMinutes) {
        _state = State_Expired;
        return true;
    }
    return _state == State_Expired;
}

// The state is logged before the expiry test, so the log can say "LoadSuccessed" for an ad that
// this very call finds expired and reports as not ready.
bool AdAdapter::isReady() {
    KorvathTool::AdLog("AdAdapter[%s]::%s isReady : %s", getAdshowTypeString(_adType).c_str(), _key.c_str(),
                       getStateString().c_str());
    return !isExpired() && _state == State_LoadSuccessed;
}

void AdAdapter::preload() {
    preload(static_cast<AdPreloadListener*>(nullptr));
}

void AdAdapter::preload(AdPreloadListener* listener) {
    // A null listener keeps the earlier one, so preload() without an argument still reports to the
    // last preloader given.
    if (listener) _preloadListener = listener;
    KorvathTool::AdLog("开启请求超时key:%s", _key.c_str());
    // Armed before the request goes out, so that a report arriving during the call already finds
    // the timer to cancel.
    scheduleRequestTimeoutChecker();
    AdPlatformUtils::preload(_key);
}

void AdAdapter::show() {
    show(static_cast<AdIntersitialShowListener*>(nullptr));
}

void AdAdapter::show(AdIntersitialShowListener* listener) {
    if (listener) _interstitialListener = listener;
    AdPlatformUtils::show(_key);
}

// Unlike the listener form, this one replaces both functions every time; passing an empty function
// clears the former one.
void AdAdapter::showVideo(const std::function<void()>& reward, const std::function<void()>& closed) {
    _videoRewardCallback = reward;
    _videoClosedCallback = closed;
    AdPlatformUtils::showVideo(_key);
}

void AdAdapter::showVideo(AdVideoShowListener* listener) {
    if (listener) _videoListener = listener;
    AdPlatformUtils::showVideo(_key);
}

void AdAdapter::nativeAdShow() {
    AdPlatformUtils::nativeAdShow(_key);
}

void AdAdapter::nativeAdClicked() {
    AdPlatformUtils::nativeAdClicked(_key);
}

void AdAdapter::nativeAdClosed() {
    AdPlatformUtils::nativeAdClosed(_key);
}

void AdAdapter::nativeAdChoiceClicked() {
    AdPlatformUtils::nativeAdChoiceClicked(_key);
}

// Called by the timeout handler before any listener is told. Being virtual, it is the place where
// a subclass can react to a timeout; here it only repeats the failed state.
void AdAdapter::nativeAdRequestTimeout() {
    _state = State_LoadFailed;
}

void AdAdapter::scheduleRequestTimeoutChecker() {
    // Dropping an armed timer first restarts the full 45 seconds: armed at second 0 and again at
    // second 30, it fires at 75, not at 45.
    scheduler()->unschedule(kTimeoutTimer, this);
    scheduler()->schedule([this](float) { requestTimeOutCheckCallback(); }, this, kRequestTimeoutSeconds, 0,
                          0.0f, false, kTimeoutTimer);
}

void AdAdapter::unscheduleRequestTimeoutChecker() {
    scheduler()->unschedule(kTimeoutTimer, this);
}

bool AdAdapter::isRequestTimeoutCheckerArmed() const {
    return scheduler()->isScheduled(kTimeoutTimer, this);
}

void AdAdapter::scheduleRequestDelayChecker() {
    scheduler()->unschedule(kDelayTimer, this);
    scheduler()->schedule([this](float) { requestDelayCheckCallback(); }, this, kRequestDelaySeconds, 0, 0.0f,
                          false, kDelayTimer);
}

void AdAdapter::unscheduleRequestDelayChecker() {
    scheduler()->unschedule(kDelayTimer, this);
}

void AdAdapter::runAll(const std::map<std::string, std::function<void()>>& functions) {
    // The copies let a function register or unregister names in the same map while the calls run,
    // which would otherwise upset the iteration. A function removed during the pass is still
    // called in that pass.
    std::vector<std::function<void()>> copies;
    for (const auto& entry : functions)
        if (entry.second) copies.push_back(entry.second);
    for (const auto& f : copies)
        f();
}

// Treats silence as a failure. State and failure time are set before anyone is told, so a listener
// that asks isCanLoad from here already meets the cool-down. The registered functions come first,
// the preloader last.
void AdAdapter::requestTimeOutCheckCallback() {
    _state = State_LoadFailed;
    _lastFailTime = KorvathTool::getCurTimeSec();
    unscheduleRequestTimeoutChecker();
    nativeAdRequestTimeout();
    runAll(_requestTimeoutListeners);
    if (_preloadListener) _preloadListener->onLoadTimeout(this);
}

// Only marks the request as slow: the timeout timer keeps running, and a later load report can
// still turn the state into success or failure.
void AdAdapter::requestDelayCheckCallback() {
    _state = State_LoadingDelayed;
    runAll(_requestDelayedListeners);
    if (_preloadListener) _preloadListener->onLoadDelay(this);
}

void AdAdapter::sdkCallbackOnAdStartLoading() {
    _state = State_Loading;
    runAll(_startLoadListeners);
}

// The load minute is stored together with the state, before the preloader is told, so that a
// listener calling isReady at once has the expiry measured from this load. Here the preloader
// comes before the registered functions, the reverse of the timeout handler.
void AdAdapter::sdkCallbackOnAdLoaded() {
    _state = State_LoadSuccessed;
    _loadedMinute = KorvathTool::getCurTimeSec() / 60;
    if (_preloadListener) _preloadListener->onLoadSuccess(this);
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runAll(_loadedListeners);
    AdWorthLogSender::getInstance()->onAdLoadSuccessed(_adKey);
}

void AdAdapter::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    _state = State_LoadFailed;
    if (_preloadListener) _preloadListener->onLoadFail(this);
    _lastFailTime = KorvathTool::getCurTimeSec();
    KorvathTool::AdLog("广告加载失败：%s, %s", _key.c_str(), message.c_str());
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runAll(_loadFailedListeners);
    AdWorthLogSender::getInstance()->onAdLoadFailed(_adKey, flag, message);
}

// Ends the waiting without a verdict on the ad: both timers stop and the load-failed functions
// run, but the state and the failure time stay as they are and the preloader is not told.
void AdAdapter::sdkCallbackOnSdkAdContinue() {
    KorvathTool::AdLog("广告继续传递：%s", _key.c_str());
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runAll(_loadFailedListeners);
}

// Changes the state alone, which is enough to make isReady answer false. No listener is told, and
// as the failure time is untouched no cool-down begins.
void AdAdapter::sdkCallbackChangeLoadedState2Failed() {
    _state = State_LoadFailed;
    KorvathTool::AdLog("视频广告状态被设置为失败: %s", _key.c_str());
}

void AdAdapter::sdkCallbackOnAdShow() {
    // Leaving LoadSuccessed makes isReady false, so an ad on screen is not offered a second time.
    _state = State_Showing;
    KorvathTool::AdLog("广告展示: %s", _adKey.c_str());
    if (_onAdShowCallback) {
        KorvathTool::AdLog("有注册广告展示: %s", _adKey.c_str());
        // Called through a copy, because the callback may register another one and so replace the
        // member while it is still running. The other single callbacks below are called the same
        // way.
        std::function<void()> callback = _onAdShowCallback;
        callback();
    }
    AdWorthLogSender::getInstance()->onAdShow(_adKey);
    AdWorthUtils::getInstance()->hasDisplayPlacement(_key, _adType, adTypeAnalyticsName(_adType));
    if (_interstitialListener) _interstitialListener->onIntersitialAdShown(this);
    if (_videoListener) _videoListener->onVideoAdShown(this);
}

// A click leaves the state alone, since the ad may still be on screen. The registered callback
// runs first, then the logs and counts, then the show listeners.
void AdAdapter::sdkCallbackOnAdClicked() {
    KorvathTool::AdLog("广告点击: sdkCallbackOnAdClicked");
    if (_onAdClickedCallback) {
        std::function<void()> callback = _onAdClickedCallback;
        callback();
    }
    AdWorthLogSender::getInstance()->onAdClicked(_adKey);
    reportClickToStatistics(_adKey);
    if (isAdTypeBannerAd(_adType)) KorvathFile::getInstance()->addTotalBannerAdClickNum();
    if (_interstitialListener) _interstitialListener->onIntersitialAdClicked(this);
    if (_videoListener) _videoListener->onVideoAdClicked(this);
}

void AdAdapter::sdkCallbackOnAdClosed() {
    _state = State_Closed;
    KorvathTool::AdLog("广告关闭: %s", _adKey.c_str());
    if (_onAdClosedCallback) {
        std::function<void()> callback = _onAdClosedCallback;
        callback();
    }
    if (_videoClosedCallback) {
        std::function<void()> callback = _videoClosedCallback;
        callback();
    }
    if (_interstitialListener) _interstitialListener->onIntersitialAdClosed(this);
    if (_videoListener) _videoListener->onVideoAdClosed(this);
    AdUtilsBanner* banner = AdUtils::shared()->getBanner();
    // One hidden flag, outer or inner, is enough for _setShow to be called; a banner with both
    // flags visible is left alone.
    if (banner && !(banner->isOuterVisible() && banner->isInnerVisible())) banner->_setShow();
    // Cleared last, so the callbacks and listeners above run before the app-open flag drops.
    if (_adType == AdType_AppOpen_Admob) AdUtils::shared()->setAppOpenAdsShowing(false);
}

// Runs the general closed callback, then the reward function, then the video listener.
// _videoClosedCallback is not run here; it belongs to the closed report.
void AdAdapter::sdkCallbackOnAdVideoAdRewardGot() {
    _state = State_Closed;
    KorvathTool::AdLog("视频广告发放奖励: %s", _key.c_str());
    if (_onAdClosedCallback) {
        std::function<void()> callback = _onAdClosedCallback;
        callback();
    }
    if (_videoRewardCallback) {
        std::function<void()> callback = _videoRewardCallback;
        callback();
    }
    if (_videoListener) _videoListener->onVideoAdRewardGot(this);
}

} // namespace ad
