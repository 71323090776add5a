#pragma once
// The ad event log: one small JSON record per ad or app happening, each with its record id
// ("id"). Records are built and handed to _addOneLog, which keeps none and sends none: no log
// server is named. The country of the last country record is kept in the settings store.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdWorthLogSender : public engine::Ref {
public:
    using Record = std::map<std::string, json11::Json>;

    // Settings keys: whether the register record was built, the last record number, the
    // country of the last country record.
    static constexpr const char* kRegisteredKey = "adwls_w10";
    static constexpr const char* kLogIndexKey = "adwls_w11";
    static constexpr const char* kCountryKey = "adwls_w12";
    // The last record number handed out before the count starts again at 0.
    static constexpr long long kLastLogIndex = 2147483645;

    // Created on the first call, never freed.
    static AdWorthLogSender* getInstance();
    ~AdWorthLogSender() override = default;

    void init();

    void onAdWorthCountryGot(const std::string& country);
    void onLevelStart(int level);
    void onAdLoadSuccessed(const std::string& adId);
    // The flag is the one the network passes with the error; its text is kept only without it.
    void onAdLoadFailed(const std::string& adId, bool flag, const std::string& error);
    void onAdShow(const std::string& adId);
    void onAdClicked(const std::string& adId);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& info);
    void onAdShouldShow_Banner();
    void onAdShouldShow_Interstitial();
    void onAppResume();
    void onAppPause();
    void onGotIPAndServerTime(const std::string& address, int serverTime);

    // The register record, at most once an install.
    void _registUser();
    // Receives every record and drops it.
    void _addOneLog(const Record& record);
    void _sendLogsToServer() {}
    // The next record number (1, 2, ... and 0 after kLastLogIndex), stored.
    int _logIndex();
    // The local time now, "2024-03-05 14:07:09".
    std::string _localTime() const;
    // POSTs the data; success only for a reply of 200 whose body is exactly "ok".
    void _postDataToServer(const std::string& url, const std::string& data,
                           const std::function<void()>& success, const std::function<void()>& failure);

private:
    friend class ::KorvathRelaunch;
    AdWorthLogSender();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthLogSender* _instance;

    void add(int id, Record record = {});

    std::vector<json11::Json> _logs;
};

} // namespace ad
