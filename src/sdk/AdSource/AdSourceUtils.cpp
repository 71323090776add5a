#include "sdk/AdSource/AdSourceUtils.h"

#include <functional>
#include <new>
#include <vector>

#include <json11.hpp>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "numbertext/NumberText.h"
#include "sdk/AdSource/AdMobResponseEvent.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/AdSource/AdSourceData.h"
#include "sdk/AdSource/AdSourceNetStates.h"
#include "sdk/AdSource/AdSourcePlatformUtils.h"
#include "sdk/AdSource/AdSourceReferrer.h"
#include "sdk/AdSource/GoogleS2SEvents.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/NetAct.h"
#include "sdk/stats/KorvathRetained.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthUtils.h"

namespace adsource {

namespace {

AdSourceNetStates* states() {
    return AdSourceNetStates::getInstance();
}

AdSourceData* data() {
    return AdSourceData::getInstance();
}

std::string setting(const char* key) {
    return engine::UserDefault::getInstance()->getStringForKey(key, "");
}

// A reply counts when it is JSON whose "status" is the number 1.
bool succeeded(const std::string& reply) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    return error.empty() && json["status"].is_number() && json["status"].number_value() == 1;
}

// The leading decimal integer of a text, kept inside int.
int leadingInt(const std::string& text) {
    return numbertext::leadingInt(text);
}

float leadingPrice(const std::string& text) {
    return AdSource::narrowPrice(numbertext::leadingDouble(text));
}

void onGoogleS2SReply(AdMobResponseEvent* event) {
    AdSourceUtils::getInstance()->googleS2SAPICallback(event);
}

} // namespace

AdSourceUtils* AdSourceUtils::_instance = nullptr;

AdSourceUtils* AdSourceUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdSourceUtils(); // lives as long as the process
    return _instance;
}

AdSourceUtils::AdSourceUtils() {
    engine::log("adsource::AdSourceUtils created");
    bestSource = data()->getMaxPrioritySource();
    engine::safeRetain(bestSource);
}

AdSourceUtils::~AdSourceUtils() {
    engine::safeRelease(bestSource);
}

void AdSourceUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

bool AdSourceUtils::passesGate() const {
    return KorvathFile::getInstance()->getFirstVersionCode() >=
           KorvathAppConfig::getInstance()->getAdSourceStartAppVersion();
}

void AdSourceUtils::requestAllSource() {
    engine::log("adsource::AdSourceUtils::requestAllSource");
    if (!passesGate()) return;
    if (!data()->isSourceRequestFinished(AdSourceFromType_FacebookApi) &&
        states()->isNetNeedSend(ADSOURCE_NET_TYPE_FACEBOOK_API)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_FACEBOOK_API, ADSOURCE_NET_STATE_SENDING);
        AdSourcePlatformUtils::callFacebookApi();
    }
    if (KorvathAppConfig::getInstance()->isRequestGoogleS2S()) callGoogleS2SAPI();
    callS2SApi();
    if (!data()->isSourceRequestFinished(AdSourceFromType_GoogleReferrer) &&
        states()->isNetNeedSend(ADSOURCE_NET_TYPE_GOOGLE_REFERRER_API)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_GOOGLE_REFERRER_API, ADSOURCE_NET_STATE_SENDING);
        AdSourcePlatformUtils::callGoogleReferrerApi();
    }
    AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
}

void AdSourceUtils::platformCallback_onFacebookApiGot(const std::string& text) {
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_FACEBOOK_API, ADSOURCE_NET_STATE_ANSWERED);
    const auto finished = [] { data()->setSourceReuestFinished(AdSourceFromType_FacebookApi); };
    if (text.empty() || text == "null") return finished();
    std::string from, creative, country, campaign, link;
    float price = 0;
    parseFacebookApiReferrer(text, from, creative, country, price, campaign, link);
    takeSource("facebook_api",
               AdSource::create(AdSourceFromType_FacebookApi, "facebook", from, creative, country, price,
                                campaign, link),
               finished);
}

void AdSourceUtils::receiveReferrer(const std::string& api, const std::string& referrer,
                                    const std::string& channel, const std::function<void()>& alsoStore) {
    std::string from, creative, country, campaign, link;
    float price = 0;
    if (channel == "facebook")
        parseFacebookApiReferrer(referrer, from, creative, country, price, campaign, link);
    takeSource(api,
               AdSource::create(AdSourceFromType_GoogleReferrer, channel, from, creative, country, price,
                                campaign, link),
               alsoStore);
}

void AdSourceUtils::platformCallback_onGoogleReferrerApiGot(const std::string& referrer) {
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GOOGLE_REFERRER_API, ADSOURCE_NET_STATE_ANSWERED);
    receiveReferrer("google_ref_api", referrer, parseGoogleReferrerApi(referrer),
                    [] { data()->setSourceReuestFinished(AdSourceFromType_GoogleReferrer); });
}

void AdSourceUtils::platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer) {
    receiveReferrer("broadcast", referrer, parseGoogleReferrerBoradcast(referrer), nullptr);
}

void AdSourceUtils::receiveAdSource(const std::string& api, AdSource* source) {
    takeSource(api, source, nullptr);
}

// The record, the best record when it changes and the caller's flags go to the store in one
// write before anything is reported: a process killed once a report has left neither asks for
// the source again nor loses a new best source.
void AdSourceUtils::takeSource(const std::string& api, AdSource* source,
                               const std::function<void()>& alsoStore) {
    const bool taken = source && passesGate();
    {
        engine::UserDefault::Batch batch;
        if (alsoStore) alsoStore();
        if (taken) {
            data()->saveAdSource(source);
            if (_isNeedUpdateSource(source, bestSource)) data()->saveMaxPrioritySource(source);
            data()->setLogSynched(false);
        }
    }
    if (!taken) return;
    ad::AdWorthLogSender::getInstance()->onAdSourceGot(api, source->channel, source->subChannelFrom,
                                                       source->subChannelCreative, source->country,
                                                       source->price, "");
    qorAnalytics::QorGoogleAnalytics::getInstance()->onAdSourceGot(
        api, source->channel, source->subChannelFrom, source->subChannelCreative, source->country,
        source->price, source->campaignId, source->getProcessedFbDeeplink());
    _updateMaxPrioritySource(source);
    ignoreS2SUser();
    KorvathRetained::getInstance()->resetSendDay();
    KorvathRetained::getInstance()->handSendRequest();
}

bool AdSourceUtils::_isNeedUpdateSource(const AdSource* candidate, const AdSource* current) const {
    if (!candidate) return false;
    if (!current || current->fromType == AdSourceFromType_Unset) return true;
    return candidate->getPriority() > current->getPriority();
}

bool AdSourceUtils::_updateMaxPrioritySource(AdSource* source) {
    if (!_isNeedUpdateSource(source, bestSource)) return false;
    engine::safeRetain(source);
    engine::safeRelease(bestSource);
    bestSource = source;
    data()->saveMaxPrioritySource(bestSource);
    if (!bestSource->country.empty())
        ad::AdWorthUtils::getInstance()->refreshOnCountryChanged(bestSource->country);
    AdSourcePlatformUtils::sendUserRetain();
    return true;
}

// The JSON goes encoded as a query value: outside texts in it ("&", "+", "#") would otherwise
// cut or change the query; the gateway decodes the same JSON.
void AdSourceUtils::sendToGateway(int act, const json11::Json& payload,
                                  const std::function<void(const std::string&)>& handler) {
    GameToolNet::getInstance()->sendHttp(act,
                                         "&data=[" + UrlEncodeHelper::url_encode(payload.dump()) + "]&test=1",
                                         handler, kRetries, kRetryDelaySeconds);
}

void AdSourceUtils::unityLog(const std::string& text, const std::string& userId) const {
    const long seconds = static_cast<long>(KorvathSystem::wallClock());
    UnityEventManager::GetUnityEventManager()->UnityS2SSendLog(text + userId + "_" +
                                                               to_string_unityonly(seconds));
}

void AdSourceUtils::callS2SApi() {
    if (data()->isSourceRequestFinished(AdSourceFromType_S2S) ||
        !states()->isNetNeedSend(ADSOURCE_NET_TYPE_S2S))
        return;
    const std::string idfa = setting(kIdfaKey);
    if (idfa.empty()) return;
    qorAnalytics::QorGoogleAnalytics::getInstance()->onGotUserIDFA(idfa);
    const std::string userId = KorvathFile::getInstance()->getRandomUUID();
    const json11::Json payload =
        json11::Json::object{{"ia", idfa}, {"pn", KorvathPlatform::getPackageName()}, {"ud", userId}};
    unityLog("adsourceS2S_RequestStart_", userId);
    data()->addAndSaveLog("callS2SApi_start");
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_SENDING);
    sendToGateway(NET_ACT_INSTALL_SOURCE_S2S, payload,
                  [userId](const std::string& reply) { getInstance()->onS2SApiResponse(reply, userId); });
}

void AdSourceUtils::onS2SApiResponse(const std::string& reply, const std::string& userId) {
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    if (!error.empty() || !json["status"].is_number() || json["status"].number_value() != 1) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_FAILED);
        unityLog("adsourceS2S_Response_Error_", userId);
        return;
    }
    const json11::Json::array& entries = json["data"].array_items();
    std::vector<std::string> item;
    for (const json11::Json& entry : entries)
        item.push_back(entry.string_value());
    if (item.size() != 9 && item.size() != 6) {
        unityLog("adsourceS2S_Response_JsonLenError_", userId);
        return;
    }
    const bool nine = item.size() == 9;
    // Where the two layouts keep the install time and the three Unity texts.
    const size_t installTime = nine ? 8 : 5;
    const size_t unityIds = nine ? 5 : 2;
    AdSource* source = nullptr;
    if (!item[0].empty())
        source = nine ? AdSource::create(AdSourceFromType_S2S, item[0], item[1], item[2], item[3],
                                         leadingPrice(item[4]), item[5], "")
                      : AdSource::create(AdSourceFromType_S2S, item[0], item[1], "", "", 0, item[2], "");
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    takeSource("s2s", source, [&] {
        engine::UserDefault::getInstance()->setIntegerForKey(kInstallTimeKey, leadingInt(item[installTime]));
        unity->SaveActData(item[unityIds], item[unityIds + 1], item[unityIds + 2]);
        data()->addAndSaveLog("callS2SApi_finish", reply);
        data()->setSourceReuestFinished(AdSourceFromType_S2S);
    });
    unityLog(nine ? "adsourceS2S_Response_OKSaveID9_" : "adsourceS2S_Response_OKSaveID6_", userId);
    unity->SendSessionEventByAuto();
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_ANSWERED);
}

void AdSourceUtils::callGoogleS2SAPI() {
    if (googleS2SReplies >= kMaxGoogleS2SReplies || !states()->isNetNeedSend(ADSOURCE_NET_TYPE_GOOGLE_S2S) ||
        data()->isSourceRequestFinished(AdSourceFromType_GoogleS2S))
        return;
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GOOGLE_S2S, ADSOURCE_NET_STATE_SENDING);
    KorvathAppConfig* config = KorvathAppConfig::getInstance();
    SendFirstOpenEvent(config->getGoogleS2SDeviceToken().c_str(), config->getGoogleS2SLinkId().c_str(),
                       onGoogleS2SReply);
}

void AdSourceUtils::googleS2SAPICallback(AdMobResponseEvent* event) {
    ++googleS2SReplies;
    if (event && event->GetResultType() == S2SRESULT_TYPE_NOT_ATTRIBUTED) {
        data()->setSourceReuestFinished(AdSourceFromType_GoogleS2S);
    } else if (event && event->GetResultType() == S2SRESULT_TYPE_ATTRIBUTED) {
        takeSource("google_s2s_api",
                   AdSource::create(AdSourceFromType_GoogleS2S, event->GetChannel(), event->GetSubchannel(),
                                    event->GetMaterial(), event->GetCountry(), event->GetPrice(), "", ""),
                   [] { data()->setSourceReuestFinished(AdSourceFromType_GoogleS2S); });
    }
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GOOGLE_S2S, ADSOURCE_NET_STATE_ANSWERED);
}

void AdSourceUtils::ignoreS2SUser() {
    if (data()->isIgnoreS2SRequestSent() || !states()->isNetNeedSend(ADSOURCE_NET_TYPE_IGNORE_S2S)) return;
    if (bestSource->getPriority() <= AdSource::getPriorityByFromType(AdSourceFromType_S2S)) return;
    AdSource* s2s = data()->getSource(AdSourceFromType_S2S);
    if (!s2s || s2s->channel.empty()) return;
    const std::string idfa = setting(kIdfaKey);
    if (idfa.empty()) return;
    const json11::Json payload =
        json11::Json::object{{"cn", s2s->channel}, {"ia", idfa}, {"pn", KorvathPlatform::getPackageName()}};
    data()->addAndSaveLog("ignoreS2SUser_start");
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_IGNORE_S2S, ADSOURCE_NET_STATE_SENDING);
    sendToGateway(NET_ACT_INSTALL_SOURCE_IGNORE, payload,
                  [](const std::string& reply) { getInstance()->onIgnoreS2SUserResponse(reply); });
}

void AdSourceUtils::onIgnoreS2SUserResponse(const std::string& reply) {
    data()->addAndSaveLog("ignoreS2SUser_finish", reply);
    if (succeeded(reply)) {
        data()->onIgnoreS2SRequestSent();
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_IGNORE_S2S, ADSOURCE_NET_STATE_ANSWERED);
    } else {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_IGNORE_S2S, ADSOURCE_NET_STATE_FAILED);
    }
}

std::string AdSourceUtils::buildUploadEntries() const {
    json11::Json::array entries;
    entries.push_back(KorvathPlatform::getLongForKey(kServerLoginDateKey, 0));
    entries.push_back(KorvathFile::getInstance()->getRandomUUID());
    entries.push_back(setting(kIdfaRealKey));
    const auto add = [&entries](const AdSource* source, bool withChannel) {
        if (withChannel) entries.push_back(source->channel);
        entries.push_back(source->subChannelFrom);
        entries.push_back(source->subChannelCreative);
        entries.push_back(source->country);
        entries.push_back(static_cast<double>(source->price));
    };
    add(bestSource, true);
    for (int i = 0; i < 4; ++i)
        entries.push_back("");
    add(data()->getSource(AdSourceFromType_FacebookApi), false);
    add(data()->getSource(AdSourceFromType_S2S), true);
    add(data()->getSource(AdSourceFromType_Reserved), false);
    add(data()->getSource(AdSourceFromType_GoogleReferrer), false);
    entries.push_back("");
    return json11::Json(entries).dump();
}

void AdSourceUtils::sendLogs() {
    if (data()->isLogSynched()) return;
    if (!states()->isNetNeedSend(ADSOURCE_NET_TYPE_SEND_LOGS)) {
        logChangedDuringUpload = true;
        return;
    }
    if (setting(kIdfaRealKey).empty()) return;
    if (KorvathPlatform::getLongForKey(kServerLoginDateKey, 0) == 0) {
        AdSourcePlatformUtils::requestServerDate();
        return;
    }
    std::string error;
    const json11::Json entries = json11::Json::parse(buildUploadEntries(), error);
    const json11::Json payload =
        json11::Json::object{{"i", entries}, {"p", KorvathPlatform::getPackageName()}};
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_SEND_LOGS, ADSOURCE_NET_STATE_SENDING);
    sendToGateway(NET_ACT_INSTALL_SOURCE_LOGS, payload,
                  [](const std::string& reply) { getInstance()->onSendLogsResponse(reply); });
}

void AdSourceUtils::onSendLogsResponse(const std::string& reply) {
    if (!succeeded(reply)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_SEND_LOGS, ADSOURCE_NET_STATE_FAILED);
        return;
    }
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_SEND_LOGS, ADSOURCE_NET_STATE_ANSWERED);
    if (logChangedDuringUpload) {
        logChangedDuringUpload = false;
    } else {
        data()->setLogSynched(true);
    }
}

std::string AdSourceUtils::getCurrentChannel() const {
    return bestSource ? bestSource->channel : "";
}

std::string AdSourceUtils::getCurrentSubChannelFrom() const {
    return bestSource ? bestSource->subChannelFrom : "";
}

std::string AdSourceUtils::getCurrentSubChannelCreative() const {
    return bestSource ? bestSource->subChannelCreative : "";
}

std::string AdSourceUtils::getCurrentCountry() const {
    return bestSource ? bestSource->country : "";
}

float AdSourceUtils::getCurrentPrice() const {
    return bestSource ? bestSource->price : 0.0f;
}

} // namespace adsource
