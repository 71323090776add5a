#include "sdk/AdSource/UnityEventManager.h"

#include <algorithm>
#include <functional>
#include <new>

#include <json11.hpp>

#include "base/SaturatingInt.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "numbertext/NumberText.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"

template <> std::string to_string_unityonly<float>(const float& value) {
    return numbertext::general(static_cast<double>(value), 6);
}

template <> std::string to_string_with_precision<float>(const float& value, int precision) {
    return numbertext::general(static_cast<double>(value), precision);
}

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

using Reply = std::function<void(bool succeeded, long status, const std::string& body)>;

void get(const std::string& url, const Reply& reply) {
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request) return reply(false, -1, std::string());
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setResponseCallback([reply](engine::HttpClient*, engine::HttpResponse* response) {
        if (!response) return reply(false, -1, std::string());
        const std::vector<char>& data = response->getResponseData();
        reply(response->isSucceed(), response->getResponseCode(), std::string(data.begin(), data.end()));
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

// A stored session piece that names a time stamp: a positive decimal number.
bool isTimeStamp(const std::string& piece) {
    long value = 0;
    return numbertext::whole(piece, value) == numbertext::Read::ok && value > 0;
}

} // namespace

UnityEventManager* UnityEventManager::_instance = nullptr;

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    if (!_instance) _instance = new (std::nothrow) UnityEventManager(); // lives as long as the process
    return _instance;
}

UnityEventManager::UnityEventManager() {
    engine::log("UnityEventManager created");
    baseUrl = KorvathGateways::getInstance()->baseAddress(kEventsService) + kEventsPath;
    campaignId = store()->getStringForKey(kCampaignIdKey, "");
    gamerRid = store()->getStringForKey(kGamerRidKey, "");
    gameId = store()->getStringForKey(kGameIdKey, "");
    ecpmCount = store()->getFloatForKey(kEcpmCountKey, 0.0f);
    adRevenueOldTime = store()->getIntegerForKey(kOldTimeKey, 0);
    readUnityEventRecordSession();
    readUnityEventRecordAdRevenue();
}

void UnityEventManager::forget() {
    if (_instance) engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    delete _instance;
    _instance = nullptr;
}

int UnityEventManager::_now() {
    return static_cast<int>(KorvathSystem::wallClock());
}

std::string UnityEventManager::_uuid() {
    return KorvathFile::getInstance()->getRandomUUID();
}

void UnityEventManager::SaveActData(const std::string& campaign, const std::string& gamer,
                                    const std::string& game) {
    campaignId = campaign;
    gamerRid = gamer;
    gameId = game;
    engine::UserDefault::Batch batch;
    store()->setStringForKey(kCampaignIdKey, campaignId);
    store()->setStringForKey(kGamerRidKey, gamerRid);
    store()->setStringForKey(kGameIdKey, gameId);
}

void UnityEventManager::UnityPurchaseEventCountEcpm(float ecpm) {
    ecpmCount += ecpm;
    store()->setFloatForKey(kEcpmCountKey, ecpmCount);
}

void UnityEventManager::scanUnityEventRevenue() {
    engine::log("UnityEventManager::scanUnityEventRevenue");
    if (!_instance) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(kRevenueTimerKey, this);
    scheduler->schedule([this](float) { _revenueTick(); }, this, 3.0f, false, kRevenueTimerKey);
}

bool UnityEventManager::_isUnityChannel() const {
    return adsource::AdSourceUtils::getInstance()->getCurrentChannel() == kUnityChannel;
}

bool UnityEventManager::_idsKnown() const {
    return !campaignId.empty() && !gamerRid.empty() && !gameId.empty();
}

void UnityEventManager::setNewEventRecordSession(const std::string& ts) {
    if (ts.empty() || !_isUnityChannel()) return;
    sessionRecords.push_back(ts);
    saveUnityEventRecordSession();
    store()->flush();
}

void UnityEventManager::readUnityEventRecordSession() {
    sessionRecords.clear();
    const std::string text = store()->getStringForKey(kSessionLogKey, "");
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('*', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        // An empty or non-numeric piece could never be deleted by a reply and would go again on
        // every scan.
        if (isTimeStamp(piece))
            sessionRecords.push_back(piece);
        else if (!piece.empty() || end < text.size())
            engine::log("unity: session log piece \"%s\" is no time stamp, left out", piece.c_str());
        start = end + 1;
    }
}

void UnityEventManager::saveUnityEventRecordSession() {
    std::string text;
    for (const std::string& record : sessionRecords)
        text += record + "*";
    store()->setStringForKey(kSessionLogKey, text);
}

void UnityEventManager::setNewEventRecordAdRevenue(long ts, float revenue) {
    if (ts < 1 || !_isUnityChannel()) return;
    adRevenueRecords[ts] = revenue;
    saveUnityEventRecordAdRevenue();
}

void UnityEventManager::readUnityEventRecordAdRevenue() {
    adRevenueRecords.clear();
    // Read whatever its length: a long log left unread would be overwritten by the next save.
    std::string error;
    const json11::Json json = json11::Json::parse(store()->getStringForKey(kAdRevenueLogKey, ""), error);
    if (!error.empty() || !json.is_array()) return;
    for (const json11::Json& entry : json.array_items()) {
        const long ts = static_cast<long>(saturating::toInt(entry[0].number_value()));
        // A stamp below 1 could never be deleted and, the oldest, would hold every later one back.
        if (ts < 1) {
            engine::log("unity: ad-revenue log entry %s has no time stamp, left out", entry.dump().c_str());
            continue;
        }
        adRevenueRecords[ts] = static_cast<float>(entry[1].number_value());
    }
}

void UnityEventManager::saveUnityEventRecordAdRevenue() {
    json11::Json::array entries;
    for (const auto& record : adRevenueRecords)
        entries.push_back(
            json11::Json::array{static_cast<double>(record.first), static_cast<double>(record.second)});
    store()->setStringForKey(kAdRevenueLogKey, json11::Json(entries).dump());
}

std::string UnityEventManager::_urlHead(const std::string& ifa, int trackingEnabled,
                                        const std::string& platform, const std::string& storeId) const {
    std::string url = baseUrl;
    if (!ifa.empty())
        url += (platform == "android" ? "aid=" : "ifa=") + UrlEncodeHelper::url_encode(ifa) + "&";
    url += "tracking_enabled=" + to_string_unityonly(trackingEnabled) + "&";
    url += "campaign_id=" + UrlEncodeHelper::url_encode(campaignId) + "&";
    url += "game_id=" + UrlEncodeHelper::url_encode(gameId) + "&";
    url += "platform=" + UrlEncodeHelper::url_encode(platform) + "&";
    url += "store_id=" + UrlEncodeHelper::url_encode(storeId) + "&";
    return url;
}

std::string UnityEventManager::_urlTail(long ts, long installTs, int wasConversionAttributed) const {
    return "ts=" + to_string_unityonly(ts) + "&install_ts=" + to_string_unityonly(installTs) +
           "&was_conversion_attributed=" + to_string_unityonly(wasConversionAttributed) +
           "&gamer_id=" + UrlEncodeHelper::url_encode(gamerRid);
}

std::string UnityEventManager::FormatSessionUrl(const SessionEvent_st* event) const {
    if (!event) return std::string();
    return _urlHead(event->ifa, event->tracking_enabled, event->platform, event->store_id) +
           "event=session&" + _urlTail(event->ts, event->install_ts, event->was_conversion_attributed);
}

std::string UnityEventManager::FormatAdRevenueUrl(const PurchaseEvent_st* event) const {
    if (!event) return std::string();
    return _urlHead(event->ifa, event->tracking_enabled, event->platform, event->store_id) +
           "event=ad_revenue&value=" +
           UrlEncodeHelper::url_encode(to_string_with_precision(event->value, 6)) +
           "&currency=" + UrlEncodeHelper::url_encode(event->currency) + "&" +
           _urlTail(event->ts, event->install_ts, event->was_conversion_attributed);
}

void UnityEventManager::SendSessionEvent(const SessionEvent_st* event, void*) {
    const int now = _now();
    const std::string stamp = "_" + _uuid() + "_" + to_string_unityonly(now);
    UnityS2SSendLog("SendSessionEvent_Start" + stamp);
    if (!_idsKnown()) return UnityS2SSendLog("SendSessionEvent_ParaIDError" + stamp);
    if (!event) return UnityS2SSendLog("SendSessionEvent_ParaEventError" + stamp);
    const long ts = event->ts;
    sessionSending.push_back(to_string_unityonly(ts));
    get(FormatSessionUrl(event), [ts, now](bool succeeded, long status, const std::string& body) {
        if (_instance) _instance->onSessionEventResponse(succeeded, status, body, ts, now);
    });
}

void UnityEventManager::SendAdRevenueEvent(const PurchaseEvent_st* event, void*) {
    const int now = _now();
    const std::string stamp = "_" + _uuid() + "_" + to_string_unityonly(now);
    UnityS2SSendLog("SendAdRevenueEvent_Start" + stamp);
    if (!_idsKnown()) return UnityS2SSendLog("SendAdRevenueEvent_ParaIDError" + stamp);
    if (!event) return UnityS2SSendLog("SendAdRevenueEvent_ParaEventError" + stamp);
    const long ts = event->ts;
    const float value = event->value;
    adRevenueSending.push_back(ts);
    get(FormatAdRevenueUrl(event), [ts, value, now](bool succeeded, long status, const std::string& body) {
        if (_instance) _instance->onAdRevenueEventResponse(succeeded, status, body, ts, value, now);
    });
}

void UnityEventManager::onSessionEventResponse(bool succeeded, long status, const std::string& body, long ts,
                                               int sent) {
    const std::string text = "_" + _uuid() + "_" + to_string_unityonly(_now()) + "_" +
                             to_string_unityonly(ts) + "_" + to_string_unityonly(sent);
    const std::string record = to_string_unityonly(ts);
    if (succeeded && status == 200) {
        UnityS2SSendLog(body + "SendSessionEvent_OK" + text);
        deleteRecordAboutSession(record);
        store()->flush();
    } else {
        UnityS2SSendLog(body + "SendSessionEvent_Error" + text);
    }
    deleteSessionSendingRecord(record);
}

void UnityEventManager::onAdRevenueEventResponse(bool succeeded, long status, const std::string& body,
                                                 long ts, float value, int sent) {
    const std::string text = "_" + _uuid() + "_" + to_string_unityonly(_now()) + "_" +
                             to_string_unityonly(ts) + "_" + to_string_unityonly(value) + "_" +
                             to_string_unityonly(sent);
    if (succeeded && status == 200) {
        UnityS2SSendLog(body + "SendAdRevenueEvent_OK" + text);
        deleteRecordAboutAdRevenue(ts);
        store()->flush();
    } else {
        UnityS2SSendLog(body + "SendAdRevenueEvent_Error" + text);
    }
    deleteAdRevenueSendingRecord(ts);
}

SessionEvent_st UnityEventManager::_sessionEvent(const std::string& id, long ts) {
    SessionEvent_st event;
    event.ifa = id;
    event.tracking_enabled = 1;
    event.platform = "android";
    event.store_id = KorvathPlatform::getPackageName();
    event.ts = ts;
    event.install_ts = store()->getIntegerForKey(kInstallTimeKey, 0);
    event.was_conversion_attributed = 1;
    return event;
}

void UnityEventManager::SendSessionEventByAuto() {
    const std::string id = IDFATool::getInstance()->getIDFAForUnity();
    if (id.empty())
        return UnityS2SSendLog("SendSessionEvent_ParaIDFAError_" + _uuid() + "_" +
                               to_string_unityonly(_now()));
    const SessionEvent_st event = _sessionEvent(id, _now());
    setNewEventRecordSession(to_string_unityonly(event.ts));
    SendSessionEvent(&event, nullptr);
}

void UnityEventManager::scanUnityEventLogSend() {
    engine::log("UnityEventManager::scanUnityEventLogSend");
    for (size_t i = 0; i < sessionRecords.size(); ++i) {
        const std::string record = sessionRecords[i];
        if (std::find(sessionSending.begin(), sessionSending.end(), record) != sessionSending.end()) continue;
        const std::string id = IDFATool::getInstance()->getIDFAForUnity();
        if (id.empty()) {
            UnityS2SSendLog("SendSessionEvent_ParaIDFAError_" + _uuid() + "_" + to_string_unityonly(_now()));
            continue;
        }
        const SessionEvent_st event = _sessionEvent(id, numbertext::leadingInt(record));
        SendSessionEvent(&event, nullptr);
    }
}

void UnityEventManager::_revenueTick() {
    const int t = KorvathTool::getCurTimeSec();
    if (static_cast<long long>(t) - adRevenueOldTime >= kRollUpSeconds && ecpmCount > 0) {
        // The reset count and the new record in one write: a kill keeps the revenue somewhere.
        {
            engine::UserDefault::Batch batch;
            adRevenueOldTime = t;
            store()->setIntegerForKey(kOldTimeKey, adRevenueOldTime);
            const float revenue = ecpmCount / 1000.0f;
            ecpmCount = 0;
            store()->setFloatForKey(kEcpmCountKey, 0.0f);
            setNewEventRecordAdRevenue(_now(), revenue);
        }
        store()->flush();
    }
    if (!adRevenueSending.empty() || adRevenueRecords.empty()) return;
    const auto oldest = adRevenueRecords.begin();
    const std::string id = IDFATool::getInstance()->getIDFAForUnity();
    if (id.empty())
        return UnityS2SSendLog("SendAdRevenueEvent_ParaIDFAError_" + _uuid() + "_" +
                               to_string_unityonly(_now()));
    PurchaseEvent_st event;
    event.ifa = id;
    event.tracking_enabled = 1;
    event.platform = "android";
    event.store_id = KorvathPlatform::getPackageName();
    event.value = oldest->second;
    event.currency = "USD";
    event.ts = oldest->first;
    event.install_ts = store()->getIntegerForKey(kInstallTimeKey, 0);
    event.was_conversion_attributed = 1;
    SendAdRevenueEvent(&event, nullptr);
}

void UnityEventManager::deleteRecordAboutSession(const std::string& ts) {
    if (ts.empty()) return;
    const auto found = std::find(sessionRecords.begin(), sessionRecords.end(), ts);
    if (found != sessionRecords.end()) sessionRecords.erase(found);
    saveUnityEventRecordSession();
}

void UnityEventManager::deleteSessionSendingRecord(const std::string& ts) {
    if (ts.empty()) return;
    const auto found = std::find(sessionSending.begin(), sessionSending.end(), ts);
    if (found != sessionSending.end()) sessionSending.erase(found);
}

void UnityEventManager::deleteRecordAboutAdRevenue(long ts) {
    if (ts < 1) return;
    adRevenueRecords.erase(ts);
    saveUnityEventRecordAdRevenue();
}

void UnityEventManager::deleteAdRevenueSendingRecord(long ts) {
    if (ts < 1) return;
    const auto found = std::find(adRevenueSending.begin(), adRevenueSending.end(), ts);
    if (found != adRevenueSending.end()) adRevenueSending.erase(found);
}

void UnityEventManager::UnityS2SSendLog(const std::string& text) {
    KorvathTool::AdLog("unity: %s", text.c_str());
    _hookTexts.push_back(text);
    if (_hookTexts.size() > kKeptHookTexts) _hookTexts.pop_front();
}
