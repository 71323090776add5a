#pragma once
// A header bidder of one ad key: it asks its network for a price (answer awaited 4 s), hears the
// auction's outcome (win and loss notices to the network), loads the won ad (result awaited 6 s)
// and relays its adapter's show reports. A time-out hangs the bidder up: its late answer is still
// taken for 120 s, after which the network is told to release it. Every timer is one-shot, keyed
// by its operation with the bidder as target, and re-armed when scheduled again.

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "sdk/ads/AdBannerShowListener.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/AdPreloadListener.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdVideoShowListener.h"

namespace ad {

class AdAdapter;

enum AdBidderState {
    AdBidderState_INIT = 1,
    AdBidderState_REQUETING_PRICE = 2,
    AdBidderState_PRICE_READY = 3,
    AdBidderState_AUCTION_WIN = 4,
    AdBidderState_AUCTION_LOSS = 5,
    AdBidderState_PRELOADING_AD = 6,
    AdBidderState_AD_READY = 7,
    AdBidderState_PRELOAD_ERROR = 8,
    AdBidderState_REQUEST_PRICE_ERROR = 9,
    AdBidderState_HANG_UP = 10,
};

class AdBidder : public engine::Ref,
                 public AdPreloadListener,
                 public AdIntersitialShowListener,
                 public AdVideoShowListener,
                 public AdBannerShowListener {
public:
    static constexpr float kPriceTimeoutSeconds = 4.0f;
    static constexpr float kPreloadTimeoutSeconds = 6.0f;
    static constexpr float kHangUpSeconds = 120.0f;

    // A bidder over the adapter (not retained: the adapter factory holds it), autoreleased.
    static AdBidder* create(AdAdapter* adapter);
    ~AdBidder() override;

    void requestPrice(const std::function<void()>& callback);
    void notifyWin(float price);
    void notifyLoss(float price);
    void preloadAd(AdPreloadListener* listener);
    bool isPreloadingOrReady() const;
    // The price ranked by the auction: banners per 50 seconds of display.
    float getConvertedPrice() const;
    // The same for a price of that ad type, with the average level time it would be read with.
    static float convertedPrice(float price, AdType type, bool levelOnly, float averageLevelSeconds);
    // The eCPM of the ad key for the revenue service.
    float getStatisticPrice() const;
    void showAd(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);
    void showBanner(AdBannerShowListener* listener);

    // The network's answers (through the bridge's natives).
    void nativeCallbackOnPriceReady(float price);
    void nativeCallbackOnPriceError(const std::string& message);
    void nativeCallbackOnFacebookGotEncryptCPM(const std::string& text);

    // The timers' callbacks.
    void queryPriceTimeOutCheckCallback();
    void preloadTimeOutCheckCallback();
    void afterHangUp120SCallback();

    std::string getStateString() const;
    static std::string stateString(int state);

    // AdPreloadListener
    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadDelay(AdAdapter*) override {}
    void onLoadTimeout(AdAdapter*) override {}
    void onLoadFail(AdAdapter* adapter) override;
    // Show reports: the bidder is back to 1, then the report goes to the kept listener.
    void onBannerAdShown(AdAdapter* adapter) override;
    void onBannerAdShowFailed(const std::string& reason) override;
    void onBannerAdClicked(AdAdapter* adapter) override;
    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& reason) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;
    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

    float getPrice() const { return _price; }
    AdAdapter* getAdapter() const { return _adapter; }
    int getState() const { return _state; }
    // The auction puts its losers back to INIT: they bid again only after a new price query.
    void setState(int state) { _state = state; }
    bool isLevelOnly() const { return _levelOnly; }
    // Set for the Facebook banner bidders while the 120-second refresh is off.
    void setLevelOnly(bool levelOnly) { _levelOnly = levelOnly; }
    void setStatisticPrice(float price) { _statisticPrice = price; }
    const std::string& getEncryptCPM() const { return _encryptCPM; }
    bool isTimerArmed(const char* timer) const;

    static constexpr const char* kPriceTimer = "AdBidder_queryPriceTimeOut";
    static constexpr const char* kPreloadTimer = "AdBidder_preloadTimeOut";
    static constexpr const char* kHangUpTimer = "AdBidder_afterHangUp120S";

private:
    explicit AdBidder(AdAdapter* adapter);
    void arm(const char* timer, float seconds, void (AdBidder::*callback)());
    void cancel(const char* timer);
    void onPreloadResult(int state);
    void callPriceCallback();

    float _price = 0;
    AdAdapter* _adapter = nullptr;
    int _state = AdBidderState_INIT;
    bool _levelOnly = false;
    AdPreloadListener* _preloadListener = nullptr;
    float _statisticPrice = 0;
    AdBannerShowListener* _bannerListener = nullptr;
    AdIntersitialShowListener* _interstitialListener = nullptr;
    AdVideoShowListener* _videoListener = nullptr;
    std::function<void()> _priceCallback;
    std::string _encryptCPM;
};

} // namespace ad
