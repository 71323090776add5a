// Every ad type against every classification helper, the odd rows included: the kind helpers
// leave out some types of their show type, and types outside the table are of no show type.
#include <gtest/gtest.h>

#include <string>

#include "sdk/ads/AdType.h"

namespace {

struct TypeRow {
    int type;
    int show;
    const char* showName;
    bool interstitial, video, banner; // the kind helpers
    bool facebook, admob, pangle, bidder;
    int platform;
};

std::ostream& operator<<(std::ostream& out, const TypeRow& row) {
    return out << "type " << row.type;
}

constexpr bool T = true;
constexpr bool F = false;

const TypeRow kRows[] = {
    // type show name        inter  video banner fb admob pangle bid platform
    {100, 1, "interstitial", T, F, F, F, T, F, F, 0},
    {101, 1, "interstitial", T, F, F, T, F, F, F, 1},
    {102, 1, "interstitial", T, F, F, F, F, F, F, 999},
    {104, 1, "interstitial", T, F, F, F, F, F, F, 999},
    {105, 1, "interstitial", F, F, F, F, F, F, F, 5}, // Unity: of no kind
    {107, 1, "interstitial", T, F, F, F, F, F, F, 999},
    {109, 1, "interstitial", F, F, F, T, F, F, T, 1},
    {110, 1, "interstitial", F, F, F, F, F, F, T, 999},
    {111, 1, "interstitial", T, F, F, F, F, T, F, 12},
    {112, 1, "interstitial", T, F, F, F, F, T, T, 12},
    {206, 1, "interstitial", T, F, F, F, F, F, F, 999}, // in-house: an interstitial whatever it was made for
    {300, 2, "Video", F, T, F, F, T, F, F, 0},
    {305, 2, "Video", F, T, F, F, F, F, F, 5},
    {308, 2, "Video", F, T, F, F, F, F, F, 999},
    {309, 2, "Video", F, F, F, T, F, F, T, 1}, // Facebook video bidder: of no kind
    {310, 2, "Video", F, T, F, F, F, T, F, 12},
    {311, 2, "Video", F, T, F, F, F, T, T, 12},
    {400, 0, "banner", F, F, T, F, T, F, F, 0},
    {401, 0, "banner", F, F, T, T, F, F, F, 1},
    {402, 0, "banner", F, F, F, F, F, F, T, 999}, // Criteo banner bidder: of no kind
    {403, 0, "banner", F, F, T, T, F, F, T, 1},
    {405, 0, "banner", F, F, T, F, F, F, F, 11},
    {406, 0, "banner", F, F, T, F, F, F, F, 999},
    {408, 0, "banner", F, F, T, F, F, T, T, 12},
    {500, 1, "interstitial", F, F, F, F, T, F, F, 999}, // app-open: AdMob, yet platform 999
    {999, 999, "unknown", F, F, F, F, F, F, F, 999},
    // Values between the table's rows belong to nothing.
    {106, 999, "unknown", F, F, F, F, F, F, F, 999},
    {108, 999, "unknown", F, F, F, F, F, F, F, 999},
    {302, 999, "unknown", F, F, F, F, F, F, F, 999},
    {303, 999, "unknown", F, F, F, F, F, F, F, 999},
    {404, 999, "unknown", F, F, F, F, F, F, F, 999},
};

class AdTypeRowTest : public ::testing::TestWithParam<TypeRow> {};

TEST_P(AdTypeRowTest, EveryHelperAnswersByItsOwnColumn) {
    const TypeRow& r = GetParam();
    const auto type = static_cast<ad::AdType>(r.type);
    EXPECT_EQ(ad::getAdShowTypeByAdType(type), r.show);
    EXPECT_EQ(ad::getAdshowTypeString(type), r.showName);
    EXPECT_EQ(ad::isAdTypeIntersitialAd(type), r.interstitial);
    EXPECT_EQ(ad::isAdTypeVideoAd(type), r.video);
    EXPECT_EQ(ad::isAdTypeBannerAd(type), r.banner);
    EXPECT_EQ(ad::isAdTypeFacebookAd(type), r.facebook);
    EXPECT_EQ(ad::isAdTypeAdmobAd(type), r.admob);
    EXPECT_EQ(ad::isAdTypePangleAd(type), r.pangle);
    EXPECT_EQ(ad::isAdBidder(type), r.bidder);
    EXPECT_EQ(ad::getAdPlatform(type), r.platform);
}

INSTANTIATE_TEST_SUITE_P(Table, AdTypeRowTest, ::testing::ValuesIn(kRows));

TEST(AdShowType, NamesItsThreeValuesAndCallsEveryOtherUnknown) {
    EXPECT_EQ(ad::getAdshowTypeString(ad::AdShowType_Banner), "banner");
    EXPECT_EQ(ad::getAdshowTypeString(ad::AdShowType_Interstitial), "interstitial");
    EXPECT_EQ(ad::getAdshowTypeString(ad::AdShowType_Video), "Video");
    EXPECT_EQ(ad::getAdshowTypeString(ad::AdShowType_Unknown), "unknown");
    EXPECT_EQ(ad::getAdshowTypeString(static_cast<ad::AdShowType>(3)), "unknown");
    EXPECT_EQ(ad::getAdshowTypeString(static_cast<ad::AdShowType>(-1)), "unknown");
}

} // namespace
