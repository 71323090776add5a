// One worth event: its targets as its JSON names them, the condition its type selects with the
// effects of a passing check, the once-only state under "eventName", and what a send hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/stats/GTUser.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/worth/needSendPlatform.h"
#include "sdk/worth/support/WorthEventTest.h"

namespace {

using ad::AdWorthEvent;

// Builds worth events from a type name and a JSON text, sets the counters their conditions read,
// and looks at both the answer of checkEventSend() and what it left behind. A check is no mere
// question: when it passes it may move a time record, use up worth or mark the event as sent, so
// the number and order of checks matter in these tests. Counters are set before the check, and
// sendMsgToPlatform() follows a passing check, because it hands on values that the check worked
// out. Reading javaCalls() before a send drops older calls, so that the next reading holds the
// send's own.
class AdWorthEventTest : public worthtest::WorthEventTest {
protected:
    // Checks the event that many times; the answers.
    static std::vector<bool> checks(AdWorthEvent* event, int times) {
        // A passing check can use up one step of a backlog, so the answers are kept in call order:
        // {true, true, false} means two steps were due and the third was not.
        std::vector<bool> answers;
        for (int i = 0; i < times; ++i)
            answers.push_back(event->checkEventSend());
        return answers;
    }
};

// An absent number reads as -1 and an absent text as "", so 0 stays usable as a real value.
// Fractions are cut, not rounded: 8.7 gives 8. "sendPurchase" wins over "sendGoogleValue" in
// either order of writing; json11 keeps an object in a sorted map, so the order in the text is
// lost before the constructor sees it.
TEST_F(AdWorthEventTest, TheTargetsComeFromTheKeysPresent) {
    const struct {
        const char* json;
        std::string google;
        int facebook, firebase;
        std::string custom;
        float googleValue, firebaseValue;
    } rows[] = {
        {"{}", "", -1, -1, "", -1, -1},
        {R"({"sendGoogle": "VIEW_ITEM", "sendFacebook": 8.7, "sendFirebase": 51, "sendCostom": "c"})",
         "VIEW_ITEM", 8, 51, "c", -1, -1},
        {R"({"sendGoogleValue": 0.99, "sendPurchase": 4.99})", "", -1, -1, "", 4.99f, -1},
        {R"({"sendPurchase": 4.99, "sendGoogleValue": 0.99})", "", -1, -1, "", 4.99f, -1},
        {R"({"sendGoogleValue": 0.99, "sendFirebaseValue": 0})", "", -1, -1, "", 0.99f, 0},
    };
    for (const auto& row : rows) {
        std::string error;
        const ad::needSendPlatform targets(json11::Json::parse(row.json, error).object_items());
        EXPECT_EQ(targets.sendGoogle, row.google) << row.json;
        EXPECT_EQ(targets.sendFacebook, row.facebook) << row.json;
        EXPECT_EQ(targets.sendFirebase, row.firebase) << row.json;
        EXPECT_EQ(targets.sendCostom, row.custom) << row.json;
        // The JSON number is a double and the target a float, so the rows hold float literals:
        // 4.99f equals the narrowed value exactly, while the double 4.99 would not.
        EXPECT_EQ(targets.sendGoogleValue, row.googleValue) << row.json;
        EXPECT_EQ(targets.sendFirebaseValue, row.firebaseValue) << row.json;
        EXPECT_EQ(targets.facebookValue, 0.0f) << row.json;
    }
}

// Case, a trailing space and a longer name with the same beginning all matter: "VIEW_ITEM" is 4,
// "VIEW_ITEM_LIST" is 3, and "VIEW_ITEM " falls to 0, the answer for a name that matches nothing.
TEST_F(AdWorthEventTest, GoogleTypeNamesMatchAsExactTexts) {
    const struct {
        const char* name;
        int type;
    } rows[] = {{"FIRST_OPEN_TYPE", 1},
                {"IN_APP_PURCHASE", 2},
                {"VIEW_ITEM_LIST", 3},
                {"VIEW_ITEM", 4},
                {"ADD_TO_CART", 5},
                {"SESSION_START", 6},
                {"VIEW_SEARCH_RESULTS", 7},
                {"ECOMMERCE_PURCHASE", 8},
                {"first_open_type", 0},
                {"CUSTOM", 0},
                {"", 0},
                {"VIEW_ITEM ", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(AdWorthEvent::_changeToS2SEventType(row.name), row.type) << row.name;
}

// With an interval of 600 seconds and a send at second T, the check at T + 599 is refused and the
// one at T + 600 passes, so the bound itself is already open.
TEST_F(AdWorthEventTest, NoCheckRunsUntilTheIntervalAfterASendHasPassed) {
    AdWorthEvent* purchase = event("eventType11", R"({"minContinuousSendingInterval": 600})");
    counters()->updatePurchaseIncreaseValue(1.0f);
    ASSERT_TRUE(purchase->checkEventSend());
    purchase->sendMsgToPlatform();
    counters()->updatePurchaseIncreaseValue(2.0f);
    setNow(now() + 599);
    EXPECT_FALSE(purchase->checkEventSend());
    // A passing purchase check sets the increase back to 0. That it still holds 2.0 shows the
    // interval was tested before the condition; the other way round, the purchase would be used up
    // without a send.
    EXPECT_EQ(counters()->purchaseIncrease, 2.0f) << "no condition ran";
    setNow(now() + 1);
    EXPECT_TRUE(purchase->checkEventSend());
}

// The record moves by one interval per pass, not to the present time. Ten minutes are 600 seconds,
// so 1850 played seconds give passes at 600, 1200 and 1800, and the fourth check has only 50
// seconds left over. A record that jumped to 1850 would lose two of the three sends.
TEST_F(AdWorthEventTest, ATimeIntervalWorksOffItsBacklogOneStepPerCheck) {
    AdWorthEvent* every10 = event("eventType3", R"({"timeKey": 4, "timeIntervalMins": 10})");
    counters()->totalPlaySeconds = 1850;
    EXPECT_EQ(checks(every10, 4), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(counters()->getLastTimeStamp(4), 1800);
    // The record of time key 4 lies under a stored name that ends in 5; the two numbers are not
    // the same and must not be brought into line, or the saved record would no longer be found.
    EXPECT_EQ(onDisk("oldInGameTotalTimeName5"), "1800");
    counters()->totalPlaySeconds = 2399;
    // 2399 - 1800 is 599 seconds, one short of a step; at 2400 the full 600 are reached.
    EXPECT_FALSE(every10->checkEventSend());
    counters()->totalPlaySeconds = 2400;
    EXPECT_TRUE(every10->checkEventSend());
}

// The limit is exclusive: hour 47 passes and hour 48 does not. The backlog is ten steps for both
// events, 600 seconds at one minute and a worth of 10 at steps of 1, so after one pass steps are
// still due and only the hour can explain the refusal.
TEST_F(AdWorthEventTest, AnHourLimitEndsTheRepeatingTypes) {
    AdWorthEvent* time = event("eventType3", R"({"timeKey": 1, "timeIntervalMins": 1, "timeLimitHour": 48})");
    AdWorthEvent* worth = event("eventType4", R"({"worthKey": 1, "worthInterval": 1, "timeLimitHour": 48})");
    counters()->totalPlaySeconds = 600;
    counters()->updataUnsendWorth(1, 10.0f);
    counters()->hoursSinceFirstLaunch = 47;
    EXPECT_TRUE(time->checkEventSend());
    EXPECT_TRUE(worth->checkEventSend());
    counters()->hoursSinceFirstLaunch = 48;
    EXPECT_FALSE(time->checkEventSend());
    EXPECT_FALSE(worth->checkEventSend());
}

// Each pass takes one step off the unsent worth and keeps the rest: 120 becomes 70, then 20, which
// is less than 50 and fails. The value to report is the step divided by 1000, so 50 gives 0.05.
TEST_F(AdWorthEventTest, AWorthStepPassesOncePerStepAndReportsItInCurrencyUnits) {
    AdWorthEvent* step = event("eventType4", R"({"worthKey": 2, "worthInterval": 50, "sendFirebase": 51})");
    counters()->updataUnsendWorth(2, 120.0f);
    EXPECT_EQ(checks(step, 3), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(counters()->unsendWorth(2), 20.0f);
    EXPECT_EQ(step->sendFirebaseValue, 0.05f);
    javaCalls();
    step->sendMsgToPlatform();
    const auto records = analyticsRecords(javaCalls());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, "ANA_kQorGeneralEvent_AdWorth001");
    // The value travels as a float widened to double, which is not the double nearest to 0.05;
    // comparing with a plain 0.05 would fail.
    EXPECT_EQ(records[0].second["value"].number_value(), static_cast<double>(0.05f));
}

// Here the step is written in currency units while the counter holds thousandths, so 0.05 is
// reached at 50. The float nearest to 0.05 lies slightly above it: a quotient 50 / 1000 kept as a
// double would compare as smaller and miss the threshold, while the same quotient rounded to float
// is equal.
TEST_F(AdWorthEventTest, ACurrencyStepComparesInThirtyTwoBitFloats) {
    AdWorthEvent* worth =
        event("eventType6", R"({"worthKey": 3, "worthInterval": 0.05, "sendFirebase": 52})");
    counters()->updataUnsendWorth(3, 49.99f);
    EXPECT_FALSE(worth->checkEventSend());
    counters()->updataUnsendWorth(3, 50.0f);
    EXPECT_TRUE(worth->checkEventSend());
    EXPECT_EQ(counters()->unsendWorth(3), 0.0f);
    EXPECT_EQ(worth->sendFirebaseValue, 0.05f);
}

// Without "timeIntervalMins" the event behaves as with 20 minutes: both rows refuse at 1199
// seconds after the record and pass at 1200. "isNeedWorthRetain" decides what the pass leaves, 0
// or the full 30.5. The Facebook value is the worth as counted, without the division by 1000 that
// the step events apply.
TEST_F(AdWorthEventTest, TheTimedWorthEventHandsTheUnsentWorthOn) {
    const struct {
        const char* json;
        float left;
    } rows[] = {
        {R"({"timeKey": 5, "worthKey": 5, "timeIntervalMins": 20, "sendFacebook": 8, "sendFirebase": 47})",
         0},
        {R"({"timeKey": 5, "worthKey": 5, "sendFacebook": 8, "isNeedWorthRetain": true})", 30.5f},
    };
    for (const auto& row : rows) {
        counters()->updateTimeStamp(5, 100);
        counters()->updataUnsendWorth(5, 30.5f);
        AdWorthEvent* timed = event("eventType5", row.json);
        counters()->totalPlaySeconds = 100 + 1199;
        EXPECT_FALSE(timed->checkEventSend()) << row.json;
        counters()->totalPlaySeconds = 100 + 1200;
        EXPECT_TRUE(timed->checkEventSend()) << row.json;
        EXPECT_EQ(counters()->getLastTimeStamp(5), 1300) << row.json;
        EXPECT_EQ(counters()->unsendWorth(5), row.left) << row.json;
        EXPECT_EQ(timed->facebookValue, 30.5f) << row.json;
        // updataUnsendWorth() sets the amount and does not add to it, so this empties the counter
        // even in the row that retained its worth. By then 3700 seconds have gone by since the
        // record, so time cannot be the reason for the refusal.
        counters()->updataUnsendWorth(5, 0.0f);
        counters()->totalPlaySeconds = 5000;
        EXPECT_FALSE(timed->checkEventSend()) << row.json << ": nothing unsent";
    }
}

// An event without "userLevel" fails, while level 0 passes with no mark needed. Where
// "purchaseSum" stands beside "showInterstitialAd", meeting one is enough: four shows miss the
// five asked for, but a sum of 0 is met without a purchase. The event names differ because a pass
// marks its name as used.
TEST_F(AdWorthEventTest, TheMilestoneEventNeedsItsLevel) {
    const struct {
        const char* json;
        bool passes;
    } rows[] = {
        {R"({"eventName": "m_none"})", false},
        {R"({"eventName": "m0", "userLevel": 0})", true},
        {R"({"eventName": "m2", "userLevel": 2})", false},
        {R"({"eventName": "m1", "userLevel": 1})", true},
        {R"({"eventName": "m1i", "userLevel": 1, "showInterstitialAd": 5})", false},
        {R"({"eventName": "m1p", "userLevel": 1, "showInterstitialAd": 5, "purchaseSum": 0})", true},
        {R"({"eventName": "m1t", "userLevel": 1, "playTimeMins": 40})", false},
    };
    // The mark at index 0 belongs to level 1. Its value 2 is a state and not a level, which is why
    // the row with level 2 still fails.
    counters()->worthLevelMarks[0] = 2;
    counters()->interstitialShows = 4;
    // 1800 seconds are 30 minutes, too few for the row that asks for 40.
    counters()->totalPlaySeconds = 1800;
    for (const auto& row : rows)
        EXPECT_EQ(event("eventType1", row.json)->checkEventSend(), row.passes) << row.json;
}

// The threshold for this country is 1350: a total of 1349 fails, and adding 1 passes. The first
// refusal does not use up the once-only name "t8", but the pass does, so the later events take new
// names. The total stays at 1350, which leaves the country as the reason for their failing.
TEST_F(AdWorthEventTest, TheCountryEventPassesAtTheCountrysThreshold) {
    AdWorthEvent* country = event("eventType8", R"({"eventName": "t8"})");
    // The country is set after the event was created and still counts, since it is read at the
    // check.
    worth()->country = "JP";
    ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType("k", 1349.0f);
    EXPECT_FALSE(country->checkEventSend());
    ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType("k", 1.0f);
    EXPECT_TRUE(country->checkEventSend());
    worth()->country = "XX";
    EXPECT_FALSE(event("eventType8", R"({"eventName": "t8x"})")->checkEventSend()) << "no threshold";
    worth()->country = "";
    EXPECT_FALSE(event("eventType8", R"({"eventName": "t8e"})")->checkEventSend()) << "no country";
}

// Login and a played level on the first day make one counted day, enough for "loginDay" 1 but not
// 2. A missing "loginDay" asks for nothing and passes, unlike a missing "userLevel" in the
// milestone event. The last row meets its day but fails on the interstitial count, so both
// conditions must hold.
TEST_F(AdWorthEventTest, TheLoginDaysEventCountsTheFirstDaysWithLoginAndPlay) {
    gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    user->setup(1);
    user->addStartLevel(1);
    user->addWinLevel(1, 0);
    const struct {
        const char* json;
        bool passes;
    } rows[] = {
        {R"({"eventName": "d_missing"})", true},
        {R"({"eventName": "d1", "loginDay": 1})", true},
        {R"({"eventName": "d2", "loginDay": 2})", false},
        {R"({"eventName": "d1i", "loginDay": 1, "showInterstitialAd": 1})", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(event("eventType10", row.json)->checkEventSend(), row.passes) << row.json;
}

TEST_F(AdWorthEventTest, ThreeLoginDaysNeedTheFirstThreeDaysEachWithLoginAndPlay) {
    const std::vector<bool> passesAfterDay = {false, false, true};
    for (int day = 0; day < 3; ++day) {
        // The clock moves before the relaunch, so that what is built anew starts on the new day.
        // The user is fetched again inside the loop because a relaunch stands for a new process,
        // and a pointer from the day before must not be used after it.
        setNow(sdktest::kStartSecond + day * 86400);
        relaunch();
        setNetwork(true);
        gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
        user->setup(1);
        user->addStartLevel(1);
        user->addWinLevel(1, 0);
        // The same name "d3" serves on the three days: two refusals leave the once-only state
        // untouched, otherwise the third day could not pass.
        EXPECT_EQ(event("eventType10", R"({"eventName": "d3", "loginDay": 3})")->checkEventSend(),
                  passesAfterDay[day])
            << "after day " << day;
    }
}

// Play time must exceed the minutes, so 3601 seconds pass for 60 minutes and 3600 do not, while
// the video count is met at equality, 2 of 2. The bypass by the first day's mark replaces the play
// time alone: "v4" has the mark but still fails on its three videos.
TEST_F(AdWorthEventTest, ThePlayGateTakesTheFirstDayTestOrTheTotalPlayTime) {
    const struct {
        const char* type;
        const char* json;
        int mark, total;
        bool passes;
    } rows[] = {
        // The first day's mark lets a once-only event through before its play minutes.
        {"eventType7", R"({"eventName": "v1", "playTimeMins": 60, "showVideoAd": 2})", 1, 0, true},
        {"eventType7", R"({"eventName": "v2", "playTimeMins": 60, "showVideoAd": 2})", 0, 3601, true},
        {"eventType7", R"({"eventName": "v3", "playTimeMins": 60, "showVideoAd": 2})", 0, 3600, false},
        {"eventType7", R"({"eventName": "v4", "playTimeMins": 60, "showVideoAd": 3})", 1, 0, false},
        // Type 2 takes no first-day bypass.
        {"eventType2", R"({"eventName": "p1", "playTimeMins": 60})", 1, 0, false},
        {"eventType2", R"({"eventName": "p2", "playTimeMins": 60})", 0, 3601, true},
        {"eventType12", R"({"eventName": "f1"})", 1, 0, true},
        {"eventType12", R"({"eventName": "f2", "timeLimitMins": 30})", 1, 0, false},
        {"eventType12", R"({"eventName": "f3", "timeLimitMins": 20})", 1, 0, true},
        {"eventType9", R"({"eventName": "r1", "timeLimitHour": 24})", 1, 0, false},
    };
    counters()->videoShows = 2;
    for (const auto& row : rows) {
        // Both halves of the gate are set anew for each row; a mark left over from the row before
        // would let a play-time row pass for the wrong reason.
        counters()->firstDayMark = row.mark;
        counters()->totalPlaySeconds = row.total;
        EXPECT_EQ(event(row.type, row.json)->checkEventSend(), row.passes) << row.type << " " << row.json;
    }
}

// The passing check itself writes the state, before any send: the second check fails and "2" is
// already on disk. If the process ended between check and send, the event would therefore not be
// repeated.
TEST_F(AdWorthEventTest, ASentOnceOnlyEventStaysSentAfterARestart) {
    counters()->firstDayMark = 1;
    AdWorthEvent* first = event("eventType12", R"({"eventName": "awe_first_day"})");
    EXPECT_TRUE(first->checkEventSend());
    EXPECT_FALSE(first->checkEventSend());
    EXPECT_EQ(onDisk("awe_first_day"), "2");
    restart();
    // The mark was set in memory only, so it has to be set again after the restart. Without it the
    // next check would fail on the condition and prove nothing about the stored state; the pass of
    // "awe_other" confirms that the condition holds.
    counters()->firstDayMark = 1;
    EXPECT_FALSE(event("eventType12", R"({"eventName": "awe_first_day"})")->checkEventSend());
    EXPECT_TRUE(event("eventType12", R"({"eventName": "awe_other"})")->checkEventSend());
}

// With no name there is no key to store the state under, so it lasts for this run. Three checks
// leave one log line.
TEST_F(AdWorthEventTest, AOnceOnlyEventWithoutANameIsSentOnceARun) {
    counters()->firstDayMark = 1;
    AdWorthEvent* nameless = event("eventType12", "{}");
    EXPECT_EQ(checks(nameless, 3), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log->count("has no \"eventName\": sent once this run"), 1u);
}

// These types repeat by moving a record on by their interval. A step of 0 would leave the record
// in place and pass at each check without end, and a step of -5 would even raise the unsent worth;
// without a key there is no record to move. Such events refuse before touching a counter.
TEST_F(AdWorthEventTest, AnEventThatCouldNeverMoveItsRecordIsInertAndLoggedOnce) {
    const struct {
        const char* type;
        const char* json;
        const char* why;
    } rows[] = {
        {"eventType3", R"({"timeKey": 1})", "no positive \"timeIntervalMins\""},
        {"eventType3", R"({"timeKey": 1, "timeIntervalMins": 0})", "no positive \"timeIntervalMins\""},
        {"eventType3", R"({"timeIntervalMins": 10})", "no \"timeKey\""},
        {"eventType4", R"({"worthKey": 1})", "no positive \"worthInterval\""},
        {"eventType4", R"({"worthKey": 1, "worthInterval": -5})", "no positive \"worthInterval\""},
        {"eventType4", R"({"worthInterval": 5})", "no \"worthKey\""},
        {"eventType5", R"({"worthKey": 1})", "no \"timeKey\""},
        {"eventType5", R"({"timeKey": 1})", "no \"worthKey\""},
        {"eventType6", R"({"worthKey": 1})", "no positive \"worthInterval\""},
        {"eventType6", R"({"worthKey": -3, "worthInterval": 0.01})", "no \"worthKey\""},
    };
    // Time and worth are far above any step in the rows, so a refusal can come only from the event
    // being inert.
    counters()->totalPlaySeconds = 100000;
    counters()->updataUnsendWorth(1, 100000.0f);
    for (const auto& row : rows) {
        log->clear();
        AdWorthEvent* inert = event(row.type, row.json);
        EXPECT_EQ(checks(inert, 3), (std::vector<bool>{false, false, false})) << row.type << " " << row.json;
        EXPECT_EQ(inert->inertReason(), row.why) << row.type << " " << row.json;
        EXPECT_EQ(log->count("is never sent"), 1u) << row.type << " " << row.json;
    }
    EXPECT_EQ(counters()->getLastTimeStamp(1), 0);
    EXPECT_EQ(counters()->unsendWorth(1), 100000.0f);
}

// The first day's mark is set because it would satisfy type 12: a match that ignored case or the
// trailing space would pass here and be noticed.
TEST_F(AdWorthEventTest, ATypeOutsideTheTwelveNeverPasses) {
    counters()->firstDayMark = 1;
    for (const char* type : {"eventType0", "eventType13", "EventType12", "", "eventType12 "})
        EXPECT_FALSE(event(type, "{}")->checkEventSend()) << type;
}

// The send puts a Facebook event into the queue, where it waits for the engine, but reports the
// analytics event at once. Number 0 is a real Facebook event, since -1 stands for none, so the
// test for a target must not be a test for non-zero.
TEST_F(AdWorthEventTest, ASendQueuesTheFacebookEventAndReportsTheAnalyticsEvent) {
    const struct {
        const char* json;
        std::vector<std::string> queued;
        std::vector<std::string> records;
    } rows[] = {
        {R"({"sendFacebook": 6, "sendFirebase": 41, "sendFirebaseValue": 0})", {"6"}, {"purchase"}},
        {R"({"sendFacebook": 0})", {"0"}, {}},
        {R"({"sendFirebase": 48})", {}, {"ANA_kQorGeneralEvent_5Mins"}},
    };
    for (const auto& row : rows) {
        // The old engine goes first and the stored texts are emptied after it, so that the next
        // instance, which loads its queue from them, starts with nothing from the row before.
        ad::AdWorthEventUtils::destroyInstance();
        store()->setStringForKey(ad::AdWorthEventUtils::kQueueTypesKey, "");
        store()->setStringForKey(ad::AdWorthEventUtils::kQueueValuesKey, "");
        AdWorthEvent* purchase = event("eventType11", row.json);
        counters()->updatePurchaseIncreaseValue(2.5f);
        ASSERT_TRUE(purchase->checkEventSend()) << row.json;
        javaCalls();
        purchase->sendMsgToPlatform();
        std::vector<std::string> queued;
        for (int number : ad::AdWorthEventUtils::getInstance()->getFacebookEventTypes())
            queued.push_back(std::to_string(number));
        EXPECT_EQ(queued, row.queued) << row.json;
        std::vector<std::string> names;
        for (const auto& record : analyticsRecords(javaCalls()))
            names.push_back(record.first);
        EXPECT_EQ(names, row.records) << row.json;
    }
}

} // namespace
