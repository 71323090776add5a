/*
 * Checks the level reports against a local peer that plays the gateway: a test raises level
 * events, lets the clock run and then reads what was posted. The fixture keeps a cursor, seen,
 * into the peer's request list, so a second look returns just the later reports. SetUp moves that
 * cursor past the start-up requests, which is why a test can expect exactly one report after one
 * event. Beside the posted JSON the tests look at the stored counters, because bookkeeping and
 * sending follow different rules: a user outside the sample is still counted.
 */
#include "sdk/stats/KorvathLevelStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "base/SQLiteConnection.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "sdk/stats/UserBehaviorData.h"
#include "sdk/worth/AdWorthUtils.h"

namespace {

using peertest::PeerReply;
using peertest::PeerRequest;

// Turns the form-encoded text back into JSON. Input is decoded in a single pass, so %2B comes out
// as '+' while a bare '+' becomes a space. The bound i + 2 < size leaves a '%' within the last two
// characters as it is; stoi throws on an escape such as %zz.
std::string urlDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class KorvathLevelStatisticsTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        engine::UserDefault::getInstance()->reload();
        // The reply must be in place before the revenue service starts, since its requests go to
        // the same peer. A numeric status of 1 is what confirms a report.
        answer(200, "{\"status\":1}");
        // With this flag off nothing is sent, so most tests here would find no report to look at.
        file()->setLevelStatisticsUser(true);
        // The revenue service is up before any level starts, as after the SDK's start (a level
        // start reads its country): its own start-up requests are not the reports looked at.
        ad::AdWorthUtils::getInstance();
        ASSERT_TRUE(peertest::settle());
        // Taken after settle(), so that a start-up request still under way is not mistaken for a
        // report later.
        seen = peer->requestCount();
    }
    void TearDown() override {
        engine::UserDefault::getInstance()->reload();
        GatewayTest::TearDown();
    }
    // Sets the reply for the requests that follow, whatever their path, until the next call. The
    // lambda owns copies of status and body, so it does not depend on the caller's arguments.
    void answer(int status, const std::string& body) {
        peer->setHandler([status, body](const PeerRequest&) { return PeerReply{status, body}; });
    }
    static KorvathLevelStatistics* stats() { return KorvathLevelStatistics::getInstance(); }
    static KorvathFile* file() { return KorvathFile::getInstance(); }

    // The reports that reached the gateway since the last look, as their JSON objects.
    std::vector<json11::Json> reports(const std::string& act = "203") {
        EXPECT_TRUE(peertest::settle());
        std::vector<json11::Json> out;
        const std::vector<PeerRequest> requests = peer->requests();
        // Requests of another act are skipped but still pass under the cursor, so a later look for
        // that act will not find them. Method and path are checked before the act is compared,
        // hence they must hold for other acts too.
        for (; seen < requests.size(); ++seen) {
            const PeerRequest& request = requests[seen];
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.path, "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php");
            const std::string head = "act=" + act + "&data=[";
            const std::string tail = "]&test=1";
            if (request.body.compare(0, head.size(), head) != 0) continue;
            EXPECT_EQ(request.body.substr(request.body.size() - tail.size()), tail);
            std::string error;
            // The square brackets belong to head and tail, so what is left between them is one
            // JSON object and not an array. It is cut out before decoding, while the lengths of
            // head and tail still match the raw body.
            out.push_back(json11::Json::parse(
                urlDecode(request.body.substr(head.size(), request.body.size() - head.size() - tail.size())),
                error));
            EXPECT_TRUE(error.empty()) << request.body;
        }
        return out;
    }
    json11::Json onlyReport() {
        std::vector<json11::Json> all = reports();
        EXPECT_EQ(all.size(), 1u);
        // EXPECT_EQ records a wrong count without leaving the method, so the empty case needs a
        // value of its own: a null Json, whose members read as null or 0.
        return all.empty() ? json11::Json() : all[0];
    }
    // A report and its reply.
    json11::Json reported(const std::function<void()>& event) {
        event();
        runClock(1);
        return onlyReport();
    }

    size_t seen = 0;
};

TEST_F(KorvathLevelStatisticsTest, TheFirstLaunchsLevelZeroStartCountsButRaisesNothing) {
    // A start also reports the failures, clicks and quits of the level before it, so for level 0
    // these are stored under level -1.
    file()->addLevelFailNum(-1);
    file()->addLevelQuitNum(-1);
    file()->setLevelAdClick(-1, 3);
    const json11::Json report = reported([] { stats()->levelStart_statistics(1, 0); });

    EXPECT_EQ(file()->gLSN(), 1);
    EXPECT_EQ(stats()->getCurEnterLevelTimeSec(), sdktest::kStartSecond);
    EXPECT_EQ(KorvathUserData::getInstance()->getCurEnterLevelTimeSec(), sdktest::kStartSecond);
    EXPECT_EQ(file()->getMaxLevel(), 0);
    // The SDK's level start ran for level 0.
    EXPECT_EQ(file()->getPlayNumForLevel(0), 1);
    // The level-action log ignores it.
    EXPECT_EQ(LevelActionStatistics::getInstance()->getRunningRecord().end_state, -1);

    const json11::Json::array& f = report["f"].array_items();
    // An ASSERT, because the lines below index the array directly.
    ASSERT_EQ(f.size(), 30u);
    EXPECT_EQ(f[0].int_value(), 0);
    EXPECT_EQ(f[2].int_value(), 1);
    EXPECT_EQ(f[3].int_value(), 1);
    EXPECT_EQ(f[4].int_value(), 1);
    EXPECT_EQ(f[5].int_value(), 0);
    // Level -1's fail, clicks (not yet sent) and quit.
    EXPECT_EQ(f[12].int_value(), 1);
    EXPECT_EQ(f[13].int_value(), 3);
    EXPECT_EQ(f[14].int_value(), 1);
    EXPECT_EQ(f[16].int_value(), 1);
    for (size_t i : {15u, 17u, 18u, 19u})
        EXPECT_EQ(f[i].int_value(), 0) << i;
    EXPECT_EQ(report["rl"].int_value(), 0);
    EXPECT_EQ(report["p"].string_value(), KorvathPlatform::getPackageName());
    EXPECT_EQ(report["h"].array_items().size(), 5u);
    EXPECT_TRUE(report["r"].is_null());

    const json11::Json::array& g = report["g"].array_items();
    ASSERT_EQ(g.size(), 24u);
    EXPECT_EQ(g[0].string_value(), KorvathUserData::getInstance()->getRandomUUID());
    // Local midnight of the first day the replay stamp was asked for, fixed from then on.
    const int midnight = sdktest::kStartSecond - (22 * 3600 + 13 * 60 + 20);
    EXPECT_EQ(g[19].number_value(), midnight);
    EXPECT_EQ(KorvathPlatform::getLongForKey(KorvathLevelStatistics::kReplayDayKey, 0), midnight);
    EXPECT_EQ(g[20].int_value(), 1);
    EXPECT_EQ(g[23].int_value(), 0);
}

TEST_F(KorvathLevelStatisticsTest, EachEndClearsTheEntryTimeAndOnlyFinishFailAndQuitEndTheSdksLevel) {
    struct Case {
        const char* name;
        std::function<void(int)> end;
        int gameState; // what the SDK's level end leaves in the behaviour recorder
        int fails;
        int quits;
    };
    // The 0 in the replay row also shows that the 3 left by the quit before it does not last into
    // the next level.
    const std::vector<Case> cases = {
        {"finish", [](int l) { stats()->levelFinish_statistics(2, l, 0, 0, 0, 0, 0, ""); }, 1, 0, 0},
        {"fail", [](int l) { stats()->levelFail_statistics(2, l, 0, 0, ""); }, 2, 1, 0},
        {"quit", [](int l) { stats()->levelQuit_statistics(2, l, 0, 0, ""); }, 3, 0, 1},
        {"replay", [](int l) { stats()->levelReplay_statistics(2, l, 0, 0, ""); }, 0, 0, 0},
    };
    int level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh level for each case, 4 to 7, keeps the per-level failure and quit counts apart;
        // the totals after the loop then show four starts and one finish.
        ++level;
        stats()->levelStart_statistics(2, level);
        setNow(now() + 40);
        c.end(level);
        // With the entry time back at -1, a further end cannot measure from an old start. The
        // failure of level 9 after the loop depends on that.
        EXPECT_EQ(stats()->getCurEnterLevelTimeSec(), -1);
        EXPECT_EQ(UserBehaviorData::getInstance()->getCurGameState(), c.gameState);
        EXPECT_EQ(file()->getLevelFailNum(level), c.fails);
        EXPECT_EQ(file()->getLevelQuitNum(level), c.quits);
        runClock(1);
        const std::vector<json11::Json> sent = reports();
        ASSERT_EQ(sent.size(), 2u);
        // Sent together, the two may reach the peer in either order.
        const json11::Json& end = sent[0]["f"][3].int_value() == 1 ? sent[1] : sent[0];
        EXPECT_NE(end["f"][3].int_value(), 1);
        EXPECT_EQ(end["f"][5].int_value(), 40);
    }
    EXPECT_EQ(file()->gLFN(), 1);
    EXPECT_EQ(file()->gLSN(), 4);

    // An end with no level entered tells no duration.
    stats()->levelFail_statistics(2, 9, 0, 0, "");
    runClock(1);
    EXPECT_EQ(onlyReport()["f"][5].int_value(), 0);
}

TEST_F(KorvathLevelStatisticsTest, AFinishOpensTheNextLevelAndOtherEventsReachOnlyTheirOwn) {
    struct Step {
        int state; // 1 start, 2 finish, 3 fail
        int level;
        int maximum;
    };
    file()->setMaxLevel(5);
    // Starting from 5, a finish of 5 opens 6, but a finish of 3 would open 4 and leaves the 6
    // alone. A start of 9 or a failure at 12 raises the maximum to that very level, and the finish
    // of 12 then opens 13.
    for (const Step& step :
         std::vector<Step>{{2, 5, 6}, {2, 3, 6}, {2, 7, 8}, {1, 9, 9}, {1, 2, 9}, {3, 12, 12}, {2, 12, 13}}) {
        SCOPED_TRACE(testing::Message() << step.state << " " << step.level);
        if (step.state == 1) stats()->levelStart_statistics(1, step.level);
        if (step.state == 2) stats()->levelFinish_statistics(1, step.level, 0, 0, 0, 0, 0, "");
        if (step.state == 3) stats()->levelFail_statistics(1, step.level, 0, 0, "");
        EXPECT_EQ(file()->getMaxLevel(), step.maximum);
        // The current level follows the event even downwards, to 3 or 2, while the maximum stays.
        EXPECT_EQ(KorvathUserData::getInstance()->getCurLevel(), step.level);
    }
}

TEST_F(KorvathLevelStatisticsTest, AConfirmedReportClearsItsFirstFlagThePreviousClicksAndTheDeviceInfo) {
    // The clicks are stored under level 3 because the start of level 4 reports those of its
    // predecessor.
    file()->setLevelAdClick(3, 2);
    json11::Json report = reported([] { stats()->levelStart_statistics(1, 4); });
    EXPECT_EQ(report["f"][4].int_value(), 1);
    EXPECT_EQ(report["f"][13].int_value(), 2);
    EXPECT_EQ(report["f"][14].int_value(), 1);
    EXPECT_FALSE(report["h"].is_null());

    // These values are cleared by the confirmed reply and not by the sending, so the second start
    // reports 0 for the flag and the clicks and carries no h.
    EXPECT_EQ(file()->getLevelAdClick(3), 0);
    EXPECT_FALSE(file()->getFirstLevelState(1, 4, 1));
    report = reported([] { stats()->levelStart_statistics(1, 4); });
    EXPECT_EQ(report["f"][4].int_value(), 0);
    EXPECT_EQ(report["f"][13].int_value(), 0);
    EXPECT_EQ(report["f"][14].int_value(), 0);
    EXPECT_TRUE(report["h"].is_null());
    // Another state, or another level type, is reported for the first time.
    report = reported([] { stats()->levelFail_statistics(1, 4, 0, 0, ""); });
    // The first-time flag is kept by level type, level and state: here the state differs from the
    // earlier starts, below the type changes from 1 to 2.
    EXPECT_EQ(report["f"][4].int_value(), 1);
    report = reported([] { stats()->levelStart_statistics(2, 4); });
    EXPECT_EQ(report["f"][4].int_value(), 1);
}

TEST_F(KorvathLevelStatisticsTest, ARefusedOrFailedReportStoresNothing) {
    file()->setLevelAdClick(3, 2);
    // Success needs HTTP 200 and a numeric status of 1. The string "1" fails just as 0 does, and
    // so does a body that cannot be parsed. Since a failure stores nothing, each round begins with
    // the same flag and clicks.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {500, "down"}, {200, "{\"status\":0}"}, {200, "{\"status\":\"1\"}"}, {200, "not json"}}) {
        SCOPED_TRACE(body);
        answer(status, body);
        stats()->levelStart_statistics(1, 4);
        runClock(12); // the try and its one retry 5 s later
        EXPECT_TRUE(file()->getFirstLevelState(1, 4, 1));
        EXPECT_EQ(file()->getLevelAdClick(3), 2);
        EXPECT_FALSE(file()->isDeviceInfoSendFinished_levelStatistics());
    }
}

TEST_F(KorvathLevelStatisticsTest, SparesOutsideTheirRangesAreIgnored) {
    json11::Json report = reported([] { stats()->levelStart_statistics(1, 2); });
    for (size_t i = 20; i < 30; ++i)
        EXPECT_EQ(report["f"][i].int_value(), 0);
    for (size_t i = 13; i < 19; ++i)
        EXPECT_EQ(report["g"][i].int_value(), 0);

    // Level spares take indexes 0 to 9 and land in f[20] to f[29]; player spares take 0 to 5 and
    // land in g[13] to g[18]. So 10 and 6 are the first indexes past the end.
    for (int index : {10, -1, 11})
        stats()->setLevelGameSpareForIndex(index, 99);
    for (int index : {6, -1})
        stats()->setPlayerGameSpareForIndex(index, 99);
    stats()->setLevelGameSpareForIndex(0, 7);
    stats()->setLevelGameSpareForIndex(9, 8);
    stats()->setPlayerGameSpareForIndex(5, 6);
    report = reported([] { stats()->levelStart_statistics(1, 2); });
    EXPECT_EQ(report["f"][20].int_value(), 7);
    EXPECT_EQ(report["f"][29].int_value(), 8);
    EXPECT_EQ(report["g"][18].int_value(), 6);
    int others = 0;
    for (size_t i = 21; i < 29; ++i)
        others += report["f"][i].int_value();
    for (size_t i = 13; i < 18; ++i)
        others += report["g"][i].int_value();
    // The sum covers the slots that were not set, 8 in f and 5 in g, and shows that no 99 slipped
    // into a neighbour.
    EXPECT_EQ(others, 0);
}

TEST_F(KorvathLevelStatisticsTest, AFinishedScreenRecordSendsNoText) {
    json11::Json report =
        reported([] { stats()->levelFinish_statistics(1, 3, 5, 0, 0, 0, 9, "replay-text"); });
    EXPECT_EQ(report["r"].string_value(), KorvathTool::getInstance()->compress("replay-text"));
    // The third argument, 5, goes to f[7]; the seventh, 9, goes to both f[11] and g[4].
    EXPECT_EQ(report["f"][7].int_value(), 5);
    EXPECT_EQ(report["f"][11].int_value(), 9);
    EXPECT_EQ(report["g"][4].int_value(), 9);

    // Once level 3's record is marked as sent, its next finish leaves r null although it is handed
    // the text again.
    file()->setSendScreenRecordFinished(3);
    report = reported([] { stats()->levelFinish_statistics(1, 3, 0, 0, 0, 0, 0, "replay-text"); });
    EXPECT_TRUE(report["r"].is_null());
}

TEST_F(KorvathLevelStatisticsTest, AUserOutsideTheSampleIsCountedButSendsNothing) {
    file()->setLevelStatisticsUser(false);
    const size_t before = peer->requestCount();
    stats()->levelStart_statistics(1, 5);
    stats()->levelFail_statistics(1, 5, 0, 0, "");
    stats()->statistics_uploadReplay(1, 5, REPLAY_STATE(1), "x", 1, 2, 3, 4, 5, 6, 7, 8);
    runClock(1);
    EXPECT_TRUE(reports().empty());
    // reports() looks for act 203, so the raw count is needed to show that the replay upload was
    // held back as well.
    EXPECT_EQ(peer->requestCount(), before);
    EXPECT_EQ(log->count("【AD】不是统计关卡用户"), 3u);
    // The sample check may gate the sending alone. Placed in front of the bookkeeping, it would
    // lose the start, the failure and the new maximum.
    EXPECT_EQ(file()->gLSN(), 1);
    EXPECT_EQ(file()->getLevelFailNum(5), 1);
    EXPECT_EQ(file()->getMaxLevel(), 5);
}

TEST_F(KorvathLevelStatisticsTest, TheReplayUploadListsItsValuesWithTheSecondBeforeTheFirst) {
    stats()->statistics_uploadReplay(3, 12, REPLAY_STATE(4), "", 1, 2, 3, 4, 5, 6, 7, 8);
    runClock(1);
    const std::vector<json11::Json> sent = reports("301");
    ASSERT_EQ(sent.size(), 1u);
    const json11::Json::array& info = sent[0]["p_i"].array_items();
    ASSERT_EQ(info.size(), 14u);
    EXPECT_EQ(info[0].number_value(), stats()->getUpladReplayFirstTime());
    EXPECT_EQ(info[1].string_value(), KorvathUserData::getInstance()->getRandomUUID());
    std::vector<int> rest;
    for (size_t i = 3; i < info.size(); ++i)
        rest.push_back(info[i].int_value());
    // Type, level and state come first. The arguments 1 and 2 then arrive as 2 and 1, while 3 to 8
    // keep their order, so putting them in call order would swap two columns for the receiver.
    EXPECT_EQ(rest, (std::vector<int>{3, 12, 4, 2, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sent[0]["r"].string_value(), "");
    EXPECT_EQ(sent[0]["p"].string_value(), KorvathPlatform::getPackageName());
}

} // namespace
