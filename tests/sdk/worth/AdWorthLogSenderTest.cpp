// The ad event log's records (built, then dropped: seen here through the SDK's log), the country
// of the last country record, the register record once an install, the record number and the
// upload's outcome against a local peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

using ad::AdWorthLogSender;

// Calls the sender's callbacks and reads the records it builds back out of the SDK's log, as JSON
// behind a fixed tag. The sender keeps the last country, the register state and the record number
// in the store, so tests restart to tell what lasts from what lives in memory. Uploads run against
// a local peer, and their outcome arrives later through one of two callbacks.
class AdWorthLogSenderTest : public worthtest::WorthTest {
protected:
    static AdWorthLogSender* sender() { return AdWorthLogSender::getInstance(); }
    // The records built since the last look, in order.
    std::vector<json11::Json> records() {
        // This text must equal the sender's log prefix, the space included. If the two differ, no
        // line matches and the tests that expect no record would pass without testing anything.
        static const std::string tag = "AdWorthLogSender: ";
        std::vector<json11::Json> found;
        for (const std::string& line : log->lines()) {
            const size_t at = line.find(tag);
            if (at == std::string::npos) continue;
            std::string error;
            found.push_back(json11::Json::parse(line.substr(at + tag.size()), error));
            EXPECT_TRUE(error.empty()) << line;
        }
        // Clearing the log makes the next call return newer records only.
        log->clear();
        return found;
    }
    static json11::Json json(const char* text) {
        std::string error;
        // The error is dropped: a slip in an expected text gives a null value, whose dump "null"
        // then differs from the record.
        return json11::Json::parse(text, error);
    }
    // The outcome of one upload to the peer: "success" or "failure".
    std::string post(const std::string& url) {
        // The outcome is appended, not assigned, so two callbacks before the wait ends would show
        // as "successfailure" instead of hiding one another.
        std::string outcome;
        sender()->_postDataToServer(
            url, "data", [&] { outcome += "success"; }, [&] { outcome += "failure"; });
        EXPECT_TRUE(peertest::pumpUntil([&] { return !outcome.empty(); }));
        return outcome;
    }
};

// The flag of a failed load picks the result: true gives 2 and drops the message, false gives 3
// and keeps it as "err_msg". The server time passed with the IP does not appear in the record.
// Dumps can be compared as texts because json11 sorts an object's keys, whatever order they were
// added in.
TEST_F(AdWorthLogSenderTest, EachHappeningBuildsItsRecord) {
    sender()->onLevelStart(12);
    sender()->onAdLoadSuccessed("a");
    sender()->onAdLoadFailed("a", true, "gone");
    sender()->onAdLoadFailed("a", false, "no fill");
    sender()->onAdShow("s");
    sender()->onAdClicked("c");
    sender()->onAdSourceGot("api", "ch", "from", "creative", "US", 1.5f, "");
    sender()->onAdShouldShow_Banner();
    sender()->onAdShouldShow_Interstitial();
    sender()->onAppResume();
    sender()->onAppPause();
    sender()->onGotIPAndServerTime("10.0.0.1", 1700000000);
    const std::vector<json11::Json> expected = {
        json(R"({"id": 3, "level_id": 12})"),
        json(R"({"id": 4, "ad_id": "a", "result": 1})"),
        json(R"({"id": 4, "ad_id": "a", "result": 2})"),
        json(R"({"id": 4, "ad_id": "a", "result": 3, "err_msg": "no fill"})"),
        json(R"({"id": 5, "ad_id": "s"})"),
        json(R"({"id": 6, "ad_id": "c"})"),
        json(R"({"id": 7, "api": "api", "channel": "ch", "sub_channel_from": "from",
                 "sub_channel_creative": "creative", "country": "US", "price": 1.5, "info": ""})"),
        json(R"({"id": 8, "ad_type": 1})"),
        json(R"({"id": 8, "ad_type": 2})"),
        json(R"({"id": 9})"),
        json(R"({"id": 10})"),
        json(R"({"id": 11, "ip": "10.0.0.1"})"),
    };
    const std::vector<json11::Json> got = records();
    // Must stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].dump(), expected[i].dump()) << i;
}

// The new country is compared with the last one recorded, not with a list of those seen: going
// back from "DE" to "US" would count as a change.
TEST_F(AdWorthLogSenderTest, ACountryRecordOnlyWhenTheCountryChanges) {
    sender()->onAdWorthCountryGot("US");
    sender()->onAdWorthCountryGot("US");
    sender()->onAdWorthCountryGot("DE");
    const std::vector<json11::Json> got = records();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].dump(), json(R"({"id": 2, "country": "US"})").dump());
    EXPECT_EQ(got[1].dump(), json(R"({"id": 2, "country": "DE"})").dump());
    restart();
    sender()->onAdWorthCountryGot("DE");
    EXPECT_TRUE(records().empty()) << "the last country is kept across runs";
}

// The second call and the one after the restart build nothing, so the mark is kept in the store.
// The two "first" fields are tested for their type alone, as their values depend on the install.
TEST_F(AdWorthLogSenderTest, TheRegisterRecordOnceAnInstall) {
    sender()->_registUser();
    sender()->_registUser();
    const std::vector<json11::Json> got = records();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["id"].int_value(), 1);
    EXPECT_EQ(got[0]["sdk_ver"].int_value(), 4);
    EXPECT_TRUE(got[0]["first_ver"].is_number());
    EXPECT_TRUE(got[0]["first_login_time"].is_number());
    restart();
    sender()->_registUser();
    EXPECT_TRUE(records().empty());
}

TEST_F(AdWorthLogSenderTest, TheRecordNumberCountsFromOneAndWrapsToZero) {
    EXPECT_EQ(sender()->_logIndex(), 1);
    EXPECT_EQ(sender()->_logIndex(), 2);
    // The highest number handed out is 2147483645. From a stored 2147483645 upwards the next is 0,
    // which also covers 2147483647, where adding 1 would overflow a 32-bit int.
    for (int stored : {2147483644, 2147483645, 2147483646, 2147483647}) {
        store()->setIntegerForKey(AdWorthLogSender::kLogIndexKey, stored);
        const int expected = stored == 2147483644 ? 2147483645 : 0;
        EXPECT_EQ(sender()->_logIndex(), expected) << stored;
        // The default -1 tells a stored 0 from a missing key.
        EXPECT_EQ(store()->getIntegerForKey(AdWorthLogSender::kLogIndexKey, -1), expected);
    }
}

TEST_F(AdWorthLogSenderTest, TheLocalTimeIsDateAndClock) {
    EXPECT_EQ(sender()->_localTime(), "2023-11-14 22:13:20");
}

// Both parts must match: status 201 with "ok" fails, and so does 200 with "OK", as the body is
// compared by case.
TEST_F(AdWorthLogSenderTest, AnUploadSucceedsOnlyOnTwoHundredAndExactlyOk) {
    const struct {
        int status;
        const char* body;
        const char* outcome;
    } rows[] = {
        {200, "ok", "success"}, {200, "OK", "failure"}, {201, "ok", "failure"}, {500, "ok", "failure"}};
    for (const auto& row : rows) {
        peer->setHandler(
            [row](const peertest::PeerRequest&) { return peertest::PeerReply(row.status, row.body); });
        EXPECT_EQ(post(peer->base() + "/log"), row.outcome) << row.status << " " << row.body;
    }
    EXPECT_EQ(peer->requests().back().method, "POST");
    EXPECT_EQ(peer->requests().back().body, "data");
    // Nothing is expected to listen on this port, so there is no reply to judge; the failure
    // callback must still come, or the wait in post() would run out.
    EXPECT_EQ(post("http://127.0.0.1:1/log"), "failure") << "a failed transfer";
}

} // namespace
