/*
 * Checks the count of days since 1 January 1900, from calendar arithmetic up to the wall clock.
 * The plain tests pass years and months straight in, while the fixture tests work on moments,
 * which also depend on the local zone and the clock set by the test. Moments are seconds since
 * 1970, so those before that year are negative.
 */
#include "sdk/Tool/KorvathDayCount.h"

#include <gtest/gtest.h>

#include "sdk/core/KorvathSystem.h"
#include "support/SdkTest.h"

namespace {

// Equals -25567 * 86400, so this and kDaysTo1970 give one distance, in seconds and in days.
constexpr long long kFirstOf1900 = -2208988800LL; // 1900-01-01 00:00 UTC
constexpr int kDaysTo1970 = 70 * 365 + 17;        // the leap days of 1904 to 1968

class KorvathDayCountTest : public sdktest::SdkTest {};

TEST(KorvathDayCount, LeapYearsFollowTheGregorianRule) {
    struct Row {
        int year, days;
    };
    for (const Row& row :
         {Row{1900, 365}, Row{2000, 366}, Row{2023, 365}, Row{2024, 366}, Row{2100, 365}, Row{2400, 366}})
        EXPECT_EQ(daysInYear(row.year), row.days) << row.year;
}

TEST(KorvathDayCount, MonthsOutsideTheCalendarHaveThirtyDays) {
    struct Row {
        int year, month, days;
    };
    const Row rows[] = {
        {2023, 1, 31},  {2023, 2, 28}, {2024, 2, 29},  {1900, 2, 28},  {2000, 2, 29},
        {2023, 4, 30},  {2023, 7, 31}, {2023, 8, 31},  {2023, 11, 30}, {2023, 12, 31},
        {2024, 13, 30}, {2024, 0, 30}, {2024, -1, 30},
    };
    for (const Row& row : rows)
        EXPECT_EQ(daysInMonth(row.year, row.month), row.days) << row.year << "-" << row.month;
}

TEST(KorvathDayCount, DaysCountFromTheFirstOf1900) {
    struct Row {
        int year, month, days;
    };
    // The row for March 2024 adds up as 124 years of 365 days, 30 leap days and the 60 days of
    // January and February: 45350.
    const Row rows[] = {
        {1900, 1, 0},
        {1901, 1, 365},
        {1900, 3, 59},
        {1970, 1, kDaysTo1970},
        {1970, 0, kDaysTo1970},
        // Years up to 1900 and months up to January add nothing.
        {1899, 5, 120},
        {1850, 1, 0},
        {2024, 3, 45350},
        {2023, 12, 45259},
    };
    for (const Row& row : rows)
        EXPECT_EQ(daysTo19000101(row.year, row.month), row.days) << row.year << "-" << row.month;
}

TEST_F(KorvathDayCountTest, AMomentsDayIsItsLocalDate) {
    EXPECT_EQ(localDayTo19000101(static_cast<std::time_t>(kFirstOf1900)), 0);
    // The moment is negative, so the count has to round down: truncating the division by 86400
    // toward zero gives -25566, which would make this day 1.
    EXPECT_EQ(localDayTo19000101(static_cast<std::time_t>(kFirstOf1900 + 86399)), 0);
    EXPECT_EQ(localDayTo19000101(0), kDaysTo1970);
    // 2023-11-14 is day 45242; every moment of it gives that number.
    const std::time_t midnight = 1699920000;
    for (std::time_t moment : {midnight, midnight + 1, std::time_t{1700000000}, midnight + 86399})
        EXPECT_EQ(localDayTo19000101(moment), 45242) << moment;
    EXPECT_EQ(localDayTo19000101(midnight + 86400), 45243);
}

TEST_F(KorvathDayCountTest, TheLocalZoneCanMoveTheDayByOne) {
    // 22:13 UTC on 2023-11-14.
    KorvathSystem::setLocalTimeOffset(2 * 3600);
    // Two hours ahead it is already 00:13 on the 15th; one hour ahead it is 23:13 on the 14th, and
    // 23 hours behind it is 23:13 on the 13th.
    EXPECT_EQ(localDayTo19000101(1700000000), 45243);
    KorvathSystem::setLocalTimeOffset(3600);
    EXPECT_EQ(localDayTo19000101(1700000000), 45242);
    KorvathSystem::setLocalTimeOffset(-23 * 3600);
    EXPECT_EQ(localDayTo19000101(1700000000), 45241);
    // Midnight of 1 January 1900 in a zone one hour east of UTC.
    KorvathSystem::setLocalTimeOffset(3600);
    EXPECT_EQ(localDayTo19000101(static_cast<std::time_t>(kFirstOf1900 - 3600)), 0);
}

TEST_F(KorvathDayCountTest, TodayIsTheDayOfTheWallClock) {
    setNow(1700000000.5);
    EXPECT_EQ(todayTo19000101(), 45242);
    advance(6400); // the UTC midnight
    EXPECT_EQ(todayTo19000101(), 45243);
}

} // namespace
