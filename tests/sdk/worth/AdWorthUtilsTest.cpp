// The eCPM of an ad key (a bidder's price first, then the table, then the key's part after its
// first "_"), the country's sources in their order, the eCPM page and its merge, the saved table,
// the bidders' default prices and the page of a shown ad.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <json11.hpp>

#include "engine/UserDefault.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

using ad::AdWorthUtils;

const char* const kBuiltIn = R"({
  "countries": {"US": {"us_a": 1.5, "b": 2.5}, "DE": {"de_a": 7}},
  "bidder_default": {"US": {"fb_bid": 1.25}},
  "other": 1
})";

class AdWorthUtilsTest : public worthtest::WorthTest {
protected:
    static ad::AdBidder* bidder(ad::AdShowType show, const char* platform, const char* key) {
        return ad::AdBidderFactory::getInstance()->getOrCreateAdapter(show, platform, key);
    }
    // A start of the install with the built-in tables, its requests answered.
    void start() {
        worthtest::packageTables(resources, kBuiltIn);
        worth();
        ASSERT_TRUE(peertest::settle());
    }
    std::map<std::string, float> table() const { return worth()->getEcpmTable(); }
};

TEST_F(AdWorthUtilsTest, AStoredValueThenTheValueAfterTheFirstUnderscoreThenZero) {
    worth()->setEcpmForAdKey("admob_inter", 1.5f);
    worth()->setEcpmForAdKey("inter_2", 0.75f);
    worth()->setEcpmForAdKey("lost", -999.0f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("admob_inter"), 1.5f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("pangle_inter_2"), 0.75f) << "the text after the first \"_\"";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("x_y_inter_2"), 0.0f) << "only the first \"_\" counts";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("lost"), -999.0f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("nothing"), 0.0f);
}

TEST_F(AdWorthUtilsTest, TheSuffixRuleInOneTable) {
    worth()->setEcpmForAdKey("suffix", 1.0f);
    worth()->setEcpmForAdKey("", 2.0f);
    worth()->setEcpmForAdKey("b_c", 3.0f);
    const struct {
        const char* key;
        float ecpm;
    } rows[] = {
        {"prefix_suffix", 1.0f}, // the part after "_"
        {"_suffix", 1.0f},       // a leading "_": the rest of the key
        {"trailing_", 2.0f},     // the only "_" last: the empty key
        {"nounderscore", 0.0f},  // absent without "_"
        {"a_b_c", 3.0f},         // two "_": the suffix keeps the second
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey(row.key), row.ecpm) << row.key;
}

TEST_F(AdWorthUtilsTest, ABidderOfTheKeyAnswersWithItsStatisticsPrice) {
    worth()->setEcpmForAdKey("fb_bid", 9.0f);
    ad::AdBidder* facebook = bidder(ad::AdShowType_Interstitial, "facebook", "fb_bid");
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("fb_bid"), 0.0f) << "a bidder stands before the table";
    facebook->setStatisticPrice(2.25f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("fb_bid"), 2.25f);
}

TEST_F(AdWorthUtilsTest, TheWholeTableIsSavedOnEverySet) {
    worth()->setEcpmForAdKey("a", 1.0f);
    worth()->setEcpmForAdKey("b", -2.5f);
    worth()->setEcpmForAdKey("a", 3.0f);
    const json11::Json saved = stored(AdWorthUtils::kEcpmTableKey);
    EXPECT_DOUBLE_EQ(saved["a"].number_value(), 3.0);
    EXPECT_DOUBLE_EQ(saved["b"].number_value(), -2.5);
    EXPECT_EQ(saved.object_items().size(), 2u);
}

TEST_F(AdWorthUtilsTest, SettingAKeyOnAnEmptyTableSavesOneMember) {
    worth()->setEcpmForAdKey("k", 0.1f);
    EXPECT_EQ(stored(AdWorthUtils::kEcpmTableKey), json11::Json(json11::Json::object{{"k", double(0.1f)}}));
}

TEST_F(AdWorthUtilsTest, ADefaultPriceCountsOnlyForARegisteredBidder) {
    worthtest::useBidderDefault(resources, "fb_bid", 1.25f);
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("fb_bid"), 0.0f);
    bidder(ad::AdShowType_Video, "facebook", "fb_bid");
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("fb_bid"), 1.25f);
    bidder(ad::AdShowType_Video, "pangle", "pg_bid");
    EXPECT_FLOAT_EQ(worth()->getBidderDefaultEcpm("pg_bid"), 0.0f);
}

TEST_F(AdWorthUtilsTest, TheShowPageFollowsTheBiddersShowType) {
    bidder(ad::AdShowType_Banner, "facebook", "fb_banner");
    bidder(ad::AdShowType_Video, "facebook", "fb_video");
    EXPECT_EQ(worth()->getAdShowTimingString("fb_banner"), "banner");
    EXPECT_EQ(worth()->getAdShowTimingString("fb_video"),
              ad::AdUtils::shared()->video->getCurrentShowingPageName());
    EXPECT_EQ(worth()->getAdShowTimingString("nobody"), "Unknown");
}

TEST_F(AdWorthUtilsTest, AFirstStartAsksTheCountryPageThenTheEcpmPageOfThatCountry) {
    start();
    EXPECT_EQ(worth()->country, "US");
    EXPECT_EQ(store()->getStringForKey("awu_2oi2_ci1", ""), "US");
    ASSERT_EQ(requestsTo(AdWorthUtils::kCountryPagePath).size(), 1u);
    EXPECT_EQ(requestsTo(AdWorthUtils::kCountryPagePath)[0].target, AdWorthUtils::kCountryPagePath)
        << "no query";
    const auto ecpm = requestsTo("/telvinor/getecpm.php");
    ASSERT_EQ(ecpm.size(), 1u);
    EXPECT_EQ(ecpm[0].target, "/telvinor/getecpm.php?packagename=org.merivand.game&country=US");
    EXPECT_EQ(table(), (std::map<std::string, float>{{"us_a", 1.5f}, {"b", 2.5f}})) << "the built-in table";
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("x_b"), 2.5f);
}

TEST_F(AdWorthUtilsTest, ASavedTableStandsBeforeTheBuiltInOne) {
    store()->setStringForKey(AdWorthUtils::kEcpmTableKey, R"({"saved": 4})");
    store()->setIntegerForKey(AdWorthUtils::kLastVersionKey, 1);
    start();
    EXPECT_EQ(table(), (std::map<std::string, float>{{"saved", 4.0f}}));
}

TEST_F(AdWorthUtilsTest, AfterAnUpdateTheBuiltInKeysJoinInMemoryOnly) {
    store()->setStringForKey(AdWorthUtils::kEcpmTableKey, R"({"b": 9})");
    store()->setIntegerForKey(AdWorthUtils::kLastVersionKey, 0); // the version before this one
    ecpmStatus = 500; // a reply would save the table it merges into
    start();
    EXPECT_EQ(table(), (std::map<std::string, float>{{"b", 9.0f}, {"us_a", 1.5f}})) << "saved values kept";
    EXPECT_EQ(stored(AdWorthUtils::kEcpmTableKey), json11::Json(json11::Json::object{{"b", 9.0}}));
    EXPECT_EQ(store()->getIntegerForKey(AdWorthUtils::kLastVersionKey, -1), 1);
}

TEST_F(AdWorthUtilsTest, ACountryPageBodyOfNoneOrFourBytesChangesNothing) {
    for (const char* body : {"", "USAX"}) {
        SCOPED_TRACE(body);
        countryReply = body;
        relaunch();
        start();
        EXPECT_EQ(worth()->country, "");
        EXPECT_FALSE(store()->hasKey("awu_2oi2_ci1"));
        EXPECT_TRUE(requestsTo("/telvinor/getecpm.php").empty());
        EXPECT_TRUE(table().empty());
    }
}

TEST_F(AdWorthUtilsTest, ASourceEqualToTheCountryFallsThroughToTheNextThenToThePage) {
    start();
    store()->setStringForKey("awu_2oi2_ci2", "DE");
    worth()->refreshOnCountryChanged("");
    EXPECT_EQ(worth()->country, "DE") << "the stored US equals the country: the next source wins";
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(requestsTo(AdWorthUtils::kCountryPagePath).size(), 1u);

    store()->setStringForKey("awu_2oi2_ci1", "DE");
    worth()->refreshOnCountryChanged("");
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(requestsTo(AdWorthUtils::kCountryPagePath).size(), 2u)
        << "no source differs: the page is asked";
    EXPECT_EQ(worth()->country, "US") << "and its answer differs";
}

TEST_F(AdWorthUtilsTest, TheEcpmPageCarriesOutsideTextEncoded) {
    store()->setStringForKey("awu_2oi2_ci1", "a&b=c d");
    start();
    const auto ecpm = requestsTo("/telvinor/getecpm.php");
    ASSERT_EQ(ecpm.size(), 1u);
    EXPECT_EQ(ecpm[0].target, "/telvinor/getecpm.php?packagename=org.merivand.game&country=a%26b%3Dc+d");
}

TEST_F(AdWorthUtilsTest, AnEmptyReplyResavesTheCurrentTable) {
    start();
    store()->deleteValueForKey(AdWorthUtils::kEcpmTableKey);
    worth()->readEcpmFromServer();
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(stored(AdWorthUtils::kEcpmTableKey),
              json11::Json(json11::Json::object{{"us_a", 1.5}, {"b", 2.5}}));
}

TEST_F(AdWorthUtilsTest, TheReplysMembersMergeInKeyOrderOverTheCurrentTable) {
    ecpmReply = R"({"second": {"k1": 2.5, "k2": 3}, "first": {"k1": 1.5, "b": 8}})";
    start();
    EXPECT_EQ(table(),
              (std::map<std::string, float>{{"us_a", 1.5f}, {"b", 8.0f}, {"k1", 2.5f}, {"k2", 3.0f}}));
    EXPECT_EQ(stored(AdWorthUtils::kEcpmTableKey),
              json11::Json(json11::Json::object{{"us_a", 1.5}, {"b", 8.0}, {"k1", 2.5}, {"k2", 3.0}}));
}

TEST_F(AdWorthUtilsTest, AFailedOrBrokenReplyIsIgnored) {
    for (const auto& reply : {std::make_pair(500, std::string(R"({"a": {"k": 1}})")),
                              std::make_pair(200, std::string("<html>"))}) {
        ecpmStatus = reply.first;
        ecpmReply = reply.second;
        relaunch();
        start();
        EXPECT_EQ(table(), (std::map<std::string, float>{{"us_a", 1.5f}, {"b", 2.5f}})) << reply.second;
        EXPECT_FALSE(store()->hasKey(AdWorthUtils::kEcpmTableKey));
    }
}

TEST_F(AdWorthUtilsTest, WithoutTheAdSdkNothingIsLoadedAndOnlySetKeysAnswer) {
    worthtest::packageTables(resources, kBuiltIn);
    std::ofstream(resources + "/" + KorvathAppConfig::kFileName) << "[ad]\nisUseAdSdk = false\n";
    relaunch();
    store()->setStringForKey("awu_2oi2_ci1", "US");
    worth()->setEcpmForAdKey("set", 2.0f);
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(peer->requestCount(), 0u);
    EXPECT_EQ(worth()->country, "");
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("us_a"), 0.0f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("x_set"), 2.0f);
}

} // namespace
