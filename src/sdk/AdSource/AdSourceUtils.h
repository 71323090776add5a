#pragma once
// Install attribution: asks the Java side for Facebook install data and the Play install
// referrer, the operator's gateway for its server-to-server attribution and, when "app.txt"
// enables it, the Google conversion API for a first-open conversion; keeps the answer of the
// highest priority as the best source (saved, and reported to the ad log, the analytics log,
// the eCPM country and the retention report), tells the gateway to ignore this user's S2S
// attribution once a better source is known, and uploads the attribution state on the Java
// side's request. Only users whose first installed version is at least the start version
// take part. What an answer stores (its record, a new best record, its request's flags) is
// written in one store write before the answer is reported anywhere. Engine thread only.

#include <functional>
#include <string>

#include <json11.hpp>

#include "engine/Ref.h"

class AdMobResponseEvent;
class KorvathRelaunch;

namespace adsource {

class AdSource;

class AdSourceUtils : public engine::Ref {
public:
    static constexpr const char* kIdfaKey = "adsource_idfa";
    static constexpr const char* kIdfaRealKey = "adsource_idfa_real";
    static constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";
    static constexpr const char* kServerLoginDateKey = "ReturnServerLoginDate2";
    static constexpr int kRetries = 3;
    static constexpr int kRetryDelaySeconds = 5;
    static constexpr int kMaxGoogleS2SReplies = 4;
    static constexpr size_t kUploadEntries = 30;

    // Created on the first call (reading the stored best source), never freed.
    static AdSourceUtils* getInstance();

    // Starts every request still needed.
    void requestAllSource();
    void receiveAdSource(const std::string& api, AdSource* source);

    // The Java side's answers.
    void platformCallback_onGoogleReferrerApiGot(const std::string& referrer);
    void platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer);
    void platformCallback_onFacebookApiGot(const std::string& data);

    void callS2SApi();
    void onS2SApiResponse(const std::string& reply, const std::string& userId);
    void callGoogleS2SAPI();
    void googleS2SAPICallback(AdMobResponseEvent* event);
    void ignoreS2SUser();
    void onIgnoreS2SUserResponse(const std::string& reply);
    void sendLogs();
    void onSendLogsResponse(const std::string& reply);

    bool _isNeedUpdateSource(const AdSource* candidate, const AdSource* current) const;
    bool _updateMaxPrioritySource(AdSource* source);

    // The best source; the unset record while none was received.
    std::string getCurrentChannel() const;
    std::string getCurrentSubChannelFrom() const;
    std::string getCurrentSubChannelCreative() const;
    std::string getCurrentCountry() const;
    std::string getCountryCode() const { return getCurrentCountry(); }
    float getCurrentPrice() const;
    int getGoogleS2SReplies() const { return googleS2SReplies; }

    // The state upload's "i" array as JSON text (tests).
    std::string buildUploadEntries() const;

private:
    friend class ::KorvathRelaunch;
    AdSourceUtils();
    ~AdSourceUtils() override;
    // No instance, as in a new process (tests).
    static void forget();
    static AdSourceUtils* _instance;

    bool passesGate() const;
    void receiveReferrer(const std::string& api, const std::string& referrer, const std::string& channel,
                         const std::function<void()>& alsoStore);
    // receiveAdSource, with the caller's own store writes (flags) made in the same write as the
    // record; they are made also when the record is null or dropped.
    void takeSource(const std::string& api, AdSource* source, const std::function<void()>& alsoStore);
    // GET of the act with "&data=[JSON]&test=1", the JSON encoded as a query value.
    void sendToGateway(int act, const json11::Json& payload,
                       const std::function<void(const std::string&)>& handler);
    void unityLog(const std::string& text, const std::string& userId) const;

    bool logChangedDuringUpload = false;
    AdSource* bestSource = nullptr;
    int googleS2SReplies = 0;
};

} // namespace adsource
