#include "sdk/stats/GTUser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/core/ServerSendController.h"
#include "support/StatsUserTest.h"

namespace {

using gtuser2::GTDataDay;
using statsusertest::kDayStart;
using statsusertest::kPropPath;
using statsusertest::kPurchasePath;
using statsusertest::kUserPath;

class GTUserTest : public statsusertest::StatsUserTest {
protected:
    void SetUp() override {
        StatsUserTest::SetUp();
        user()->setup(1);
    }
    // The day slots an act-113 payload carried.
    static std::vector<int> sentDays(const statsusertest::SentUpload& upload) {
        std::vector<int> days;
        for (const auto& entry : upload.payload["days"].object_items())
            days.push_back(std::stoi(entry.first));
        std::sort(days.begin(), days.end());
        return days;
    }
    std::vector<statsusertest::SentUpload> userUploads() {
        std::vector<statsusertest::SentUpload> found;
        for (auto& upload : uploads())
            if (upload.path == kUserPath) found.push_back(upload);
        return found;
    }
    static std::vector<int> levels(const std::vector<GTDataDay::LevelInfo>& list) {
        std::vector<int> flat;
        for (const auto& info : list) {
            flat.push_back(info.level);
            flat.push_back(info.state);
            flat.push_back(info.seconds);
        }
        return flat;
    }
};

TEST_F(GTUserTest, EveryStartIsAUseWithTheLastStartedLevel) {
    EXPECT_EQ(user()->getUserTotalUseCount(), 1);
    EXPECT_EQ(levels(today()->interruptedLevels), (std::vector<int>{-1, 0, 0}));
    user()->addStartLevel(4);
    restart();
    EXPECT_EQ(user()->getUserTotalUseCount(), 2);
    EXPECT_EQ(levels(today()->interruptedLevels), (std::vector<int>{-1, 0, 0, 4, 0, 0}));
}

TEST_F(GTUserTest, AUseBeginsOnlyAfterMoreThan120SecondsAway) {
    user()->addStartLevel(2);
    user()->onPause();
    advance(120);
    user()->onResume();
    EXPECT_EQ(user()->getUserTotalUseCount(), 1);
    user()->onPause();
    advance(121);
    user()->onResume();
    EXPECT_EQ(user()->getUserTotalUseCount(), 2);
    EXPECT_EQ(today()->useCount, 2);
    EXPECT_EQ(levels(today()->interruptedLevels), (std::vector<int>{-1, 0, 0, 2, 0, 0}));
}

TEST_F(GTUserTest, LevelTimesLeaveOutThePauseAndALaterResultRewritesTheEntry) {
    user()->addWinLevel(7, 0); // no start: no time, no entry
    EXPECT_TRUE(today()->levels.empty());
    EXPECT_EQ(today()->winCount, 1);

    user()->addStartLevel(5);
    advance(30);
    user()->onPause();
    advance(100);
    user()->onResume();
    advance(10);
    user()->addWinLevel(5, 3);
    EXPECT_EQ(levels(today()->levels), (std::vector<int>{5, 1, 40}));
    EXPECT_EQ(settings()->getIntegerForKey("user_data_gt_last_startLevel_finishState_201"), 1);
    user()->addFailLevel(5);
    EXPECT_EQ(levels(today()->levels), (std::vector<int>{5, 2, 0}));
    EXPECT_EQ(today()->failCount, 1);
    EXPECT_EQ(settings()->getIntegerForKey("user_data_gt_last_startLevel_201"), 5);
    EXPECT_EQ(settings()->getIntegerForKey("user_data_gt_last_startLevel_finishState_201"), 2);

    user()->addQuitLevel(6); // not the last started level: counted only
    EXPECT_EQ(levels(today()->levels), (std::vector<int>{5, 2, 0}));
    EXPECT_EQ(today()->quitCount, 1);
}

TEST_F(GTUserTest, PlayTimeSkipsLongGapsAndAClockSetBack) {
    advance(40);
    user()->onPause();
    EXPECT_EQ(user()->getTotalGameTime(), 40);
    user()->onResume();
    setNow(now() - 500);
    user()->addStartLevel(1);
    setNow(now() + 500 + 86400);
    user()->addStartLevel(1);
    EXPECT_EQ(user()->getTotalGameTime(), 40);
    EXPECT_EQ(record()->getDay(0)->playSeconds, 40);
}

TEST_F(GTUserTest, CancellingWithoutANetworkDoesNothing) {
    setNetwork(true);
    user()->shouldDisplayPlacement("inter_win");
    EXPECT_EQ(today()->placements["inter_win"].netShould, 1);
    setNetwork(false);
    user()->cancelDisplayPlacement("inter_win");
    EXPECT_EQ(today()->placements["inter_win"].should, 1);
    setNetwork(true);
    user()->cancelDisplayPlacement("inter_win");
    user()->cancelDisplayPlacement("inter_win");
    EXPECT_EQ(today()->placements["inter_win"].should, 0);
    user()->hasDisplayPlacement("inter_win", true, "key");
    EXPECT_EQ(today()->placements["inter_win"].inHouseDisplay, 1);
    EXPECT_EQ(record()->totalAdShow, 1);
    EXPECT_TRUE(userUploads().empty()); // the funnel never uploads
}

TEST_F(GTUserTest, GemsAndCustomValues) {
    uploads();
    user()->userAlterGem(0);
    EXPECT_TRUE(uploads().empty());
    user()->userGotGem(10);
    user()->userAlterGem(-4);
    EXPECT_EQ(user()->getUserTotalGotGems(), 10);
    EXPECT_EQ(user()->getUserTotalCostGems(), 4);
    EXPECT_EQ(today()->gemsSpent, 4);

    advance(200);
    uploads();
    const std::string before = settings()->getStringForKey("user_data_gt_214_201");
    user()->customInt(6, 1);
    EXPECT_NE(settings()->getStringForKey("user_data_gt_214_201"), before); // the play time saved
    EXPECT_EQ(userUploads().size(), 1u);
    user()->customInt(3, 9);
    user()->updateCustomIntDic({{50, 0}});
    EXPECT_EQ(record()->customInt3, 9);
    EXPECT_EQ(record()->customInts.count(50), 0u);
    user()->dbgInfo("a'b");
    user()->appendDbgInfo("'c");
    EXPECT_EQ(record()->dbg, "abc");
}

TEST_F(GTUserTest, NothingIsRecordedFromThe731stDayOn) {
    advance(40);
    user()->onPause();
    setNow(kDayStart + 730.0 * 86400 + 3600);
    user()->onResume();
    user()->addStartLevel(1);
    user()->userGotGem(5);
    EXPECT_EQ(user()->getTodayGameTime(), 0);
    EXPECT_EQ(user()->getTotalGameTime(), 0);
    EXPECT_EQ(record()->gemCount, 0);
    EXPECT_EQ(user()->getUserTotalUseCount(), 1);
    setNow(kDayStart + 729.0 * 86400 + 3600);
    user()->userGotGem(5);
    EXPECT_EQ(record()->gemCount, 5);
}

TEST_F(GTUserTest, OnDayZeroEveryEventUploads) {
    userUploads();
    user()->addStartLevel(1);
    advance(1);
    user()->addStartLevel(2);
    const auto sent = userUploads();
    ASSERT_EQ(sent.size(), 2u);
    const json11::Json& payload = sent[1].payload;
    EXPECT_EQ(payload["v"].int_value(), 203);
    EXPECT_EQ(payload["md"].int_value(), 0);
    EXPECT_EQ(payload["tuc"].int_value(), 1);
    EXPECT_EQ(payload["up"].int_value(), 1);
    EXPECT_EQ(payload["pck"].string_value(), "org.merivand.game");
    EXPECT_EQ(sentDays(sent[1]), std::vector<int>{0});
    EXPECT_NE(payload["dcl"].string_value().find("41:0"), std::string::npos);
}

TEST_F(GTUserTest, AfterTheFirstDayUploadsAre120SecondsApart) {
    setNow(now() + 86400);
    user()->onResume();
    userUploads();
    advance(60);
    user()->addStartLevel(1);
    EXPECT_TRUE(userUploads().empty());
    advance(61);
    user()->addStartLevel(1);
    EXPECT_EQ(userUploads().size(), 1u);
}

TEST_F(GTUserTest, AnUnchangedRecordInTheSameSecondIsNotSentAgain) {
    user()->onPause();
    EXPECT_EQ(userUploads().size(), 1u);
    user()->onPause();
    EXPECT_TRUE(userUploads().empty());
}

TEST_F(GTUserTest, ADayIsSentWithTheFirstUploadsOfThreeLaterDays) {
    for (int day = 1; day <= 3; ++day) {
        setNow(kDayStart + day * 86400.0 + 3600);
        ServerSendController::getInstance()->resetAllOnPause();
        user()->addStartLevel(day);
        const auto sent = userUploads();
        ASSERT_EQ(sent.size(), 1u) << day;
        std::vector<int> expected;
        for (int slot = 0; slot <= day; ++slot)
            expected.push_back(slot);
        EXPECT_EQ(sentDays(sent[0]), expected) << day;
    }
    EXPECT_EQ(record()->submit[0], 3);
    EXPECT_EQ(record()->submit[1], 2);
    EXPECT_EQ(record()->submit[2], 1);
    EXPECT_EQ(record()->submit[3], 0);

    for (int i = 0; i < 5; ++i) {
        advance(121);
        ServerSendController::getInstance()->resetAllOnPause();
        user()->addStartLevel(10 + i);
        const auto sent = userUploads();
        ASSERT_EQ(sent.size(), 1u) << i;
        EXPECT_EQ(sentDays(sent[0]), (std::vector<int>{1, 2, 3})) << i;
    }
    EXPECT_EQ(record()->submit[1], 2);
    EXPECT_EQ(user()->getTodaySendCount(), 6);
    advance(121);
    ServerSendController::getInstance()->resetAllOnPause();
    user()->addStartLevel(20);
    const auto sent = userUploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentDays(sent[0]), std::vector<int>{3});
}

TEST_F(GTUserTest, AReplyAfterLocalMidnightChangesNoState) {
    setNow(kDayStart + 86400.0 - 1); // the last second of day 0
    user()->addStartLevel(1);
    userUploads();
    setNow(kDayStart + 2 * 86400.0 - 1); // day 1's last second
    user()->addStartLevel(2);
    ASSERT_EQ(user()->getTodaySendCount(), 0);
    setNow(kDayStart + 2 * 86400.0 + 10); // the reply comes on day 2
    peertest::settle();
    EXPECT_EQ(record()->submit[0], 0);
    EXPECT_EQ(user()->getTodaySendCount(), 0);
}

TEST_F(GTUserTest, TodaysUploadCountSurvivesARestart) {
    user()->onPause();
    userUploads();
    EXPECT_EQ(user()->getTodaySendCount(), 1);
    restart();
    EXPECT_EQ(user()->getTodaySendCount(), 1);
}

TEST_F(GTUserTest, UsersOutsideTheSampleUploadNothingButKeepTheirTotals) {
    KorvathFile::getInstance()->setGTStatisticsUser(false);
    user()->userGotGem(3);
    user()->purchase(1, 2, 0.5f, 1, {{4, 1}}, 0, 0);
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(settings()->getIntegerForKey("gtu2128919_r_6"), 3);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("gtu2128919_r_3"), 0.5f);
    EXPECT_TRUE(user()->_getUnsendProps().empty());
}

TEST_F(GTUserTest, PropRecordsStayStoredUntilAReplyAcceptsThem) {
    const struct {
        const char* label;
        std::string reply;
        size_t kept;
    } cases[] = {
        {"timeout", R"({"status":1,"data":{"info":"timeout"}})", 2},
        {"no reply", "", 2},
        {"status 0", R"({"status":0})", 2},
        {"ok", R"({"status":1,"data":{"info":"ok"}})", 0},
        {"no info", R"({"status":1})", 0},
    };
    for (const auto& c : cases) {
        restart();
        settings()->setStringForKey("user_data_gt_unsendList_prop_202", "");
        recordReply = c.reply;
        user()->updatePropNum(1, 5, 2, 3, {{8, 1}}, 0, 0);
        runClock(20);
        uploads();
        const auto kept = user()->_getUnsendProps();
        EXPECT_EQ(kept.size(), c.kept) << c.label;
        if (kept.size() == 2) {
            EXPECT_EQ(kept[1]["gais"].array_items().size(), 1u) << c.label;
        }
    }
    EXPECT_EQ(record()->props.at(5), 10);
}

TEST_F(GTUserTest, APurchaseSendsItsPropsAndItselfWithTheUnsentOnes) {
    recordReply = "";
    user()->purchase(7, 3, 1.99f, 4, {{2, 5}}, 1, 2);
    runClock(20);
    uploads();
    recordReply = R"({"status":1,"data":{"info":"ok"}})";
    user()->purchase(7, 4, 0.99f, 4, {}, 1, 2);
    const auto sent = uploads();
    std::vector<std::string> paths;
    for (const auto& upload : sent)
        if (upload.path != kUserPath) paths.push_back(upload.path);
    std::sort(paths.begin(), paths.end()); // both go out at once
    EXPECT_EQ(paths, (std::vector<std::string>{kPropPath, kPurchasePath}));
    for (const auto& upload : sent)
        if (upload.path == kPurchasePath) {
            EXPECT_EQ(upload.payload["props"].array_items().size(), 2u);
        }
    EXPECT_TRUE(user()->_getUnsendPurchases().empty());
    EXPECT_EQ(user()->getUserTotalPayCount(), 2);
    EXPECT_NEAR(user()->getUserTotalPaySum(), 2.98f, 1e-5);
    EXPECT_EQ(today()->payCount, 2);
}

TEST_F(GTUserTest, RecordsSentBeforeARestartAreStillStoredAfterIt) {
    recordReply = ""; // the gateway does not answer before the process ends
    user()->updatePropNum(1, 5, 2, 3, {}, 0, 0);
    relaunch(); // no reply reached this process
    engine::UserDefault::getInstance()->reload();
    KorvathFile::getInstance()->setGTStatisticsUser(true);
    user()->setup(1);
    ASSERT_EQ(user()->_getUnsendProps().size(), 1u);
    recordReply = R"({"status":1,"data":{"info":"ok"}})";
    user()->updatePropNum(1, 6, 1, 3, {}, 0, 0);
    runClock(1);
    EXPECT_TRUE(user()->_getUnsendProps().empty());
}

TEST_F(GTUserTest, TheOneTimeMigrationMarksEarlierUploadedDaysDone) {
    std::string states;
    for (int i = 0; i < 730; ++i)
        states += (i ? "," : "") + std::string(i < 3 ? "1" : "0");
    json11::Json::object saved{{"firstLoginTime", static_cast<int>(now()) - 2 * 86400}, {"submit", states}};
    settings()->setStringForKey("user_data_gt_214_201", json11::Json(saved).dump());
    settings()->setBoolForKey("user_date_gt_is_updated_hasSubmit", false);
    user()->setup(1);
    EXPECT_EQ(record()->submit[0], 3);
    EXPECT_EQ(record()->submit[1], 3);
    EXPECT_EQ(record()->submit[2], 1); // today
    EXPECT_TRUE(settings()->getBoolForKey("user_date_gt_is_updated_hasSubmit"));
}

TEST_F(GTUserTest, OneDayLoginAndPlayNeedsTwoLevelEvents) {
    EXPECT_FALSE(user()->isOneDayUserLoginAndPlay(0));
    user()->addStartLevel(1);
    EXPECT_FALSE(user()->isOneDayUserLoginAndPlay(0));
    user()->addWinLevel(1, 0);
    EXPECT_TRUE(user()->isOneDayUserLoginAndPlay(0));
    EXPECT_FALSE(user()->isOneDayUserLoginAndPlay(1));
    EXPECT_FALSE(user()->isOneDayUserLoginAndPlay(-1));
    EXPECT_EQ(user()->getUserTotalUseDays(), 1);
}

} // namespace
