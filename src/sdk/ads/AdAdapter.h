#pragma once
// One ad placement of one network, addressed by its key across the Java boundary. It drives the
// Java side's ad through AdPlatformUtils, receives the network's reports from the natives, and
// keeps its load state (0 "Initing" .. 8 "Closed"), its load minute (a loaded ad expires past 19
// whole minutes), its last failure (Facebook ads cool down for 60 s) and who waits for it: the
// preloader that asked for the load and the controller that asked for the show, told in a fixed
// order on every report. Adapters are created by the adapter factory and live as long as it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"
#include "sdk/ads/AdType.h"

namespace ad {

class AdPreloadListener;
class AdIntersitialShowListener;
class AdVideoShowListener;
class AdBannerShowListener;

class AdAdapter : public engine::Ref {
public:
    enum State {
        State_Initing = 0,
        State_Inited = 1,
        State_Loading = 2,
        State_LoadingDelayed = 3,
        State_LoadSuccessed = 4,
        State_LoadFailed = 5,
        State_Showing = 6,
        State_Expired = 7,
        State_Closed = 8,
    };
    static constexpr float kRequestTimeoutSeconds = 45.0f;
    static constexpr float kRequestDelaySeconds = 10.0f;
    // A loaded ad is good for this many whole minutes after its load minute.
    static constexpr int kExpiryMinutes = 19;
    // A Facebook ad is not loaded again within this many seconds of a failure.
    static constexpr int kFacebookCoolDownSeconds = 60;

    // The class by ad type (the in-house type, the banner types, every other), initialised and
    // autoreleased; null when it cannot be allocated.
    static AdAdapter* create(AdType adType, const std::string& key, const std::string& adKey,
                             const std::string& platform);
    ~AdAdapter() override;

    // Stores the four values, state 1, and announces the ad to the Java side.
    virtual bool init(AdType adType, const std::string& key, const std::string& adKey,
                      const std::string& platform);

    virtual std::string getStateString() const;
    virtual bool isCanLoad();
    virtual bool isCanShow() { return true; }
    virtual bool isReady();
    virtual bool isExpired();
    virtual void preload();
    virtual void preload(AdPreloadListener* listener);
    virtual void showBanner(AdBannerShowListener*) {}
    virtual void visibleShow() {}
    virtual void visibleHide() {}
    virtual void pauseBanner() {}
    virtual void resumeBanner() {}
    virtual void show();
    virtual void show(AdIntersitialShowListener* listener);
    virtual void showVideo(const std::function<void()>& reward, const std::function<void()>& closed);
    virtual void showVideo(AdVideoShowListener* listener);
    virtual void nativeAdShow();
    virtual void nativeAdClicked();
    virtual void nativeAdClosed();
    virtual void nativeAdChoiceClicked();
    virtual void nativeAdRequestTimeout();
    virtual void sdkCallbackOnAdStartLoading();
    virtual void sdkCallbackOnAdLoaded();
    virtual void sdkCallbackOnAdLoadError(bool flag, const std::string& message);
    virtual void sdkCallbackOnSdkAdContinue();
    virtual void sdkCallbackOnAdShow();
    virtual void sdkCallbackOnAdClicked();
    virtual void sdkCallbackOnAdClosed();
    virtual void sdkCallbackOnAdVideoAdRewardGot();
    virtual void sdkCallbackChangeLoadedState2Failed();

    // The state's text ("" for a value outside the table).
    static std::string stateString(int state);

    // Registered functions: one each for shown, clicked and closed; per event a map by name (an
    // existing name keeps its function).
    void registOnAdShow(const std::function<void()>& callback) { _onAdShowCallback = callback; }
    void registOnAdClicked(const std::function<void()>& callback) { _onAdClickedCallback = callback; }
    void registOnAdClosed(const std::function<void()>& callback) { _onAdClosedCallback = callback; }
    void registOnAdStartLoad(const std::string& name, const std::function<void()>& f) {
        _startLoadListeners.emplace(name, f);
    }
    void registOnAdLoaded(const std::string& name, const std::function<void()>& f) {
        _loadedListeners.emplace(name, f);
    }
    void registOnAdLoadFailed(const std::string& name, const std::function<void()>& f) {
        _loadFailedListeners.emplace(name, f);
    }
    void registOnRequestTimeout(const std::string& name, const std::function<void()>& f) {
        _requestTimeoutListeners.emplace(name, f);
    }
    void registOnRequestDelayed(const std::string& name, const std::function<void()>& f) {
        _requestDelayedListeners.emplace(name, f);
    }
    void unregistOnAdStartLoad(const std::string& name) { _startLoadListeners.erase(name); }
    void unregistOnAdLoaded(const std::string& name) { _loadedListeners.erase(name); }
    void unregistOnAdLoadFailed(const std::string& name) { _loadFailedListeners.erase(name); }
    void unregistOnRequestTimeout(const std::string& name) { _requestTimeoutListeners.erase(name); }
    void unregistOnRequestDelayed(const std::string& name) { _requestDelayedListeners.erase(name); }

    // The one-shot timers, keyed by operation with this adapter as target (re-armed when armed).
    void scheduleRequestTimeoutChecker();
    void unscheduleRequestTimeoutChecker();
    void scheduleRequestDelayChecker();
    void unscheduleRequestDelayChecker();
    bool isRequestTimeoutCheckerArmed() const;
    void requestTimeOutCheckCallback();
    void requestDelayCheckCallback();

    const std::string& getKey() const { return _key; }
    AdType getAdType() const { return _adType; }
    const std::string& getAdKey() const { return _adKey; }
    const std::string& getPlatform() const { return _platform; }
    int getState() const { return _state; }
    int32_t getLoadedMinute() const { return _loadedMinute; }
    int32_t getLastFailTime() const { return _lastFailTime; }
    AdPreloadListener* getPreloadListener() const { return _preloadListener; }
    AdIntersitialShowListener* getInterstitialListener() const { return _interstitialListener; }
    AdVideoShowListener* getVideoListener() const { return _videoListener; }

protected:
    AdAdapter();

    // Loadable by the eCPM test: types 405, 111, 310 and 407 need a known country and a
    // positive eCPM for the ad key; every other type passes.
    bool isEcmpAndCountryReady() const;
    void setState(int state) { _state = state; }
    // Copies the non-empty functions in name order, then calls each copy.
    static void runAll(const std::map<std::string, std::function<void()>>& functions);

    std::string _key;
    AdType _adType = AdType_Unknown;
    std::string _adKey;
    std::string _platform;
    int _state = State_Initing;
    AdPreloadListener* _preloadListener = nullptr;
    AdIntersitialShowListener* _interstitialListener = nullptr;
    AdVideoShowListener* _videoListener = nullptr;
    std::function<void()> _videoClosedCallback;
    std::function<void()> _videoRewardCallback;
    int32_t _loadedMinute = 0;
    int32_t _lastFailTime = 0;
    std::function<void()> _onAdShowCallback;
    std::function<void()> _onAdClosedCallback;
    std::function<void()> _onAdClickedCallback;
    std::map<std::string, std::function<void()>> _startLoadListeners;
    std::map<std::string, std::function<void()>> _loadedListeners;
    std::map<std::string, std::function<void()>> _loadFailedListeners;
    std::map<std::string, std::function<void()>> _requestTimeoutListeners;
    std::map<std::string, std::function<void()>> _requestDelayedListeners;
};

} // namespace ad
