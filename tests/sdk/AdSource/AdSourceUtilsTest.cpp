// Install attribution end to end: the Java side's answers through its native entry points, the
// gateway's S2S, ignore and upload requests against a local peer, and the best source that
// only ever moves to a higher priority.
#include "sdk/AdSource/AdSourceUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/AdSource/AdMobResponseEvent.h"
#include "sdk/AdSource/AdSource.h"
#include "sdk/AdSource/AdSourceData.h"
#include "sdk/AdSource/AdSourceNetStates.h"
#include "sdk/AdSource/AdSourcePlatformUtils.h"
#include "sdk/AdSource/AdSourceReferrer.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/support/GatewayTest.h"

namespace {

using adsource::AdSourceData;
using adsource::AdSourceUtils;

constexpr const char* kGateway = "/adtrack/www/wwwroot/gateway.php";
constexpr const char* kRemain = "/remain/www/wwwroot/gateway.php";
constexpr const char* kOk = "{\"status\":1}";

// Entries are read by position. Nine are channel, from, creative, country, price, campaign, gamer
// id, game id and install time; six leave out creative, country and price.
std::string s2sReply(const std::vector<std::string>& entries) {
    json11::Json::array data(entries.begin(), entries.end());
    return json11::Json(json11::Json::object{{"status", 1}, {"data", data}}).dump();
}

// The local peer plays the gateway with three replies that a test can swap, while the Java side is
// played by calling its native entry points. Most tests feed in answers this way, let the work
// settle, then check the stored records, the Java calls and the requests the peer received.
class AdSourceUtilsTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        // The base goes first, because the reload has to read the store of the folder it sets up.
        GatewayTest::SetUp();
        engine::UserDefault::getInstance()->reload(); // the test's own writable folder
        // The requests with act 114 and 112 send this value as "ia".
        engine::UserDefault::getInstance()->setStringForKey(AdSourceUtils::kIdfaKey, "ia-1");
        s2s = {200, s2sReply({"net", "from", "cr", "US", "1.5", "camp", "gamer", "game", "1700000000"})};
        serve();
        // Reading the Java calls also empties their list, so a test sees only the calls made after
        // this point.
        javaCalls();
    }
    void serve() {
        // The upload is told apart by its path, the other two by their act: 114 is the S2S request
        // and 112 the ignore request. The replies are fetched when a request arrives, not when the
        // handler is set.
        peer->setHandler([this](const peertest::PeerRequest& request) {
            if (request.path == kRemain) return upload.get();
            if (request.target.find("act=114") != std::string::npos) return s2s.get();
            if (request.target.find("act=112") != std::string::npos) return ignore.get();
            return peertest::PeerReply(404);
        });
    }
    void TearDown() override {
        GatewayTest::TearDown();
        // Reloaded once the base is done, so the store in memory no longer mirrors this test's
        // file.
        engine::UserDefault::getInstance()->reload();
    }
    static AdSourceUtils* utils() { return AdSourceUtils::getInstance(); }
    static AdSourceData* data() { return AdSourceData::getInstance(); }
    // The Java side answers through its native entry points; the work runs on the engine thread.
    static void javaSays(const char* entry, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod(adsource::AdSourcePlatformUtils::kClassName,
                                                            entry, "(Ljava/lang/String;)V", text));
        // The entry point hands its work to the engine thread, so it is pumped and stepped before
        // the caller looks at any result.
        ASSERT_TRUE(peertest::pumpUntil([] { return true; }));
        engine::Director::getInstance()->step(0);
    }
    // The data object of each gateway request of that act, in order.
    std::vector<json11::Json> sentTo(const char* act) const {
        std::vector<json11::Json> sent;
        for (const peertest::PeerRequest& request : peer->requests()) {
            if (request.target.find(std::string("act=") + act) == std::string::npos) continue;
            std::string text = request.target;
            const size_t from = text.find("data=");
            text = text.substr(from + 5);
            // "&test=1" closes the query, so the last one found marks the end of the data.
            text = text.substr(0, text.rfind("&test=1"));
            const std::string decoded = UrlEncodeHelper::url_decode(text); // as the gateway reads it
            std::string error;
            const json11::Json array = json11::Json::parse(decoded, error);
            EXPECT_TRUE(error.empty()) << decoded;
            // The data is an array with one object. json11 gives a null value for an index out of
            // range, so a bad request shows up as empty fields rather than a crash.
            sent.push_back(array[0]);
        }
        return sent;
    }
    // Keeps the calls that begin with "AdSourceUtils.", in order. Each call returns only what came
    // since the last one, because the read empties the list.
    static std::vector<std::string> attributionCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : javaCalls())
            if (line.rfind("AdSourceUtils.", 0) == 0) calls.push_back(line);
        return calls;
    }
    void settleAll() {
        // One answer can start another request, as when a new best source brings on the ignore
        // request, so a single round need not reach the end of the chain.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(peertest::settle());
    }

    // Read by the peer's threads while a test changes them.
    peertest::Shared<peertest::PeerReply> s2s;
    peertest::Shared<peertest::PeerReply> ignore{peertest::PeerReply{200, kOk}};
    peertest::Shared<peertest::PeerReply> upload{peertest::PeerReply{200, kOk}};
};

TEST_F(AdSourceUtilsTest, EveryRequestStartsOnceWhileItIsInFlight) {
    // The reply has to be a slow one, since the second requestAllSource() must come while the
    // first request is still open.
    s2s = {200, "{\"status\":1}", "text/plain", 400};
    serve();
    utils()->requestAllSource();
    EXPECT_EQ(attributionCalls(),
              (std::vector<std::string>{"AdSourceUtils.callFacebookApi_cocos()",
                                        "AdSourceUtils.callGoogleReferrerApi()",
                                        "AdSourceUtils.requestGoogleReferrerBroadcast()"}));
    utils()->requestAllSource();
    // Only the broadcast is asked for again; the Facebook and referrer API calls wait for their
    // first answer.
    EXPECT_EQ(attributionCalls(),
              (std::vector<std::string>{"AdSourceUtils.requestGoogleReferrerBroadcast()"}));
    settleAll();
    const std::vector<json11::Json> sent = sentTo("114");
    ASSERT_EQ(sent.size(), 1u) << "one S2S request while it was in flight";
    EXPECT_EQ(sent[0]["ia"].string_value(), "ia-1");
    EXPECT_EQ(sent[0]["pn"].string_value(), KorvathPlatform::getPackageName());
    EXPECT_FALSE(sent[0]["ud"].string_value().empty());
}

TEST_F(AdSourceUtilsTest, UsersOfAnOlderFirstVersionTakeNoPart) {
    engine::UserDefault::getInstance()->setIntegerForKey(KorvathAppConfig::kStartVersionKey, 1 << 30);
    relaunch();
    engine::UserDefault::getInstance()->setStringForKey(AdSourceUtils::kIdfaKey, "ia-1");
    javaCalls();
    utils()->requestAllSource();
    // A source handed in directly is dropped as well, so this check doesn't rest only on the
    // requests being held back.
    utils()->receiveAdSource("s2s", adsource::AdSource::create(1, "net", "", "", "", 0, "", ""));
    settleAll();
    EXPECT_TRUE(attributionCalls().empty());
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_EQ(data()->getSource(1)->fromType, 99) << "dropped unsaved";
    EXPECT_EQ(utils()->getCurrentChannel(), "");
}

TEST_F(AdSourceUtilsTest, AnEmptyFacebookAnswerFinishesItsRequestWithoutARecord) {
    // An empty text and the word "null" both mean that Facebook has no data: kind 0 is marked
    // finished and its record stays unset.
    for (const char* answer : {"", "null"}) {
        javaSays("receiveFacebookApi", answer);
        EXPECT_TRUE(data()->isSourceRequestFinished(0));
        EXPECT_EQ(data()->getSource(0)->fromType, 99);
    }
    utils()->requestAllSource();
    const std::vector<std::string> calls = attributionCalls();
    // The finished flag is what now keeps the Facebook call out of requestAllSource().
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AdSourceUtils.callFacebookApi_cocos()"), 0);
}

TEST_F(AdSourceUtilsTest, TheBestSourceOnlyMovesToAHigherPriorityAndThenTheGatewayIgnoresTheS2SUser) {
    // Even an empty referrer makes a record of kind 3, whose priority 1 beats the 0 of the unset
    // one.
    javaSays("receiveGoogleReferrerApi", "");
    EXPECT_EQ(data()->getMaxPrioritySource()->fromType, 3) << "any first source replaces the unset one";
    EXPECT_EQ(attributionCalls(), (std::vector<std::string>{"AdSourceUtils.sendUserRetain()"}));

    utils()->callS2SApi();
    settleAll();
    EXPECT_EQ(utils()->getCurrentChannel(), "net") << "S2S (2) above a plain referrer (1)";
    EXPECT_EQ(utils()->getCurrentCountry(), "US");
    EXPECT_FLOAT_EQ(utils()->getCurrentPrice(), 1.5f);
    // The ignore request needs a saved S2S record and a different best source; here the S2S record
    // is itself the best.
    EXPECT_TRUE(sentTo("112").empty()) << "S2S is the best source";

    // The prefix at the start makes the channel "facebook", which lifts this kind 3 record from
    // priority 1 to 3, above S2S.
    javaSays("receiveGoogleReferrerBroadcast",
             adsource::getFacebookDeeplinkPrefix() + "/x?pid=p&video=v&country=BR");
    settleAll();
    EXPECT_EQ(utils()->getCurrentChannel(), "facebook");
    EXPECT_EQ(utils()->getCurrentSubChannelFrom(), "p");
    EXPECT_EQ(utils()->getCountryCode(), "BR");
    const std::vector<json11::Json> ignored = sentTo("112");
    ASSERT_EQ(ignored.size(), 1u);
    // The request names the channel of the S2S record being ignored, not that of the new best
    // source.
    EXPECT_EQ(ignored[0]["cn"].string_value(), "net");
    EXPECT_EQ(ignored[0]["ia"].string_value(), "ia-1");
    EXPECT_TRUE(data()->isIgnoreS2SRequestSent());

    // Priority 2 is below the current 3, and the Facebook broadcast after it only equals 3; a
    // replacement has to be strictly higher.
    utils()->receiveAdSource("s2s", adsource::AdSource::create(1, "later", "", "", "", 0, "", ""));
    utils()->receiveAdSource("broadcast", adsource::AdSource::create(3, "facebook", "q", "", "", 0, "", ""));
    EXPECT_EQ(utils()->getCurrentSubChannelFrom(), "p") << "equal or lower priority keeps the best";
    // Kind 4 has priority 4 and so replaces even Facebook data.
    utils()->receiveAdSource("google_s2s_api",
                             adsource::AdSource::create(4, "GoogleS2S", "c", "", "", 0, "", ""));
    EXPECT_EQ(utils()->getCurrentChannel(), "GoogleS2S");
    relaunch();
    EXPECT_EQ(utils()->getCurrentChannel(), "GoogleS2S") << "read back in the next process";
}

TEST_F(AdSourceUtilsTest, AValidS2SReplyWithoutAChannelStillKeepsTheUnityDataAndFinishes) {
    // The empty first entry is the channel. Without it no record is saved, but the install time
    // and the Unity ids are still taken from their positions.
    s2s = {200, s2sReply({"", "from", "cr", "US", "1.5", "camp", "gamer", "game", "1700000000"})};
    serve();
    utils()->callS2SApi();
    settleAll();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    EXPECT_EQ(data()->getSource(1)->fromType, 99);
    EXPECT_EQ(store->getIntegerForKey(AdSourceUtils::kInstallTimeKey), 1700000000);
    EXPECT_EQ(store->getStringForKey(UnityEventManager::kCampaignIdKey), "camp");
    EXPECT_EQ(store->getStringForKey(UnityEventManager::kGamerRidKey), "gamer");
    EXPECT_EQ(store->getStringForKey(UnityEventManager::kGameIdKey), "game");
    EXPECT_TRUE(data()->isSourceRequestFinished(1));
    // The start entry is a bare tag, while the finish entry has a text joined by "@_@", here a
    // JSON object.
    EXPECT_NE(data()->getSourceLogString().find("@@_@@callS2SApi_start@@_@@callS2SApi_finish@_@{"),
              std::string::npos);
    const std::deque<std::string>& hooks = UnityEventManager::GetUnityEventManager()->getLogHookTexts();
    ASSERT_EQ(hooks.size(), 3u);
    // Only the start of each hook text is compared, as more text follows it.
    EXPECT_EQ(hooks[0].rfind("adsourceS2S_RequestStart_", 0), 0u);
    EXPECT_EQ(hooks[1].rfind("adsourceS2S_Response_OKSaveID9_", 0), 0u);
    // The session event of the attribution, without an advertising id to send it with.
    EXPECT_EQ(hooks[2].rfind("SendSessionEvent_ParaIDFAError_", 0), 0u);
}

TEST_F(AdSourceUtilsTest, ASixEntryReplyNamesTheCampaignAndTheUnityIds) {
    // The third entry is the campaign here, where the nine-entry form has the creative, so the
    // length decides how the positions are read.
    s2s = {200, s2sReply({"net", "from", "camp", "gamer", "game", "99"})};
    serve();
    utils()->callS2SApi();
    settleAll();
    adsource::AdSource* saved = data()->getSource(1);
    EXPECT_EQ(saved->channel, "net");
    EXPECT_EQ(saved->campaignId, "camp");
    EXPECT_EQ(saved->subChannelCreative, "");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(AdSourceUtils::kInstallTimeKey), 99);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(UnityEventManager::kGameIdKey), "game");
}

TEST_F(AdSourceUtilsTest, AFailedOrMisshapenS2SReplyDecidesWhetherItIsAskedAgain) {
    // A status sent as text or a body that isn't JSON counts as a failure, and the request may be
    // sent again. A good status with the wrong number of entries isn't asked for again in this
    // process.
    const struct {
        std::string body;
        const char* hook;
        bool askedAgain;
    } rows[] = {
        {"{\"status\":\"1\",\"data\":[]}", "adsourceS2S_Response_Error_", true},
        {"NETWORK_FAIL", "adsourceS2S_Response_Error_", true},
        {s2sReply({"a", "b"}), "adsourceS2S_Response_JsonLenError_", false},
    };
    for (const auto& row : rows) {
        // Each row needs a new process, because the request state of the row before would
        // otherwise decide whether this one is sent.
        relaunch();
        engine::UserDefault::getInstance()->setStringForKey(AdSourceUtils::kIdfaKey, "ia-1");
        s2s = {200, row.body};
        serve();
        // The peer keeps the requests of earlier rows, so each row counts only its own.
        const size_t before = sentTo("114").size();
        utils()->callS2SApi();
        settleAll();
        const std::deque<std::string>& hooks = UnityEventManager::GetUnityEventManager()->getLogHookTexts();
        ASSERT_FALSE(hooks.empty());
        EXPECT_EQ(hooks.back().rfind(row.hook, 0), 0u) << row.body;
        // False for the third row too, so what stops its second request is not the stored flag.
        EXPECT_FALSE(data()->isSourceRequestFinished(1));
        utils()->callS2SApi();
        settleAll();
        EXPECT_EQ(sentTo("114").size() - before, row.askedAgain ? 2u : 1u) << row.body;
    }
}

TEST_F(AdSourceUtilsTest, AnUploadDuringAnUploadLeavesTheLogUnsynched) {
    data()->addAndSaveLog("callS2SApi_start");
    engine::UserDefault::getInstance()->setStringForKey(AdSourceUtils::kIdfaRealKey, "real-id");
    // Without a stored server date nothing is uploaded yet; the Java side is asked for the date
    // first.
    utils()->sendLogs();
    EXPECT_EQ(attributionCalls(), (std::vector<std::string>{"AdSourceUtils.requestServerDate()"}));
    // Stands in for the date's arrival; nativeSendLog then resumes the upload that was waiting for
    // it.
    KorvathPlatform::setLongForKey(AdSourceUtils::kServerLoginDateKey, 20231114);
    upload = {200, kOk, "text/plain", 300};
    serve();
    // This entry point takes no text, hence the "()V" signature and a direct call instead of
    // javaSays().
    ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod(adsource::AdSourcePlatformUtils::kClassName,
                                                        "nativeSendLog", "()V"));
    ASSERT_TRUE(peertest::pumpUntil([] { return true; }));
    engine::Director::getInstance()->step(0);
    // Sends no second request, but notes that something changed, so the success of the first
    // upload must not mark the log as synched.
    utils()->sendLogs(); // while the first is in flight
    settleAll();
    EXPECT_FALSE(data()->isLogSynched()) << "a change during the upload";
    // Nothing interrupts this one, so its success does set the flag. Together with the first it
    // makes the two requests counted below.
    utils()->sendLogs();
    settleAll();
    EXPECT_TRUE(data()->isLogSynched());

    ASSERT_EQ(peer->requests().size(), 2u);
    for (const peertest::PeerRequest& request : peer->requests())
        EXPECT_EQ(request.path, kRemain);
    std::string error;
    const json11::Json entries = json11::Json::parse(utils()->buildUploadEntries(), error);
    // The upload is a fixed array read by position, so adding or moving an entry shifts the
    // meaning of those after it.
    ASSERT_EQ(entries.array_items().size(), 30u);
    EXPECT_EQ(entries[0].int_value(), 20231114);
    EXPECT_EQ(entries[2].string_value(), "real-id");
    EXPECT_TRUE(entries[7].is_number());
    EXPECT_TRUE(entries[29].string_value().empty());
}

// Whatever a received source stores (its record, the best record, its request's finished flag,
// the S2S reply's install time) is in the store file by the time its first report leaves, so a
// process killed from then on neither asks for it again nor loses a new best source.
TEST_F(AdSourceUtilsTest, WhenASourcesReportLeavesTheStoreFileHoldsItsRecordAndFlags) {
    const std::string path = engine::UserDefault::getInstance()->getFilePath();
    engine::UserDefault::Entries atReport;
    bool reported = false;
    // The sink runs while the log line is being written, which makes it a probe for that exact
    // moment. It loads the file from disk, so a value that is only in memory would be missing.
    const engine::LogSink previous = engine::setLogSink([&](const std::string& line) {
        if (!reported && line.find("AdWorthLogSender: ") != std::string::npos &&
            line.find("\"api\"") != std::string::npos) {
            reported = true;
            engine::UserDefault::loadFromFile(path, atReport);
        }
    });
    // The rows go up in priority, 1, 2, 3 and 4, so that each one becomes the new best source. In
    // another order a later row would leave the best record alone and fail the last check.
    const struct {
        const char* name;
        std::function<void()> receive;
        int kind;
        const char* alsoKey; // a further value the answer stores, or null
    } rows[] = {
        {"referrer API", [] { javaSays("receiveGoogleReferrerApi", "utm_source=plain"); }, 3, nullptr},
        {"S2S reply",
         [this] {
             utils()->callS2SApi();
             settleAll();
         },
         1, AdSourceUtils::kInstallTimeKey},
        {"Facebook data", [] { javaSays("receiveFacebookApi", "fb://x?pid=p&creative_name=c"); }, 0, nullptr},
        {"Google conversion",
         [] {
             // A conversion reported as attributed becomes a record of kind 4.
             AdMobResponseEvent event("GoogleS2S", "camp", "", "US", 1, S2SRESULT_TYPE_ATTRIBUTED);
             utils()->googleS2SAPICallback(&event);
         },
         4, nullptr},
    };
    for (const auto& row : rows) {
        // Opens the probe again, as it records only the first report after a reset.
        reported = false;
        atReport.clear();
        row.receive();
        ASSERT_TRUE(reported) << row.name;
        // The same suffix ends the record's key and the finished flag's key, for example "_3" for
        // the referrer.
        const std::string kind = "_" + std::to_string(row.kind);
        const auto found = atReport.find(std::string(AdSourceData::kSourceKey) + kind);
        ASSERT_NE(found, atReport.end()) << row.name;
        std::string error;
        EXPECT_EQ(json11::Json::parse(found->second.text, error)["ft"].int_value(), row.kind) << row.name;
        // The flag is stored as the text "true". Indexing a missing key yields an empty entry, so
        // a flag not yet written fails the comparison.
        EXPECT_EQ(atReport[std::string(AdSourceData::kRequestFinishedKey) + kind].text, "true") << row.name;
        EXPECT_EQ(
            json11::Json::parse(atReport[AdSourceData::kMaxPrioritySourceKey].text, error)["ft"].int_value(),
            row.kind)
            << row.name << ": each is a new best source";
        if (row.alsoKey) {
            EXPECT_EQ(atReport.count(row.alsoKey), 1u) << row.name;
        }
    }
    // The lambda refers to locals of this test, so the earlier sink goes back once the rows are
    // done.
    engine::setLogSink(previous);
}

// The JSON after "&data=[" goes encoded as a query value: an outside text holding "&", "+",
// "#", "%" or a space neither cuts the query nor changes on its way.
TEST_F(AdSourceUtilsTest, GatewayQueriesCarryOutsideTextsAsTheyAre) {
    // The S2S reply brings this channel in, and the ignore request has to send it back out
    // unchanged.
    const std::string channel = "n&e+t #5%";
    s2s = {200, s2sReply({channel, "from", "cr", "US", "1.5", "camp", "gamer", "game", "1"})};
    serve();
    utils()->callS2SApi();
    settleAll();
    // A Facebook referrer outranks the S2S source, which is what sets off the ignore request.
    javaSays("receiveGoogleReferrerBroadcast", adsource::getFacebookDeeplinkPrefix() + "/x?pid=p&video=v");
    settleAll();
    const std::vector<json11::Json> ignored = sentTo("112");
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0]["cn"].string_value(), channel);
    for (const peertest::PeerRequest& request : peer->requests()) {
        if (request.path != kGateway) continue;
        const std::string query = request.target.substr(request.target.find('?') + 1);
        // Exactly two "&" join the three parameters; the one in the channel would make a third if
        // it went out unencoded.
        EXPECT_EQ(std::count(query.begin(), query.end(), '&'), 2) << query; // act, data, test
        EXPECT_EQ(query.substr(query.size() - 7), "&test=1") << query;
    }
}

} // namespace
