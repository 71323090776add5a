/*
 * Checks how long a report must wait after its last successful send. The static rule works on
 * times passed in, so a table can cover it without a clock; the instance keeps a last send per
 * type and applies the rule at the current time. onSendSuccess() starts the wait, and
 * resetAllOnPause() ends it for two types unless the ad query says an interstitial is showing.
 */
#include "sdk/core/ServerSendController.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/SdkTest.h"

namespace {

constexpr long kDay = 86400;

TEST(ServerSendControllerRule, ReportsAreThrottledByTheDaysSinceTheFirstLaunch) {
    const long firstSecond = 1700000000;
    const long firstDay = firstSecond / kDay;
    struct Row {
        const char* name;
        long day;       // since the first launch
        long sinceLast; // seconds since the last send
        bool allowed;
    };
    // The rows show three steps: no wait on days 0 to 2, 300 seconds from day 3, and 600 from day
    // 6. A wait that is exactly reached is enough, and a clock set before the first launch's day
    // blocks the send.
    const Row rows[] = {
        {"DayZeroAnyTime", 0, 1, true}, {"DayTwoAnyTime", 2, 1, true},
        {"DayThree299", 3, 299, false}, {"DayFour299", 4, 299, false},
        {"DayFour300", 4, 300, true},   {"DayFive300", 5, 300, true},
        {"DaySix400", 6, 400, false},   {"DayTen400", 10, 400, false},
        {"DayTen600", 10, 600, true},   {"BeforeTheFirstLaunch", -1, 10000, false},
    };
    for (const Row& row : rows) {
        // Days are whole multiples of 86400, not 24-hour spans from the first launch. 1700000000 /
        // 86400 gives day 19675, so DayFour300 has now = 19679 * 86400 + 43200 = 1700308800 and a
        // last send at 1700308500.
        const long now = (firstDay + row.day) * kDay + 43200;
        EXPECT_EQ(ServerSendController::isSendCheckOk(now - row.sinceLast, firstSecond, firstDay, now),
                  row.allowed)
            << row.name;
    }
    // Never sent: allowed whatever the day.
    EXPECT_TRUE(ServerSendController::isSendCheckOk(0, firstSecond, firstDay, (firstDay - 5) * kDay));
    EXPECT_TRUE(ServerSendController::isSendCheckOk(0, firstSecond, firstDay, (firstDay + 9) * kDay));
}

class ServerSendControllerTest : public sdktest::SdkTest {};

TEST_F(ServerSendControllerTest, ASuccessThrottlesItsTypeUntilTheAppGoesToTheBackground) {
    ServerSendController* controller = ServerSendController::getInstance(); // first launch now
    // Day 4 has the 300-second wait, so 299 seconds later is refused and one more second is
    // allowed.
    advance(4 * kDay);
    EXPECT_TRUE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED));
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
    advance(299);
    EXPECT_FALSE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED));
    EXPECT_TRUE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER));
    advance(1);
    EXPECT_TRUE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED));

    // By now at least ten days have passed, so the wait is 600 seconds and the 10 seconds below
    // fall well inside it.
    advance(6 * kDay);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
    controller->onSendSuccess(ServerSendController::SERVER_TYPE_GTUSER);
    controller->onSendSuccess(7); // a type of its own
    advance(10);
    EXPECT_FALSE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER));
    EXPECT_FALSE(controller->isSendCheckOk(7));
    controller->resetAllOnPause();
    EXPECT_TRUE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED));
    EXPECT_TRUE(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER));
    EXPECT_FALSE(controller->isSendCheckOk(7)); // only the two reports are cleared
}

TEST_F(ServerSendControllerTest, TheBackgroundKeepsTheThrottleOnlyWhileTheAdsSayAnInterstitialShows) {
    // A null query counts as no ad showing. As the last entry, it also leaves no query installed
    // when the loop ends.
    const std::pair<ServerSendController::AdShowingQuery, bool> answers[] = {
        {[] { return true; }, true}, {[] { return false; }, false}, {nullptr, false}};
    ServerSendController* controller = ServerSendController::getInstance();
    advance(10 * kDay);
    for (const auto& [query, kept] : answers) {
        ServerSendController::setAdShowingQuery(query);
        // Sends again in every round, so a throttle must be in place before the pause whatever the
        // round before left behind.
        controller->onSendSuccess(ServerSendController::SERVER_TYPE_GTUSER);
        advance(10);
        controller->resetAllOnPause();
        EXPECT_EQ(controller->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER), !kept) << kept;
    }
}

TEST_F(ServerSendControllerTest, EveryLaunchStartsUnthrottled) {
    ServerSendController::getInstance(); // the first launch
    // Needed because sends in the first days are not throttled at all, and the refusal below would
    // not occur.
    advance(10 * kDay);
    ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GTUSER);
    EXPECT_FALSE(
        ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER));
    relaunch();
    EXPECT_TRUE(ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_GTUSER));
}

} // namespace
