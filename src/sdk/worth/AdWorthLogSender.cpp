/*
 * Turns ad, level and app happenings into small JSON records, each marked with a number for its
 * kind, and writes them to the ad log. The on... methods only assemble fields; add() puts in the
 * number and _addOneLog() prints the result. The country and register records are held back by
 * values in the settings store, so those limits outlast a restart. Separate helpers supply a
 * wrapping stored index, a local time text and an HTTP POST that answers through one of two
 * callbacks.
 */
#include "sdk/worth/AdWorthLogSender.h"

#include <ctime>
#include <new>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathSystem.h"

namespace ad {

namespace {

// The register record's SDK version.
constexpr int kSdkVersion = 4;

} // namespace

AdWorthLogSender* AdWorthLogSender::_instance = nullptr;

AdWorthLogSender* AdWorthLogSender::getInstance() {
    if (!_instance) {
        // Stored before init() is called; if the allocation fails the caller gets null and a later
        // call tries again.
        _instance = new (std::nothrow) AdWorthLogSender(); // lives as long as the process
        if (_instance) _instance->init();
    }
    return _instance;
}

AdWorthLogSender::AdWorthLogSender() {
    engine::log("ad::AdWorthLogSender created");
}

void AdWorthLogSender::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthLogSender::init() {
    _logs.clear();
}

void AdWorthLogSender::add(int id, Record record) {
    // The record is a copy, so the caller's is untouched, and a field already named "id" would be
    // replaced. Level 7 started gives id 3 with level_id 7.
    record["id"] = id;
    _addOneLog(record);
}

void AdWorthLogSender::_addOneLog(const Record& record) {
    KorvathTool::AdLog("AdWorthLogSender: %s", json11::Json(record).dump().c_str());
}

void AdWorthLogSender::onAdWorthCountryGot(const std::string& country) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string last = store->getStringForKey(kCountryKey, "");
    // Only the last country is remembered, so US, US, DE, US makes three records: US, DE and US
    // again. An empty stored value never counts as a repeat, so the first country is recorded.
    if (!last.empty() && last == country) return;
    store->setStringForKey(kCountryKey, country);
    add(2, {{"country", country}});
}

void AdWorthLogSender::_registUser() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kRegisteredKey, false)) return;
    KorvathFile* file = KorvathFile::getInstance();
    Record record{{"first_ver", file->getFirstVersionCode()},
                  {"first_login_time", file->getFirstLaunchSec()},
                  {"sdk_ver", kSdkVersion}};
    // The flag is set before the record is added, and later calls, in later runs too, stop at the
    // check above while it stays stored.
    store->setBoolForKey(kRegisteredKey, true);
    add(1, record);
}

void AdWorthLogSender::onLevelStart(int level) {
    add(3, {{"level_id", level}});
}

void AdWorthLogSender::onAdLoadSuccessed(const std::string& adId) {
    add(4, {{"ad_id", adId}, {"result", 1}});
}

void AdWorthLogSender::onAdLoadFailed(const std::string& adId, bool flag, const std::string& error) {
    // Kind 4 covers every load outcome: result 1 is a success, 2 a failure with the flag set, 3
    // any other failure. The error text is kept only with 3; with the flag set it is dropped.
    if (flag) return add(4, {{"ad_id", adId}, {"result", 2}});
    add(4, {{"ad_id", adId}, {"result", 3}, {"err_msg", error}});
}

void AdWorthLogSender::onAdShow(const std::string& adId) {
    add(5, {{"ad_id", adId}});
}

void AdWorthLogSender::onAdClicked(const std::string& adId) {
    add(6, {{"ad_id", adId}});
}

void AdWorthLogSender::onAdSourceGot(const std::string& api, const std::string& channel,
                                     const std::string& subChannelFrom, const std::string& subChannelCreative,
                                     const std::string& country, float price, const std::string& info) {
    // The price is widened from float, so the printed number shows the float's real value: 0.1
    // appears as 0.10000000149011612.
    add(7, {{"api", api},
            {"channel", channel},
            {"sub_channel_from", subChannelFrom},
            {"sub_channel_creative", subChannelCreative},
            {"country", country},
            {"price", static_cast<double>(price)},
            {"info", info}});
}

void AdWorthLogSender::onAdShouldShow_Banner() {
    // Banner and interstitial share kind 8 and differ only in ad_type, 1 for a banner and 2 for an
    // interstitial.
    add(8, {{"ad_type", 1}});
}

void AdWorthLogSender::onAdShouldShow_Interstitial() {
    add(8, {{"ad_type", 2}});
}

void AdWorthLogSender::onAppResume() {
    engine::log("ad::AdWorthLogSender::onAppResume");
    add(9);
}

void AdWorthLogSender::onAppPause() {
    engine::log("ad::AdWorthLogSender::onAppPause");
    add(10);
}

// The second argument has no name because it is not recorded; only the address is.
void AdWorthLogSender::onGotIPAndServerTime(const std::string& address, int) {
    add(11, {{"ip", address}});
}

int AdWorthLogSender::_logIndex() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // In 64 bits: a stored INT_MAX must wrap to 0, not overflow.
    long long next = static_cast<long long>(store->getIntegerForKey(kLogIndexKey, 0)) + 1;
    // The first call on an empty store gives 1. Once the stored index is kLastLogIndex the next
    // call stores and returns 0, and counting goes on from there, so an index is unique only
    // within one round.
    if (next > kLastLogIndex) next = 0;
    store->setIntegerForKey(kLogIndexKey, static_cast<int>(next));
    return static_cast<int>(next);
}

std::string AdWorthLogSender::_localTime() const {
    const std::tm local = KorvathSystem::localTime(static_cast<std::time_t>(KorvathSystem::wallClock()));
    char text[32];
    // Spelled out rather than "%X", whose form follows the locale.
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The text is 19 characters long and fits the buffer with its final zero. The length from
    // strftime leaves that zero out, and would be 0, giving an empty string, if the text did not
    // fit.
    return std::string(text, length);
}

void AdWorthLogSender::_postDataToServer(const std::string& url, const std::string& data,
                                         const std::function<void()>& success,
                                         const std::function<void()>& failure) {
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request) {
        // Without a request no response callback will ever run, so the failure is reported here,
        // before the function returns.
        if (failure) failure();
        return;
    }
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(url);
    request->setRequestData(data.data(), data.size());
    // Both callbacks are captured by value, because the references passed in may be gone by the
    // time the answer arrives.
    request->setResponseCallback([success, failure](engine::HttpClient*, engine::HttpResponse* response) {
        bool ok = false;
        if (response && response->isSucceed() && response->getResponseCode() == 200) {
            const std::vector<char>& body = response->getResponseData();
            // The body must be exactly "ok": "ok" with a line break after it counts as a failure,
            // as do a missing response and any status other than 200, even 204.
            ok = std::string(body.begin(), body.end()) == "ok";
        }
        const std::function<void()>& outcome = ok ? success : failure;
        if (outcome) outcome();
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up this function's own reference, which must last until send() has been handed the
    // request.
    request->release();
}

} // namespace ad
