/*
 * Takes the retention tracker through launches, pauses and day changes on a set clock and reads
 * the requests that reach a local peer. Act 303 asks for the server's date, 304 is the interval
 * report and 305 the daily one; both reports wait until a date is known. The fixture's reply
 * members are read at each request, so a test can turn a failing server into a working one midway.
 * sent() moves a cursor forward, and a bare sent() therefore discards what has come so far before
 * the part that counts.
 */
#include "sdk/stats/KorvathRetained.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/ServerSendController.h"
#include "support/StatsUserTest.h"

namespace {

using statsusertest::kDayStart;

// A request of the retention gateway: which act, and its JSON (the query's or the body's).
struct RetentionRequest {
    std::string act;
    json11::Json json;
};

// Each input character is decoded once, so %2B yields a plus that is not turned into a space
// afterwards. A '%' with fewer than two characters behind it is copied unchanged.
std::string urlDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// The object between "data=[" and "]&test=1", decoded.
json11::Json dataOf(const std::string& text) {
    const std::string decoded = urlDecoded(text);
    const size_t from = decoded.find("data=[");
    const size_t to = decoded.rfind("]&test=1");
    // Without the last test the unsigned length below could wrap round. For data=[{}]&test=1, from
    // is 0 and to is 8, which gives 8 - 0 - 6 = 2 characters, the {} itself.
    if (from == std::string::npos || to == std::string::npos || to < from) return json11::Json();
    std::string error;
    return json11::Json::parse(decoded.substr(from + 6, to - from - 6), error);
}

class KorvathRetainedTest : public statsusertest::StatsUserTest {
protected:
    void SetUp() override {
        StatsUserTest::SetUp();
        // The date and daily requests are told apart by the act in their target; the interval
        // report is recognised by being a POST, as its act is not looked at here.
        peer->setHandler([this](const peertest::PeerRequest& request) {
            if (request.target.find("act=303") != std::string::npos)
                return peertest::PeerReply(dateStatus, dateReply);
            if (request.target.find("act=305") != std::string::npos)
                return peertest::PeerReply(200, dailyReply);
            if (request.method == "POST") return peertest::PeerReply(200, intervalReply);
            return peertest::PeerReply(200, "{}");
        });
    }
    static KorvathRetained* retained() { return KorvathRetained::getInstance(); }
    void start() {
        // init() takes up the stored values first; the resume then counts the login and sends what
        // is due.
        retained()->init();
        retained()->applicationOnResume();
    }
    // The retention requests that reached the peer since the last look, in act order: reports
    // sent together run side by side and may reach the peer in either order.
    std::vector<RetentionRequest> sent() {
        EXPECT_TRUE(peertest::settle());
        std::vector<RetentionRequest> found;
        const auto requests = peer->requests();
        for (; _seen < requests.size(); ++_seen) {
            const peertest::PeerRequest& request = requests[_seen];
            // Requests outside the retention path are passed over for good, as the cursor moves on
            // all the same.
            if (request.path.find("/remain/") == std::string::npos) continue;
            if (request.method == "POST")
                found.push_back({"304", dataOf(request.body)});
            else if (request.target.find("act=303") != std::string::npos)
                found.push_back({"303", json11::Json()});
            else
                found.push_back({"305", dataOf(request.target)});
        }
        // Sorting by act gives a fixed order to compare with, and a stable sort keeps requests of
        // the same act in the order they arrived.
        std::stable_sort(found.begin(), found.end(),
                         [](const RetentionRequest& a, const RetentionRequest& b) { return a.act < b.act; });
        return found;
    }
    static std::vector<std::string> acts(const std::vector<RetentionRequest>& requests) {
        std::vector<std::string> names;
        for (const auto& request : requests)
            names.push_back(request.act);
        return names;
    }
    static void raise(const char* name, std::string data) {
        // The listener is handed the address of this method's own string, which is valid only
        // until the method returns.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &data);
    }
    // Whole days since the epoch with no time-zone shift, for example 172805 / 86400 = 2. The
    // tracker's per-day values are looked up by this number.
    int todayNumber() const { return static_cast<int>(now()) / 86400; }

    peertest::Shared<int> dateStatus{200};
    peertest::Shared<std::string> dateReply{R"({"data": 1700000000})"};
    peertest::Shared<std::string> dailyReply{R"({"status": 1})"};
    peertest::Shared<std::string> intervalReply{R"({"status": 1})"};

private:
    size_t _seen = 0;
};

TEST_F(KorvathRetainedTest, TheFirstLaunchAsksTheServerDateThenReportsOnceAndCountsOneLogin) {
    start();
    const auto requests = sent();
    EXPECT_EQ(acts(requests), (std::vector<std::string>{"303", "304"}));
    EXPECT_EQ(retained()->getClientLoginDay(), todayNumber());
    EXPECT_EQ(retained()->getLastLoginDay(), todayNumber());
    EXPECT_EQ(retained()->getLoginNumForDay(todayNumber()), 1);
    EXPECT_EQ(retained()->getServerLoginDate(), 1700000000);
    // True stands for a report that is still due, so the value is false once a report has been
    // confirmed.
    EXPECT_FALSE(retained()->isIntervalSendDayFinished()); // reported today
    ASSERT_EQ(requests[1].json["i"].array_items().size(), 76u);
    EXPECT_EQ(requests[1].json["p"].string_value(), "org.merivand.game");
}

TEST_F(KorvathRetainedTest, LoginsAfterMoreThan120SecondsAwayAndUseSecondsOfShorterThanADay) {
    start();
    const int day = todayNumber();
    // The 30 seconds in front are booked as use. Coming back after exactly 120 seconds continues
    // the same login, while 121 seconds make a second one.
    advance(30);
    retained()->applicationOnPause();
    EXPECT_EQ(retained()->getUseSecForDay(day), 30);
    advance(120);
    retained()->applicationOnResume();
    EXPECT_EQ(retained()->getLoginNumForDay(day), 1);
    retained()->applicationOnPause(); // 0 seconds: none
    advance(121);
    retained()->applicationOnResume();
    EXPECT_EQ(retained()->getLoginNumForDay(day), 2);
    // This stretch is exactly 86400 seconds, the shortest that is dropped, so neither the old day
    // nor the new one gains any use.
    setNow(now() + 86400);
    retained()->applicationOnPause(); // a day or more: none
    EXPECT_EQ(retained()->getUseSecForDay(day), 30);
    EXPECT_EQ(retained()->getUseSecForDay(day + 1), 0);
    // The login counts are stored as one JSON object keyed by day number.
    EXPECT_EQ(KorvathPlatform::getStringForKey("c1_nfd"), "{\"" + std::to_string(day) + "\": 2}");
}

TEST_F(KorvathRetainedTest, TheDayOffsetOfAnOpeningMarksTheBitmapOnlyForward) {
    start();
    sent();
    setNow(kDayStart + 3 * 86400.0 + 3600);
    ServerSendController::getInstance()->resetAllOnPause();
    retained()->applicationOnResume();
    const auto requests = sent();
    // Offset n sets bit n - 1, so the third day after the first gives 1 << 2 = 4.
    EXPECT_EQ(retained()->getReturnWord(0), 4); // bit 2
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().json["i"][2].int_value(), 4);
    EXPECT_EQ(KorvathPlatform::getStringForKey("QORReturnArray"), "4,0,0,0,0,0,0,0,0,0");

    // Marking offset 2 now would add 1 << 1 = 2 and make the word 6. It stays at 4, because an
    // offset behind the furthest mark is not entered.
    setNow(kDayStart + 2 * 86400.0 + 3600); // offset 2, after 3 was marked
    retained()->resetSendDay();
    ServerSendController::getInstance()->resetAllOnPause();
    retained()->handSendRequest();
    sent();
    EXPECT_EQ(retained()->getReturnWord(0), 4);
}

TEST_F(KorvathRetainedTest, OffsetsBeyondTheBitmapLandOnItsLastBit) {
    KorvathPlatform::setIntForKey("ReturnFirstVersionCode", 3); // older data
    KorvathPlatform::setLongForKey("ReturnClientLoginDay2", todayNumber() - 400);
    start();
    sent();
    EXPECT_EQ(retained()->getFirstVersionCode(), 3);
    // Ten words of 32 bits hold the offsets 1 to 320. An offset of 400 is held at the last of
    // them, bit 31 of word 9, which reads as a negative int.
    EXPECT_EQ(retained()->getReturnWord(9), static_cast<int>(0x80000000u));
}

TEST_F(KorvathRetainedTest, OlderPerDayValuesAreTakenOnce) {
    const std::string yesterday = std::to_string(todayNumber() - 1);
    KorvathPlatform::setIntForKey("ReturnFirstVersionCode", 2);
    KorvathPlatform::setLongForKey("ReturnClientLoginDay2", todayNumber() - 5);
    KorvathPlatform::setIntForKey("ReturnUseTime_" + yesterday, 50);
    KorvathPlatform::setIntForKey("ReturnLoginDay_" + yesterday, 2);
    retained()->init();
    EXPECT_EQ(retained()->getUseSecForDay(todayNumber() - 1), 50);
    EXPECT_EQ(retained()->getLoginNumForDay(todayNumber() - 1), 2);
    EXPECT_TRUE(KorvathPlatform::getBoolForKey("c999_ifod"));
    EXPECT_EQ(retained()->getClientLoginDay(), todayNumber() - 5);
    // The 70 would show up below if a launch read the older keys again; c999_ifod is already set
    // by then.
    KorvathPlatform::setIntForKey("ReturnUseTime_" + yesterday, 70);
    relaunch(); // the values taken are stored at once; the older keys are not read again
    retained()->init();
    EXPECT_EQ(retained()->getUseSecForDay(todayNumber() - 1), 50);
}

TEST_F(KorvathRetainedTest, OnlyAChangedSpareMakesTheReportDue) {
    start();
    sent();
    ASSERT_FALSE(retained()->isIntervalSendDayFinished());
    // Index 5 is one past the int spares and index 4 one past the string spares, while the calls
    // for index 0 repeat the value already held. None of them may cause another report.
    retained()->setIntSpare(5, 1);
    retained()->setIntSpare(0, 0);
    retained()->setStringSpare(4, "x");
    retained()->setStringSpare(0, "");
    EXPECT_FALSE(retained()->isIntervalSendDayFinished());
    retained()->setStringSpare(1, "b");
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());
    EXPECT_EQ(KorvathPlatform::getStringForKey("QORStringSpare"), R"(["", "b", "", ""])");
    retained()->init(); // read back
    EXPECT_EQ(retained()->getStringSpare(1), "b");
}

TEST_F(KorvathRetainedTest, TheNetworkComingBackSendsADueReportWithoutConsumingTheDay) {
    start();
    sent();
    retained()->resetSendDay();
    raise("NetworkOnChange", "0");
    EXPECT_TRUE(sent().empty());
    raise("NetworkOnChange", "1");
    const auto requests = sent();
    EXPECT_EQ(acts(requests), std::vector<std::string>{"304"});
    // A report sent because the network came back leaves the day open even though the server
    // confirmed it; the one sent at the pause closes it.
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());
    ServerSendController::getInstance()->resetAllOnPause();
    retained()->applicationOnPause();
    EXPECT_EQ(acts(sent()), std::vector<std::string>{"304"});
    EXPECT_FALSE(retained()->isIntervalSendDayFinished());
}

TEST_F(KorvathRetainedTest, TheDailyReportWaitsForAServerDateAndNamesTheLastLoginDay) {
    // As long as the date request fails, neither the interval report nor the daily one goes out.
    dateStatus = 500;
    start();
    EXPECT_EQ(acts(sent()), std::vector<std::string>{"303"});
    advance(5); // its one retry
    EXPECT_EQ(acts(sent()), std::vector<std::string>{"303"});
    EXPECT_EQ(retained()->getServerLoginDate(), 0);
    const int first = todayNumber();
    // Together with the 5 seconds of the retry these 50 make 55 seconds of use on the first day,
    // the figure the daily report later carries in items[2].
    advance(50);
    retained()->applicationOnPause();
    setNow(now() + 86400);
    retained()->applicationOnResume();
    // The failed date request's retry is timed from its reply, so the reply is in before the
    // clock runs on.
    ASSERT_TRUE(peertest::settle());
    advance(10);
    for (const std::string& act : acts(sent()))
        EXPECT_EQ(act, "303");
    // The last login day stays on the first day until the daily report has gone out, so that day
    // is not lost while the server is failing.
    EXPECT_EQ(retained()->getLastLoginDay(), first);

    dateStatus = 200;
    retained()->applicationOnPause();
    EXPECT_EQ(acts(sent()), (std::vector<std::string>{"303", "304"}));
    // 200 seconds away is more than the 120 allowed, so this resume counts as a new login.
    advance(200);
    retained()->applicationOnResume();
    const auto requests = sent();
    ASSERT_EQ(acts(requests), std::vector<std::string>{"305"});
    const json11::Json& items = requests[0].json["i"];
    EXPECT_EQ(items[0].int_value(), first + 1);
    EXPECT_EQ(items[1].number_value(), 1700000000.0); // the last login day is the first
    EXPECT_EQ(items[2].int_value(), 55);
    EXPECT_EQ(items[3].int_value(), 1);
    EXPECT_EQ(items[4].int_value(), 1);
    EXPECT_EQ(retained()->getLastLoginDay(), first + 1);
}

TEST_F(KorvathRetainedTest, TheIntervalReportsPositions) {
    // The device id and the group have to be set before start(), which already sends the report
    // they appear in.
    KorvathFile::getInstance()->setDeviceId("device-7");
    retained()->setGroup1_10(2);
    start();
    auto requests = sent();
    ASSERT_EQ(acts(requests), (std::vector<std::string>{"303", "304"}));
    json11::Json::array items = requests[1].json["i"].array_items();
    ASSERT_EQ(items.size(), 76u);
    EXPECT_EQ(items[0].string_value(), KorvathFile::getInstance()->getRandomUUID());
    EXPECT_EQ(items[1].number_value(), 1700000000.0);
    EXPECT_FALSE(items[14].string_value().empty()); // device facts, until reported once
    EXPECT_EQ(items[20].string_value(), "device-7");
    for (int i = 26; i <= 36; ++i)
        EXPECT_EQ(items[static_cast<size_t>(i)], json11::Json(0)) << i;
    EXPECT_EQ(items[75].int_value(), 2);
    // c01_sdi marks the device facts as reported and c0_isgif the device id. With both set, the
    // next report leaves entries 14 to 18 and entry 20 empty.
    EXPECT_EQ(KorvathPlatform::getIntForKey("c01_sdi", 0), 1);
    EXPECT_EQ(KorvathPlatform::getIntForKey("c0_isgif", 0), 1);

    retained()->resetSendDay();
    ServerSendController::getInstance()->resetAllOnPause();
    retained()->handSendRequest();
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    items = requests[0].json["i"].array_items();
    for (int i = 14; i <= 18; ++i)
        EXPECT_EQ(items[static_cast<size_t>(i)].string_value(), "") << i;
    EXPECT_EQ(items[20].string_value(), "");
}

TEST_F(KorvathRetainedTest, AnUnknownDeviceIdGoesScrambledAndIsNotTakenAsReported) {
    start();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    const std::string sentId = requests[1].json["i"][20].string_value();
    EXPECT_FALSE(sentId.empty());
    EXPECT_EQ(KorvathTool::getInstance()->decrypt(sentId), "");
    // The two flags are independent: the device facts count as reported after this report, but the
    // id does not, since none was known.
    EXPECT_EQ(KorvathPlatform::getIntForKey("c0_isgif", 0), 0);
    EXPECT_EQ(KorvathPlatform::getIntForKey("c01_sdi", 0), 1);
}

TEST_F(KorvathRetainedTest, AFailedOrThrottledReportStaysDue) {
    intervalReply = R"({"status": 0})";
    start();
    EXPECT_EQ(acts(sent()), (std::vector<std::string>{"303", "304"}));
    // A reply did arrive, but its status of 0 does not confirm the report.
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());

    intervalReply = R"({"status": 1})";
    setNow(kDayStart + 3 * 86400.0 + 3600); // from the fourth day on, five minutes apart
    retained()->handSendRequest();
    EXPECT_EQ(acts(sent()), std::vector<std::string>{"304"});
    // Made due again, the report is tried 60 seconds after the last one. That is within the five
    // minutes, so it is held back, and holding it back must not clear the due state.
    retained()->resetSendDay();
    advance(60);
    retained()->handSendRequest();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(retained()->isIntervalSendDayFinished());
}

TEST_F(KorvathRetainedTest, WorthsGoInThousandthsTruncated) {
    // 0.0125 * 1000 is 12.5, cut towards zero to 12, and -12.5 becomes -12. 1e30 lies far outside
    // the int range, where a plain conversion is undefined, so it is held at 2147483647.
    const struct {
        float worth;
        int sent;
    } cases[] = {{0.0125f, 12}, {-0.0125f, -12}, {0.0f, 0}, {1e30f, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(KorvathRetained::_f2i_1000(c.worth), c.sent) << c.worth;
}

} // namespace
