// The Google conversion client and its senders against a local peer standing in for the time
// service, the operator's address page and the API: the lookup and its fall-back, the URL of
// each kind of event, and what the API's reply makes of the install.
#include "sdk/AdSource/AdMobNetWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/UserDefault.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "sdk/AdSource/GoogleS2SEvents.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/support/GatewayTest.h"

namespace {

// The event's values are copied out while the callback runs, so the tests can compare them later
// without depending on how long the event lives.
struct Outcome {
    int callback;
    S2SRESULT_TYPE result;
    std::string channel, subchannel, material, country, error;
    float price;
};
// Shared by the whole file because the callbacks are plain function pointers with no room for a
// test object. The fixture empties it before and after each test, and a test with several rounds
// has to clear it between them.
std::vector<Outcome> outcomes;

// Each N makes a function of its own with its number built in. That is how a test sees which
// callback an outcome reached, although the event does not say.
template <int N> void keepOutcome(AdMobResponseEvent* event) {
    outcomes.push_back({N, event->GetResultType(), event->GetChannel(), event->GetSubchannel(),
                        event->GetMaterial(), event->GetCountry(), event->GetErrorMsg(), event->GetPrice()});
}

// Written out here, unlike the two lookup paths, which come from the client's constants: if the
// client posted elsewhere, the peer would answer 404 and posted() would stay empty.
constexpr const char* kConversionPath = "/pagead/conversion/app/1.0";

class AdMobNetWorkTest : public gatewaytest::GatewayTest {
protected:
    // The base class goes first, because the lines after it already use the peer.
    void SetUp() override {
        GatewayTest::SetUp();
        outcomes.clear();
        // Both services point to the same peer, so the handler has to tell them apart by path.
        KorvathGateways::getInstance()->setBaseAddress(AdMobNetWork::kConversionService, peer->base());
        KorvathGateways::getInstance()->setBaseAddress(AdMobNetWork::kTimeService, peer->base());
        // With an advertising id already stored, a send can start at once. The test about waiting
        // deletes it again.
        engine::UserDefault::getInstance()->setStringForKey(IDFATool::kStoreKey, "ad-id");
        serve();
    }
    void TearDown() override {
        outcomes.clear();
        GatewayTest::TearDown();
    }
    // The peer's answers by path; anything else is a 404.
    void serve(peertest::PeerReply time = {200, "{\"client_ip\":\"1.2.3.4\",\"unixtime\":1700000123}"},
               peertest::PeerReply page = {404},
               peertest::PeerReply api = {200, "{\"ad_events\":[],\"attributed\":false}"}) {
        // The replies are captured by value because the handler runs for later requests, after
        // serve has returned. A further call replaces all three answers, and those not given go
        // back to their defaults: serve({500}, {503}) fails both lookups but leaves the API's
        // normal reply.
        peer->setHandler([=](const peertest::PeerRequest& request) {
            if (request.path == AdMobNetWork::kTimePath) return time;
            if (request.path == AdMobNetWork::kOperatorPath) return page;
            if (request.path == kConversionPath) return api;
            return peertest::PeerReply(404);
        });
    }
    // The queries the API was posted, in order.
    std::vector<std::string> posted() const {
        std::vector<std::string> queries;
        for (const peertest::PeerRequest& request : peer->requests()) {
            // Lookups are skipped here. The list goes back to the start of the test, and clearing
            // outcomes does not shorten it.
            if (request.path != kConversionPath) continue;
            EXPECT_EQ(request.method, "POST");
            // The data travels in the URL even though the method is POST, so the query is cut from
            // the target. Without a question mark, npos + 1 wraps to 0 and the whole target is
            // kept, which then fails the comparison visibly.
            queries.push_back(request.target.substr(request.target.find('?') + 1));
        }
        return queries;
    }
    // The expected URLs use this one value twice, as app_version and as sdk_version.
    static std::string firstVersion() {
        return std::to_string(KorvathUserData::getInstance()->getFirstAppVersion());
    }
    static std::string paths(const std::vector<peertest::PeerRequest>& requests) {
        std::string all;
        for (const peertest::PeerRequest& request : requests)
            all += request.method + " " + request.path + ";";
        return all;
    }
    // Hands a reply straight to the client's response handler, without lookup or network, so the
    // rows of a table can be run one after another. The callback has run by the time this returns,
    // since the tests read outcomes right after it.
    static void answer(const std::string& body, int status = 200) {
        engine::HttpRequest* request = new engine::HttpRequest();
        engine::HttpResponse* response = new engine::HttpResponse(request);
        response->setSucceed(status == 200);
        response->setResponseCode(status);
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        AdMobNetWork::onConversionResponse(keepOutcome<1>, response);
        // Objects made with new start with one reference held by their maker, so both are released
        // here once the handler is done with them.
        response->release();
        request->release();
    }
};

TEST_F(AdMobNetWorkTest, AFirstOpenLooksUpTheTimeThenPostsItsUrl) {
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    ASSERT_TRUE(peertest::settle());
    // A second round is needed because the post goes out after the lookup's reply has arrived.
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(paths(peer->requests()), std::string("GET /api/ip;POST ") + kConversionPath + ";");
    ASSERT_EQ(posted().size(), 1u);
    // The seconds come from the unixtime of the default reply. The fraction .123456 does not
    // depend on the lookup: a time of 42 gives 42.123456 in the fall-back test.
    EXPECT_EQ(posted()[0],
              "dev_token=tok&link_id=link&app_event_type=first_open&rdid=ad-id&id_type=advertisingid"
              "&lat=0&app_version=" +
                  firstVersion() + "&os_version=" + std::to_string(KorvathPlatform::getAndroidAPIVersion()) +
                  "&sdk_version=" + firstVersion() + "&timestamp=1700000123.123456");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, S2SRESULT_TYPE_NOT_ATTRIBUTED);
    // The peer saw two exchanges but the count is 1, so it counts events and leaves lookups out.
    // The null arguments fetch the client that the send has already set up.
    EXPECT_EQ(AdMobNetWork::getInstance(nullptr, nullptr)->getRequestCount(), 1);
    EXPECT_EQ(AdMobNetWork::getInstance(nullptr, nullptr)->getPendingCount(), 0u);
}

TEST_F(AdMobNetWorkTest, EachKindOfEventHasItsQueryAndTheFirstTokenHolds) {
    // The first call fixes the token and link id. The calls after it pass others, yet all four
    // queries are expected to start with "dev_token=first&link_id=l1".
    SendGoogleEventInAppPurchase("first", "l1", nullptr, 0.99f);
    SendCustomEvent("second", "l2", "", nullptr);
    SendGoogleEvent("third", "l3", nullptr, S2SEVENT_TYPE_NONE);
    SendGoogleEvent("third", "l3", nullptr, S2SEVENT_TYPE_SESSION_START);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    std::vector<std::string> queries = posted();
    ASSERT_EQ(queries.size(), 4u);
    // The four sends overlap, so their order at the peer is not part of the contract. Both lists
    // are sorted before they are compared.
    std::sort(queries.begin(), queries.end());
    const std::string tail = "&rdid=ad-id&id_type=advertisingid&lat=0&app_version=" + firstVersion() +
                             "&os_version=" + std::to_string(KorvathPlatform::getAndroidAPIVersion()) +
                             "&sdk_version=" + firstVersion() + "&timestamp=1700000123.123456";
    const std::string head = "dev_token=first&link_id=l1";
    // What differs by kind: the custom form has a double & and a name field, kept even when the
    // name is empty; a type of NONE leaves app_event_type empty; a purchase adds its price after
    // the timestamp with four decimals, 0.99 becoming 0.9900.
    std::vector<std::string> expected = {
        head + "&&app_event_type=custom&app_event_name=" + tail,
        head + "&app_event_type=" + tail,
        head + "&app_event_type=in_app_purchase" + tail + "&value=0.9900&currency_code=USD",
        head + "&app_event_type=session_start" + tail,
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(queries, expected);
    EXPECT_EQ(AdMobNetWork::getInstance(nullptr, nullptr)->getRequestCount(), 4);
}

TEST_F(AdMobNetWorkTest, ASendWaitsForTheAdvertisingId) {
    engine::UserDefault::getInstance()->deleteValueForKey(IDFATool::kStoreKey);
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    // While the id is missing nothing goes out at all, not even the time lookup. Once it is
    // stored, the waiting send goes on within the next second of the test's clock, without a new
    // call.
    runClock(1.5);
    EXPECT_EQ(peer->requestCount(), 0u);
    engine::UserDefault::getInstance()->setStringForKey(IDFATool::kStoreKey, "late-id");
    runClock(1.0);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_NE(posted()[0].find("&rdid=late-id&"), std::string::npos);
}

TEST_F(AdMobNetWorkTest, TheOperatorsPageStandsInForTheTimeServiceAndTwoFailuresReportIt) {
    // A 500 from the time service sends the client to the operator's page, whose reply has its
    // time in "time" instead of "unixtime". That makes three rounds: the failed lookup, the page
    // and the post.
    serve({500}, {200, "{\"ip\":\"5.6.7.8\",\"time\":42}"});
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(posted().size(), 1u);
    EXPECT_NE(posted()[0].find("&timestamp=42.123456"), std::string::npos);
    ASSERT_EQ(outcomes.size(), 1u);

    outcomes.clear();
    // Now both lookups fail. Without a time there is no URL to post, so the callback gets the
    // failure directly.
    serve({500}, {503});
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, S2SRESULT_TYPE_FAILED);
    EXPECT_EQ(outcomes[0].error, "[err 5]: ip time");
    // The one query is left from the first half of the test.
    EXPECT_EQ(posted().size(), 1u) << "nothing more reached the API";

    EXPECT_EQ(AdMobNetWork::getInstance(nullptr, nullptr)->getPendingCount(), 0u) << "each request ended";
}

TEST_F(AdMobNetWorkTest, ALookupReplyThatIsNotJsonCountsAsAFailedLookup) {
    // The status is 200 here, so the client has to judge the body as well and treat text it cannot
    // parse like a failed request.
    serve({200, "not json"}, {200, "{\"ip\":\"5.6.7.8\",\"time\":42}"});
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(posted().size(), 1u) << "the operator's page answered in its place";
    EXPECT_NE(posted()[0].find("&timestamp=42.123456"), std::string::npos);

    outcomes.clear();
    serve({200, "not json"}, {200, "<html>"});
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].error, "[err 5]: ip time");
    EXPECT_EQ(posted().size(), 1u);
    EXPECT_EQ(AdMobNetWork::getInstance(nullptr, nullptr)->getPendingCount(), 0u);
}

// Each request keeps its own device facts and callback: a later send, with no callback at all
// (a worth event), neither changes what an earlier one carries nor takes its outcome.
TEST_F(AdMobNetWorkTest, OverlappingSendsEachCarryTheirOwnFactsAndReachTheirOwnCallback) {
    AdMobNetWork* client = AdMobNetWork::getInstance("tok", "link");
    const AdMobRequestEvent open(S2SEVENT_TYPE_FIRST_OPEN, nullptr);
    // The three sends start before any reply arrives, so facts or a callback kept once for the
    // whole client would be overwritten by the last call. Each version number comes back twice in
    // its own query, as app_version and sdk_version.
    client->SendAdMobEvent(&open, "11", "29", "id-a", keepOutcome<1>);
    client->SendAdMobEvent(&open, "12", "30", "id-b", nullptr);
    client->SendAdMobEvent(&open, "13", "31", "id-c", keepOutcome<2>);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    std::vector<std::string> facts;
    for (const std::string& query : posted()) {
        const size_t from = query.find("&rdid=");
        // Cuts out the part from rdid up to the timestamp, which holds what differs between the
        // sends; the rest is the same for all three.
        facts.push_back(query.substr(from, query.find("&timestamp=") - from));
    }
    std::sort(facts.begin(), facts.end());
    EXPECT_EQ(facts,
              (std::vector<std::string>{
                  "&rdid=id-a&id_type=advertisingid&lat=0&app_version=11&os_version=29&sdk_version=11",
                  "&rdid=id-b&id_type=advertisingid&lat=0&app_version=12&os_version=30&sdk_version=12",
                  "&rdid=id-c&id_type=advertisingid&lat=0&app_version=13&os_version=31&sdk_version=13"}));
    std::vector<int> reached;
    for (const Outcome& outcome : outcomes)
        reached.push_back(outcome.callback);
    std::sort(reached.begin(), reached.end());
    // The send without a callback adds no entry, and its outcome does not go to one of the other
    // two functions.
    EXPECT_EQ(reached, (std::vector<int>{1, 2}));

    // Through the senders: a worth event without a callback while the first open waits.
    outcomes.clear();
    SendFirstOpenEvent("tok", "link", keepOutcome<1>);
    SendGoogleEvent("tok", "link", nullptr, S2SEVENT_TYPE_VIEW_ITEM);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].callback, 1);
    EXPECT_EQ(outcomes[0].result, S2SRESULT_TYPE_NOT_ATTRIBUTED);
}

// Texts that a query reads as its own ("&", "=", "+", "#", "%", spaces) reach the API as the
// texts they are, whole however long; the token and link id appear in no log line.
TEST_F(AdMobNetWorkTest, EveryValueOfTheUrlIsEncodedAndNothingCutsIt) {
    // The "%41" at the end tests the percent sign itself: left unencoded, it would be decoded to
    // "A" and the comparison below would fail.
    const std::string token = "t&o=k+e#n %41";
    const std::string link = "l/i?n k";
    // The 400 letters make the URL longer than a small fixed buffer would hold, and the last
    // character, several bytes in UTF-8, shows that the end of the name arrives whole.
    const std::string name = "buy & win+" + std::string(400, 'x') + "#名";
    AdMobNetWork* client = AdMobNetWork::getInstance(token.c_str(), link.c_str());
    const AdMobRequestEvent custom(S2SEVENT_TYPE_CUSTOM, name.c_str());
    client->SendAdMobEvent(&custom, "1.2&3", "4 5", "id+6", nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(peertest::settle());
    ASSERT_EQ(posted().size(), 1u);
    std::vector<std::pair<std::string, std::string>> fields;
    // The added & closes the last field, so the loop can cut every field the same way: for
    // "a=1&b=2&" it takes "a=1", then "b=2", and stops when no & is left.
    const std::string query = posted()[0] + "&";
    for (size_t at = 0, end; (end = query.find('&', at)) != std::string::npos; at = end + 1) {
        const std::string field = query.substr(at, end - at);
        if (field.empty()) continue; // the custom form's "&&"
        const size_t equals = field.find('=');
        ASSERT_NE(equals, std::string::npos) << field;
        fields.emplace_back(field.substr(0, equals), UrlEncodeHelper::url_decode(field.substr(equals + 1)));
    }
    // A list of pairs rather than a map, so the order of the fields and a field sent twice count
    // as well.
    EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{{"dev_token", token},
                                                                        {"link_id", link},
                                                                        {"app_event_type", "custom"},
                                                                        {"app_event_name", name},
                                                                        {"rdid", "id+6"},
                                                                        {"id_type", "advertisingid"},
                                                                        {"lat", "0"},
                                                                        {"app_version", "1.2&3"},
                                                                        {"os_version", "4 5"},
                                                                        {"sdk_version", "1.2&3"},
                                                                        {"timestamp", "1700000123.123456"}}));
    // The encoded forms are searched too, because a logged URL would hold the token as it was
    // encoded and not as it was passed in.
    for (const std::string& line : log->lines())
        for (const std::string& secret :
             {token, link, UrlEncodeHelper::url_encode(token), UrlEncodeHelper::url_encode(link)})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// With an empty ad_events, "not attributed" needs attributed to be the boolean false and errors to
// be absent or empty. True, a missing field, the text "false" or a filled errors list is a failure
// instead, so an unclear reply is not taken for a verdict.
TEST_F(AdMobNetWorkTest, TheRepliesVerdictOnTheInstall) {
    // A long enough campaign name is also taken apart. "9美国_..." gives the country US from its
    // first part, without the leading character, and "@3@x&4&" gives the price 3 * 4 = 12;
    // "@2.5@x&2&" gives 5. An unknown country leaves that field empty but keeps the price. The
    // material is the customer id, or "0" when there is none. "one_piece" has too few parts, so
    // country, price and material stay empty although an id is present.
    const struct {
        const char* body;
        int status;
        S2SRESULT_TYPE result;
        const char* subchannel;
        const char* material;
        const char* country;
        float price;
        const char* error; // "=": "[err N]:" followed by the body
    } rows[] = {
        {"{\"ad_events\":[{\"campaign_name\":\"9美国_a_b_c_d_e_f@3@x&4&y_g\",\"external_customer_id\":123}]}",
         200, S2SRESULT_TYPE_ATTRIBUTED, "9美国_a_b_c_d_e_f@3@x&4&y_g", "123", "US", 12.0f, ""},
        {"{\"ad_events\":[{\"campaign_name\":\"x捷克__a_b_c_d_e_f@2.5@x&2&y_g\"}]}", 200,
         S2SRESULT_TYPE_ATTRIBUTED, "x捷克__a_b_c_d_e_f@2.5@x&2&y_g", "0", "CS", 5.0f, ""},
        {"{\"ad_events\":[{\"campaign_name\":\"x火星_a_b_c_d_e_f@3@x&4&y_g\"}]}", 200,
         S2SRESULT_TYPE_ATTRIBUTED, "x火星_a_b_c_d_e_f@3@x&4&y_g", "0", "", 12.0f, ""},
        {"{\"ad_events\":[{\"campaign_name\":\"one_piece\",\"external_customer_id\":5}]}", 200,
         S2SRESULT_TYPE_ATTRIBUTED, "one_piece", "", "", 0.0f, ""},
        {"{\"ad_events\":[{\"campaign_name\":\"\"}]}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 2]:"},
        {"{\"ad_events\":[{}]}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 2]:"},
        {"{\"ad_events\":[],\"attributed\":false}", 200, S2SRESULT_TYPE_NOT_ATTRIBUTED, "", "", "", 0, ""},
        {"{\"ad_events\":[],\"attributed\":false,\"errors\":[]}", 200, S2SRESULT_TYPE_NOT_ATTRIBUTED, "", "",
         "", 0, ""},
        {"{\"ad_events\":[],\"attributed\":true}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 6]:="},
        {"{\"ad_events\":[]}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 6]:="},
        {"{\"ad_events\":[],\"attributed\":false,\"errors\":[1]}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0,
         "[err 6]:="},
        {"{\"ad_events\":[],\"attributed\":\"false\"}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0,
         "[err 6]:="},
        {"{\"ad_events\":[7]}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 1]:="},
        {"{\"ad_events\":{}}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 7]:="},
        {"{}", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 7]:="},
        {"<html>", 200, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 3]: no Response data"},
        {"down", 500, S2SRESULT_TYPE_FAILED, "", "", "", 0, "[err 4]:="},
    };
    for (const auto& row : rows) {
        outcomes.clear();
        answer(row.body, row.status);
        ASSERT_EQ(outcomes.size(), 1u) << row.body;
        const Outcome& got = outcomes[0];
        EXPECT_EQ(got.result, row.result) << row.body;
        EXPECT_EQ(got.channel, row.result == S2SRESULT_TYPE_ATTRIBUTED ? "GoogleS2S" : "") << row.body;
        EXPECT_EQ(got.subchannel, row.subchannel) << row.body;
        EXPECT_EQ(got.material, row.material) << row.body;
        EXPECT_EQ(got.country, row.country) << row.body;
        EXPECT_FLOAT_EQ(got.price, row.price) << row.body;
        std::string error = row.error;
        // A closing "=" stands for the row's own body: for the body {} the entry "[err 7]:="
        // becomes "[err 7]:{}". Entries without it are compared as they are.
        if (!error.empty() && error.back() == '=') error = error.substr(0, error.size() - 1) + row.body;
        EXPECT_EQ(got.error, error) << row.body;
    }
    outcomes.clear();
    // A null response must still reach the callback, with the same error number as a failed status
    // but no body to quote.
    AdMobNetWork::onConversionResponse(keepOutcome<1>, nullptr);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].error, "[err 4]:") << "no response at all";
}

TEST_F(AdMobNetWorkTest, RequestEventsTakeTheirBuiltInNames) {
    EXPECT_EQ(AdMobRequestEvent(S2SEVENT_TYPE_VIEW_SEARCH_RESULTS, nullptr).GetEventName(),
              "view_search_results");
    EXPECT_EQ(AdMobRequestEvent(S2SEVENT_TYPE_CUSTOM, nullptr).GetEventName(), "");
    // A name passed to the constructor wins over the type's built-in one.
    EXPECT_EQ(AdMobRequestEvent(S2SEVENT_TYPE_FIRST_OPEN, "mine").GetEventName(), "mine");
    AdMobRequestEvent event(S2SEVENT_TYPE_CUSTOM, "named");
    // Setting the custom type, which has no built-in name, keeps the name already there. Another
    // type replaces it, even a name the caller gave.
    event.SetEventType(S2SEVENT_TYPE_CUSTOM);
    EXPECT_EQ(event.GetEventName(), "named");
    event.SetEventType(S2SEVENT_TYPE_ECOMMERCE_PURCHASE);
    EXPECT_EQ(event.GetEventName(), "ecommerce_purchase");
    // Null leaves the current name as it is instead of clearing it.
    event.SetEventName(nullptr);
    EXPECT_EQ(event.GetEventName(), "ecommerce_purchase");
}

} // namespace
