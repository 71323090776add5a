/*
 * Reports app events to an ad conversion service and hands the outcome to the sender's callback.
 * SendAdMobEvent files the event under a running number, and GetUnixTimeAndIP asks one service,
 * then a second if needed, for the address and the server time. PaseTimeSeverData composes the
 * conversion URL from them and SendS2SRequest posts it; onConversionResponse sorts the reply into
 * attributed, not attributed or failed. _pending links the steps: the lookup replies carry just
 * the number, and the entry goes when the conversion request has been handed over or the lookup
 * has failed.
 */
#include "sdk/AdSource/AdMobNetWork.h"

#include <cstdint>
#include <new>
#include <vector>

#include <json11.hpp>

#include "engine/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "numbertext/NumberText.h"
#include "sdk/AdSource/AdMobCountries.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace {

constexpr const char* kChannel = "GoogleS2S";

// A reply counts when the transfer succeeded and the status is 200; a null response or a 404 with
// a readable body does not.
bool counts(const engine::HttpResponse* response) {
    return response && response->isSucceed() && response->getResponseCode() == 200;
}

std::string bodyOf(const engine::HttpResponse* response) {
    if (!response) return "";
    const std::vector<char>& data = response->getResponseData();
    return std::string(data.begin(), data.end());
}

void get(const std::string& url, const engine::HttpRequest::Callback& done) {
    engine::HttpRequest* request = new (std::nothrow) engine::HttpRequest();
    if (!request) return;
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setResponseCallback(done);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

// The callers pass an event on their own stack, so the pointer is good during the call alone; a
// callback must copy what it wants to keep.
void report(AdMobResponseCallback callback, AdMobResponseEvent& event) {
    if (callback) callback(&event);
}

void fail(AdMobResponseCallback callback, const std::string& message) {
    // A failed event has no names and a price of 0. The "[err N]" prefix of the message tells
    // which check gave up.
    AdMobResponseEvent event(nullptr, nullptr, nullptr, nullptr, 0, S2SRESULT_TYPE_FAILED);
    event.SetErrorMsg(message);
    report(callback, event);
}

// The non-empty runs between separators.
std::vector<std::string> pieces(const std::string& text, char separator) {
    // Empty runs do not count: "a__b" cut at '_' gives "a" and "b", and an empty text gives no
    // piece. At the last piece end becomes the text's size, which moves start past it and ends the
    // loop.
    std::vector<std::string> found;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

float leadingNumber(const std::string& text) {
    return adsource::AdSource::narrowPrice(numbertext::leadingDouble(text));
}

// A reported id taken to a 64-bit integer, stopping at the ends of its range.
long long toInt64(double value) {
    // NaN is the one value unequal to itself and becomes 0. The upper test is >= because 2^63 is
    // already one more than INT64_MAX, and casting a double outside the range is undefined.
    if (value != value) return 0;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    if (value >= 9223372036854775808.0) return INT64_MAX;
    return static_cast<long long>(value);
}

// An ad event of the reply: the campaign name, decoded when it has the operator's layout.
void reportAdEvent(AdMobResponseCallback callback, const json11::Json& adEvent) {
    const std::string material = std::to_string(toInt64(adEvent["external_customer_id"].number_value()));
    const std::string campaign = adEvent["campaign_name"].string_value();
    const std::vector<std::string> byUnderscore = pieces(campaign, '_');
    const std::vector<std::string> byAt = pieces(campaign, '@');
    const std::vector<std::string> byAmpersand = pieces(campaign, '&');
    // The three counts must fit together, 8 runs by '_', 3 by '@' and 3 by '&'. With "0.5" between
    // the '@' signs and "3" between the '&' signs the price is 0.5 * 3 = 1.5.
    if (byUnderscore.size() == 8 && byAt.size() == 3 && byAmpersand.size() == 3) {
        // Pieces are not empty, so substr(1) cannot throw; it drops the first character before the
        // lookup. An unknown name gives an empty country, not a null one.
        const std::string country = admobcountries::codeForName(byUnderscore[0].substr(1));
        const float price = leadingNumber(byAt[1]) * leadingNumber(byAmpersand[1]);
        AdMobResponseEvent event(kChannel, campaign.c_str(), material.c_str(), country.c_str(), price,
                                 S2SRESULT_TYPE_ATTRIBUTED);
        report(callback, event);
    } else if (!campaign.empty()) {
        // A name in another layout still counts as attributed, but goes out as it is, without
        // material, country or price.
        AdMobResponseEvent event(kChannel, campaign.c_str(), nullptr, nullptr, 0, S2SRESULT_TYPE_ATTRIBUTED);
        report(callback, event);
    } else {
        fail(callback, "[err 2]:");
    }
}

} // namespace

AdMobNetWork* AdMobNetWork::_instance = nullptr;

// The arguments matter just for the call that creates the client. Later calls return the same
// object whatever they pass, which is why the reply handlers can pass nulls.
AdMobNetWork* AdMobNetWork::getInstance(const char* token, const char* linkId) {
    if (!_instance)
        _instance = new (std::nothrow) AdMobNetWork(token, linkId); // lives as long as the process
    return _instance;
}

AdMobNetWork::AdMobNetWork(const char* token, const char* linkId)
    : _devToken(token ? token : ""), _linkId(linkId ? linkId : "") {}

// Replies still on their way hold a number and no pointer to the client, so deleting it leaves
// them nothing dangling. The next getInstance uses its arguments again.
void AdMobNetWork::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdMobNetWork::SendAdMobEvent(const AdMobRequestEvent* event, const std::string& appVersion,
                                  const std::string& osVersion, const std::string& advertisingId,
                                  AdMobResponseCallback callback) {
    // Without an event nothing is filed and the callback does not run.
    if (!event) return;
    const int index = ++_requestCount;
    // Stored before the lookup starts, since the replies find the event by this number.
    _pending[index] = PendingRequest{*event, appVersion, osVersion, advertisingId, callback};
    GetUnixTimeAndIP(index);
}

// The replies find the client anew: a test's new process may have replaced it meanwhile.
void AdMobNetWork::GetUnixTimeAndIP(int index) {
    KorvathGateways* gateways = KorvathGateways::getInstance();
    const std::string fallback = gateways->baseAddress(kOperatorService) + kOperatorPath;
    get(gateways->baseAddress(kTimeService) + kTimePath, [index, fallback](engine::HttpClient*,
                                                                           engine::HttpResponse* response) {
        // The fallback is asked when the first reply does not count or is not JSON; the && keeps
        // an uncounted body from being parsed. The 0 and the 1 tell the parser which service's
        // field names to read.
        if (counts(response) && getInstance(nullptr, nullptr)->PaseTimeSeverData(bodyOf(response), 0, index))
            return;
        get(fallback, [index](engine::HttpClient*, engine::HttpResponse* second) {
            AdMobNetWork* client = getInstance(nullptr, nullptr);
            if (!counts(second) || !client->PaseTimeSeverData(bodyOf(second), 1, index))
                client->failLookup(index);
        });
    });
}

void AdMobNetWork::failLookup(int index) {
    auto pending = _pending.find(index);
    if (pending == _pending.end()) return;
    // The callback is taken out before the entry is erased, and runs after that: it may send a new
    // event, which changes the map.
    const AdMobResponseCallback callback = pending->second.callback;
    _pending.erase(pending);
    fail(callback, "[err 5]: ip time");
}

// False means that the body is not JSON, and the caller then tries the next service or gives up.
// An event no longer pending still returns true, because the lookup itself worked.
bool AdMobNetWork::PaseTimeSeverData(const std::string& body, int source, int index) {
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) {
        engine::log("AdMobNetWork: time reply %d of event %d is not JSON", source, index);
        return false;
    }
    const std::string address = reply[source == 0 ? "client_ip" : "ip"].string_value();
    const int time = reply[source == 0 ? "unixtime" : "time"].int_value();
    // Comes before the search for the event, so the analytics get the address and time even when
    // the entry is gone.
    qorAnalytics::QorGoogleAnalytics::getInstance()->onGotIPAndServerTime(address, std::to_string(time));
    auto pending = _pending.find(index);
    if (pending == _pending.end()) return true;
    const std::string url = composeUrl(pending->second, time);
    // The callback is passed by value, as SendS2SRequest erases the entry it comes from.
    SendS2SRequest(url.c_str(), address.c_str(), pending->second.callback, index);
    return true;
}

// Every value is encoded: the API's query must carry "&", "+", "#" or spaces in a name or a
// device fact as text. No length cap: a cut URL would report something else.
std::string AdMobNetWork::composeUrl(const PendingRequest& request, int serverTime) const {
    const AdMobRequestEvent& event = request.event;
    const S2SEVENT_TYPE type = event.GetEventType();
    const auto value = [](const std::string& text) { return UrlEncodeHelper::url_encode(text); };
    std::string url = KorvathGateways::getInstance()->baseAddress(kConversionService);
    url += "/pagead/conversion/app/1.0?dev_token=" + value(_devToken) + "&link_id=" + value(_linkId);
    // A custom event has the fixed type "custom" and its name in a second parameter; for the other
    // types the name itself is the type.
    url += type == S2SEVENT_TYPE_CUSTOM ? "&&app_event_type=custom&app_event_name=" : "&app_event_type=";
    url += value(event.GetEventName());
    url += "&rdid=" + value(request.advertisingId) + "&id_type=" + value(kIdType) +
           "&lat=0&app_version=" + value(request.appVersion) + "&os_version=" + value(request.osVersion) +
           "&sdk_version=" + value(request.appVersion);
    // The service's time is in whole seconds, so a constant fraction is added: 1700000000 becomes
    // "1700000000.123456".
    url += "&timestamp=" + value(std::to_string(serverTime) + ".123456");
    // Purchases alone carry a value, written with four decimals and reported in USD.
    if (type == S2SEVENT_TYPE_IN_APP_PURCHASE) {
        url += "&value=" + value(numbertext::fixed(event.GetEventParam1Float(), 4)) + "&currency_code=USD";
    }
    return url;
}

// The event's data is all in the URL's query; the POST gets no body here. The address is not used.
void AdMobNetWork::SendS2SRequest(const char* url, const char*, AdMobResponseCallback callback, int index) {
    engine::HttpRequest* request = new (std::nothrow) engine::HttpRequest();
    if (request) {
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setUrl(url ? url : "");
        request->setResponseCallback([callback](engine::HttpClient*, engine::HttpResponse* response) {
            onConversionResponse(callback, response);
        });
        engine::HttpClient::getInstance()->send(request);
        request->release();
    }
    // The response handler holds its own copy of the callback, so the entry can go before the
    // reply arrives.
    _pending.erase(index);
}

void AdMobNetWork::onConversionResponse(AdMobResponseCallback callback, engine::HttpResponse* response) {
    const std::string body = bodyOf(response);
    // The checks run from the outside in: status, JSON, "ad_events" as an array, then its content.
    // A missing "ad_events" reads as null and so fails as not an array.
    if (!counts(response)) return fail(callback, "[err 4]:" + body);
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return fail(callback, "[err 3]: no Response data");
    const json11::Json& adEvents = reply["ad_events"];
    if (!adEvents.is_array()) return fail(callback, "[err 7]:" + body);
    if (adEvents.array_items().empty()) {
        const json11::Json& errors = reply["errors"];
        const json11::Json& attributed = reply["attributed"];
        const bool hasErrors = errors.is_array() && !errors.array_items().empty();
        // An empty list means "not attributed" when the reply says so plainly: "attributed" must
        // be the boolean false and "errors" must hold nothing. A reply with an empty list and no
        // "attributed" field is a failure.
        if (hasErrors || !attributed.is_bool() || attributed.bool_value())
            return fail(callback, "[err 6]:" + body);
        AdMobResponseEvent event(nullptr, nullptr, nullptr, nullptr, 0, S2SRESULT_TYPE_NOT_ATTRIBUTED);
        return report(callback, event);
    }
    // The list has at least one entry here, and the first alone is reported, so the callback runs
    // once per reply.
    const json11::Json& first = adEvents.array_items()[0];
    if (!first.is_object()) return fail(callback, "[err 1]:" + body);
    reportAdEvent(callback, first);
}
