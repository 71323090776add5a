/*
 * Drives one bidding adapter through price request, auction, ad load and show as a state machine.
 * Price and load requests each run against a timer; when it fires, the waiting side is told to go
 * on and the bidder enters HANG_UP, where a late answer is still taken but no longer announced. If
 * none comes before the hang-up timer ends, the bidder returns to INIT. During a show it stands
 * between adapter and listener, resetting itself to INIT on each event before passing it on.
 */
#include "sdk/ads/AdBidder.h"

#include <new>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterBanner.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "sdk/ads/AdType.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "sdk/worth/AdWorthUtils.h"

namespace ad {

namespace {

// States count from 1, hence the shift by one in stateString(): 1 gives "INIT", 10 gives
// "HANG_UP", and 0 or 11 gives "".
constexpr const char* kStateNames[] = {
    "INIT",          "REQUETING_PRICE", "PRICE_READY",   "AUCTION_WIN",         "AUCTION_LOSS",
    "PRELOADING_AD", "AD_READY",        "PRELOAD_ERROR", "REQUEST_PRICE_ERROR", "HANG_UP"};

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

// The bidder comes back autoreleased, so a caller that wants to keep it must retain it.
AdBidder* AdBidder::create(AdAdapter* adapter) {
    auto* bidder = new (std::nothrow) AdBidder(adapter);
    if (bidder) bidder->autorelease();
    return bidder;
}

AdBidder::AdBidder(AdAdapter* adapter) : _adapter(adapter) {
    KorvathTool::AdLog("AdBidder");
}

AdBidder::~AdBidder() {
    // The timer callbacks capture this object's bare pointer, so none may remain scheduled once it
    // is gone.
    scheduler()->unscheduleAllForTarget(this);
    KorvathTool::AdLog("~AdBidder");
}

std::string AdBidder::stateString(int state) {
    if (state < 1 || state > static_cast<int>(sizeof(kStateNames) / sizeof(kStateNames[0]))) return "";
    return kStateNames[state - 1];
}

std::string AdBidder::getStateString() const {
    return stateString(_state);
}

// Drops a pending timer of the same name first, so that arming again starts the full wait anew.
void AdBidder::arm(const char* timer, float seconds, void (AdBidder::*callback)()) {
    scheduler()->unschedule(timer, this);
    scheduler()->schedule([this, callback](float) { (this->*callback)(); }, this, seconds, 0, 0.0f, false,
                          timer);
}

void AdBidder::cancel(const char* timer) {
    scheduler()->unschedule(timer, this);
}

bool AdBidder::isTimerArmed(const char* timer) const {
    return scheduler()->isScheduled(timer, this);
}

void AdBidder::callPriceCallback() {
    if (!_priceCallback) return;
    // Called through a copy because the callback may request a price again, which would replace
    // the stored function while it is still running.
    std::function<void()> callback = _priceCallback;
    callback();
}

// These states bar a new price request: a price or ad is in hand, a load is under way, or a late
// answer may still come. REQUETING_PRICE is not among them, so a second request replaces the
// callback and restarts the timer.
bool AdBidder::isPreloadingOrReady() const {
    return _state == AdBidderState_PRICE_READY || _state == AdBidderState_AUCTION_WIN ||
           _state == AdBidderState_PRELOADING_AD || _state == AdBidderState_AD_READY ||
           _state == AdBidderState_HANG_UP;
}

void AdBidder::requestPrice(const std::function<void()>& callback) {
    if (isPreloadingOrReady()) return;
    _priceCallback = callback;
    _state = AdBidderState_REQUETING_PRICE;
    // The callback, state and timer are in place before the platform is asked, so an answer finds
    // them whenever it arrives.
    arm(kPriceTimer, kPriceTimeoutSeconds, &AdBidder::queryPriceTimeOutCheckCallback);
    if (_adapter) AdPlatformUtils::bidQueryPrice(_adapter->getAdKey());
}

void AdBidder::nativeCallbackOnPriceReady(float price) {
    _price = price;
    int next = AdBidderState_PRICE_READY;
    if (price <= 0) {
        _price = 0;
        next = AdBidderState_REQUEST_PRICE_ERROR;
    } else {
        const float floor =
            _adapter ? AdWorthUtils::getInstance()->getBidderDefaultEcpm(_adapter->getAdKey()) : 0;
        // A bid below the configured floor is dropped without counting as an error: with a floor
        // of 2.0, a bid of 1.5 becomes price 0 and state INIT, while 2.0 itself is accepted. A
        // floor of 0 turns the check off.
        if (floor > 0 && price < floor) {
            _price = 0;
            next = AdBidderState_INIT;
        }
    }
    // A late price is kept for a coming auction, but the callback is not run again, as the
    // time-out has already run it.
    if (_state == AdBidderState_HANG_UP) {
        _state = next;
        cancel(kHangUpTimer);
        return;
    }
    _state = next;
    cancel(kPriceTimer);
    callPriceCallback();
}

void AdBidder::nativeCallbackOnPriceError(const std::string& message) {
    KorvathTool::AdLog("AdBidder::price error %s: %s", _adapter ? _adapter->getAdKey().c_str() : "",
                       message.c_str());
    if (_state == AdBidderState_HANG_UP) {
        _price = 0;
        _state = AdBidderState_REQUEST_PRICE_ERROR;
        cancel(kHangUpTimer);
        return;
    }
    cancel(kPriceTimer);
    _state = AdBidderState_REQUEST_PRICE_ERROR;
    _price = 0;
    callPriceCallback();
}

void AdBidder::nativeCallbackOnFacebookGotEncryptCPM(const std::string& text) {
    _encryptCPM = text;
}

void AdBidder::queryPriceTimeOutCheckCallback() {
    // HANG_UP keeps requestPrice() from sending a second query while the first may still be
    // answered. The callback runs all the same, so whoever waits for this bidder can go on without
    // its price.
    _state = AdBidderState_HANG_UP;
    _price = 0;
    cancel(kPriceTimer);
    arm(kHangUpTimer, kHangUpSeconds, &AdBidder::afterHangUp120SCallback);
    callPriceCallback();
}

// The wait for a late answer is over; from INIT the bidder can be asked for a price again.
void AdBidder::afterHangUp120SCallback() {
    _price = 0;
    _state = AdBidderState_INIT;
    if (_adapter) AdPlatformUtils::destructCallback(_adapter->getAdKey());
    cancel(kHangUpTimer);
}

void AdBidder::notifyWin(float price) {
    if (_state != AdBidderState_PRICE_READY) return;
    _state = AdBidderState_AUCTION_WIN;
    if (_adapter) AdPlatformUtils::bidNotifyWin(_adapter->getAdKey(), price);
}

void AdBidder::notifyLoss(float price) {
    // A price of 0 leaves both the state and the platform untouched.
    if (price == 0 || _state != AdBidderState_PRICE_READY) return;
    _state = AdBidderState_AUCTION_LOSS;
    if (_adapter) AdPlatformUtils::bidNotifyLoss(_adapter->getAdKey(), price);
}

void AdBidder::preloadAd(AdPreloadListener* listener) {
    _state = AdBidderState_PRELOADING_AD;
    // The timer and listener are set before the adapter is asked, because an adapter may answer
    // inside preload(), as the in-house one does. A timer armed afterwards would outlast that
    // answer and push a finished load into HANG_UP.
    arm(kPreloadTimer, kPreloadTimeoutSeconds, &AdBidder::preloadTimeOutCheckCallback);
    _preloadListener = listener;
    if (_adapter) _adapter->preload(this);
}

void AdBidder::onPreloadResult(int state) {
    // The listener was already told at the time-out, so a late result only updates the state; a
    // second report could end an auction started since.
    if (_state == AdBidderState_HANG_UP) {
        _state = state;
        cancel(kHangUpTimer);
        return;
    }
    _state = state;
    cancel(kPreloadTimer);
    if (_preloadListener) _preloadListener->onAdBidderPreloadFinish();
}

void AdBidder::onLoadSuccess(AdAdapter*) {
    onPreloadResult(AdBidderState_AD_READY);
}

void AdBidder::onLoadFail(AdAdapter*) {
    onPreloadResult(AdBidderState_PRELOAD_ERROR);
}

// Ends the auction's wait without an ad. A load that succeeds later can still bring the bidder to
// AD_READY through onPreloadResult().
void AdBidder::preloadTimeOutCheckCallback() {
    _state = AdBidderState_HANG_UP;
    cancel(kPreloadTimer);
    arm(kHangUpTimer, kHangUpSeconds, &AdBidder::afterHangUp120SCallback);
    if (_preloadListener) _preloadListener->onAdBidderPreloadFinish();
}

float AdBidder::getConvertedPrice() const {
    const AdType type = _adapter ? _adapter->getAdType() : AdType_Unknown;
    // The level time is read only for the prices that need it.
    const bool levelOnly = _levelOnly && isAdTypeBannerAd(type);
    const float average = levelOnly ? LevelActionStatistics::getInstance()->getLastFiveLevelAverageTime() : 0;
    return convertedPrice(_price, type, _levelOnly, average);
}

// Only banner prices are converted, to what 50 seconds of display are worth. With levelOnly, the
// price is taken to cover an average level: 1.6 at 80.7 seconds becomes 1.6 / 80 * 50 = 1.0.
// Otherwise a Facebook banner price is taken to cover 120 seconds, so 2.4 becomes 1.0, and other
// banners keep their price.
float AdBidder::convertedPrice(float price, AdType type, bool levelOnly, float averageLevelSeconds) {
    if (!isAdTypeBannerAd(type)) return price;
    if (levelOnly) {
        // A level average under one whole second would make the price unbounded.
        if (!(averageLevelSeconds >= 1.0f)) {
            KorvathTool::AdLog("AdBidder: no level time to convert a price by; the price stands");
            return price;
        }
        // Fractions of a second are cut off. An average beyond the int range skips the cast, whose
        // result would be undefined.
        const float seconds = averageLevelSeconds < 2147483647.0f
                                  ? static_cast<float>(static_cast<int>(averageLevelSeconds))
                                  : averageLevelSeconds;
        return price / seconds * 50.0f;
    }
    if (isAdTypeFacebookAd(type)) return static_cast<float>(static_cast<double>(price) / 120.0 * 50.0);
    return price;
}

float AdBidder::getStatisticPrice() const {
    const AdType type = _adapter ? _adapter->getAdType() : AdType_Unknown;
    // For Facebook this is the figure the auction set from a rival candidate, not the bid itself.
    return isAdTypeFacebookAd(type) ? _statisticPrice : _price;
}

void AdBidder::showAd(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    // The bidder passes itself as the listener, so the adapter's events come through the handlers
    // below before they reach the caller.
    if (_adapter) _adapter->show(this);
}

void AdBidder::showVideo(AdVideoShowListener* listener) {
    _videoListener = listener;
    if (_adapter) _adapter->showVideo(this);
}

void AdBidder::showBanner(AdBannerShowListener* listener) {
    _bannerListener = listener;
    // With an adapter of another class only the listener is stored.
    if (auto* banner = dynamic_cast<AdAdapterBanner*>(_adapter)) banner->showBanner(this);
}

// The banner reports are forwarded only to a listener that is there.
void AdBidder::onBannerAdShown(AdAdapter* adapter) {
    // Reset before forwarding, here and in the handlers below, so that a listener can request the
    // next price from within its callback; requestPrice() would ignore it in AD_READY.
    _state = AdBidderState_INIT;
    if (_bannerListener) _bannerListener->onBannerAdShown(adapter);
}

void AdBidder::onBannerAdShowFailed(const std::string& reason) {
    _state = AdBidderState_INIT;
    if (_bannerListener) _bannerListener->onBannerAdShowFailed(reason);
}

void AdBidder::onBannerAdClicked(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_bannerListener) _bannerListener->onBannerAdClicked(adapter);
}

void AdBidder::onIntersitialAdShown(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShown(adapter);
}

void AdBidder::onIntersitialAdShowFailed(const std::string& reason) {
    _state = AdBidderState_INIT;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShowFailed(reason);
}

void AdBidder::onIntersitialAdClosed(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_interstitialListener) _interstitialListener->onIntersitialAdClosed(adapter);
}

void AdBidder::onIntersitialAdClicked(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_interstitialListener) _interstitialListener->onIntersitialAdClicked(adapter);
}

void AdBidder::onVideoAdShown(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_videoListener) _videoListener->onVideoAdShown(adapter);
}

void AdBidder::onVideoAdRewardGot(AdAdapter* adapter) {
    // Several events may arrive for one video, and each sets INIT again; a price request started
    // between two of them has its state overwritten, though its timer keeps running.
    _state = AdBidderState_INIT;
    if (_videoListener) _videoListener->onVideoAdRewardGot(adapter);
}

void AdBidder::onVideoAdRewardCanceled(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_videoListener) _videoListener->onVideoAdRewardCanceled(adapter);
}

void AdBidder::onVideoAdClosed(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_videoListener) _videoListener->onVideoAdClosed(adapter);
}

void AdBidder::onVideoAdClicked(AdAdapter* adapter) {
    _state = AdBidderState_INIT;
    if (_videoListener) _videoListener->onVideoAdClicked(adapter);
}

} // namespace ad
