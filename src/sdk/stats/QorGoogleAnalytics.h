#pragma once
// The SDK's analytics event log. Each happening the SDK reports becomes one record: a numbered
// type named "ANA_k...", the common fields (running index, user id, times, app version, user
// group) and its own parameters, as one JSON object text that goes with the type's name to
// the Java side's analytics relay. Ad should-show, ad show, ad click and the install source
// also go on to the game's analytics facade.
//
// The running index counts every record handed on by this install, across launches. A device
// on the statistics blacklist still sends the register record of the first launch and nothing
// after it.

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <json11.hpp>

class KorvathRelaunch;

namespace qorAnalytics {

// The record types; every number not listed here is named "ANA_kUnknown".
enum ANA_LOG_EVENT_TYPE : int {
    ANA_kRegistUser = 1,
    ANA_kUpdateCountry = 2,
    ANA_kLevelStart = 3,
    ANA_kLevelEnd = 4,
    ANA_kAdShow = 5,
    ANA_kAdClick = 6,
    ANA_kAdSourceGot = 7,
    ANA_kAdShouldShow = 8,
    ANA_kAppOnResume = 9,
    ANA_kAppOnPause = 10,
    ANA_kGotIP = 11,
    ANA_kUpdateUser = 12,
    ANA_kInternalAdConfig = 21,
    ANA_kInternalAdDownload = 22,
    ANA_kMapIconShow = 23,
    ANA_kLevelOverIconTableShow = 24,
    ANA_kInternalAdInterstitialShow = 25,
    ANA_kCustomEvent = 31,
    ANA_kAdShouldShowNetOk = 32,
    ANA_kUnityEventTest = 33,
    ANA_kGotUserIDFA = 39,
    ANA_kPurchase = 41,
    ANA_kQorGeneralEvent_LV = 42,
    ANA_kQorGeneralEvent_MV = 43,
    ANA_kQorGeneralEvent_HV = 44,
    ANA_kQorGeneralEvent_LP = 45,
    ANA_kQorGeneralEvent_HP = 46,
    ANA_kQorGeneralEvent_BaseValue = 47,
    ANA_kQorGeneralEvent_5Mins = 48,
    ANA_kQorGeneralEvent_God = 49,
    ANA_kQorGeneralEvent_AdWorth001 = 51,
    ANA_kQorGeneralEvent_AdWorth01 = 52,
    ANA_kQorGeneralEvent_AdWorth0005_1D = 53,
    ANA_kOnBannerShowOrRefresh = 79,
    ANA_kOnFacebookBannerBid = 80,
    ANA_kQorGeneralEvent_Bubble_LV = 81,
    ANA_kQorGeneralEvent_Login5Day = 90,
    ANA_kGetReward = 101,
    ANA_kInitPurchase = 102,
    ANA_kInAppPurchase = 103,
    ANA_kConsume = 104,
    ANA_kPaymentAction = 105,
};

// A number as decimal text, whatever locale the process runs in.
template <class T> std::string to_string_qorana(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

class QorGoogleAnalytics {
public:
    enum ANA_AD_TYPE : int { ANA_AD_BANNER = 1, ANA_AD_INTERSTITIAL = 2, ANA_AD_VIDEO = 3 };
    enum ANA_LEVEL_END_TYPE : int {
        ANA_LEVEL_WIN = 1,
        ANA_LEVEL_FAIL = 2,
        ANA_LEVEL_REPLAY = 3,
        ANA_LEVEL_QUIT = 4
    };

    // The first call creates the log: the stored index, the register record of the first
    // launch, the user id to the Java side, then the blacklist check. Never freed.
    static QorGoogleAnalytics* getInstance();

    // Where the records' "group" comes from: the user group the SDK was started with. Until
    // set, 0.
    static void setUsrGroupSource(std::function<int()> source);

    // The statistics blacklist (device ids); it counts only for a log created after the call.
    static void addAnalyticsBlacklist(const std::string& id);
    bool isInAnalyticsBlacklist(const std::string& id);
    bool isBlacklisted() const { return _blacklisted; }

    // The record text: the common fields, then the parameters (one of the same key wins).
    std::string addOtherEventInfo(int type, const json11::Json::object& params);
    // Counts and hands on one record, unless the device is blacklisted.
    void addOtherEventInfoAndSend(const std::string& name, int type, const json11::Json::object& params);
    void addOtherEventInfoAndSend(int type, const json11::Json::object& params);
    static std::string _getEventNameWithEventType(int type);
    static void _addAdWorthEventArgs(int type, double value, json11::Json::object& params);

    int getLogIndex() const { return _logIndex; }
    void setPrice(float value) { _price = value; }
    float getPrice() const { return _price; }

    // The analytics names of the ad types, by ad type number. The ad adapters read the entry
    // of their type; a type without a name reads "" and has that empty entry from then on.
    const std::string& getAdTypeName(int adType) { return _adTypeNames[adType]; }
    std::map<int, std::string>& getAdTypeNameMap() { return _adTypeNames; }

    // --- the happenings ----------------------------------------------------------------------
    void onAdWorthCountryGot(const std::string& country);
    void onLevelStart(int level);
    void onLevelEnd(int level, int endType, int levelSeconds, int moves);
    void onAdShow(const std::string& adId, float ecpm, int adType, const std::string& platform,
                  const std::string& adKey, const std::string& timing, const std::string& fbEncryptedCpm);
    void onAdClicked(const std::string& adId);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& campaignId, const std::string& fbDeeplink);
    void onAdShouldShow(int adType, const std::string& timing, int level);
    void onAppResume();
    void onAppPause();
    void onGotIPAndServerTime(const std::string& ip, const std::string& serverTime);
    void onGetInternalAdConfig(const std::string& type, const std::string& adId);
    void onDownloadInternalAd(const std::string& type, const std::string& adId);
    void onMapInternalAdShow(const std::string& adId);
    void onLevelOverInternalAdTableShow(const std::string& adId);
    void onInternalAdInterstitialShow(const std::string& type, const std::string& adId, int result);
    void onQorANACustomEvent(const std::string& name, const std::map<std::string, std::string>& params);
    void onQorANACustomEvent(const std::string& name, const std::map<std::string, json11::Json>& params);
    void onInternetOKShouldShowAd(const std::string& adId);
    void onGotUserIDFA(const std::string& idfa);
    void onQorAnalyticsEventPurchase(double value);
    void onQorAnalyticsEventPurchase001(double value);
    void onQorAnalyticsEventPurchase01(double value);
    void onBannerShowOrRefresh(const std::string& adId, double ecpm, int showingTime, int oldTime,
                               int nowTime);
    void onFacebookBannerBid(int oldTime, int lastLevelTime);
    void getReward(const std::string& timing, int level, const std::map<int, int>& items);
    void initPurchase(const std::string& sku, const std::string& timing, int level);
    void inAppPurchased(const std::string& sku, int level, int timing, const std::map<int, int>& items);
    void consume(const std::string& sku, int count, int level, const std::map<int, int>& items);
    void PaymentAction(int shopId, int timing, int action, int error);
    void onQorAnalyticsEventNoParam(int type);
    void onQorAnalyticsEventPurchase(int type, double value);

private:
    friend class ::KorvathRelaunch;
    QorGoogleAnalytics();
    void _registUser();
    void customEvent(const std::string& name, const json11::Json::object& prefixed);
    // No instance and an empty blacklist, as in a new process (tests).
    static void forget();
    static int64_t millisecondNow();

    static QorGoogleAnalytics* _instance;

    int _logIndex = 0;
    float _price = 0;
    int64_t _resumeTimeMs = 0;
    std::string _savedIdfa;
    bool _blacklisted = false;
    std::map<int, std::string> _adTypeNames;
};

} // namespace qorAnalytics
